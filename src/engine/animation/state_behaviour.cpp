/*
 * Keeps the reader of each state behaviour under its class name, from registration until a
 * controller is read.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace halcyra {
namespace {

// Filled before main and only read afterwards.
std::map<std::string, BehaviourReader>& Readers() {
    // Built at the first call, so it exists whichever source file registers first.
    static std::map<std::string, BehaviourReader> readers;
    return readers;
}

}  // namespace

bool RegisterStateBehaviour(const std::string& name, BehaviourReader reader) {
    // A second reader for a name is dropped and gives false.
    return Readers().emplace(name, reader).second;
}

BehaviourReader FindStateBehaviour(const std::string& name) {
    const auto found = Readers().find(name);
    return found == Readers().end() ? nullptr : found->second;
}

}  // namespace halcyra
