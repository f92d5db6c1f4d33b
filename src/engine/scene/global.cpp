/*
 * Keeps a stack of clean-up functions; each is taken off before it runs, so one that registers
 * another during the clean-up has it run too.
 */
#include "engine/scene/global.h"

#include <vector>

namespace halcyra {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void detail::AtEndOfRun(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroyGlobals() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace halcyra
