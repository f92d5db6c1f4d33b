// Code that runs while one state of an animator plays.
//
// A behaviour describes its fields, is registered with HALCYRA_STATE_BEHAVIOUR(Class) in its source file, and is
// attached by an element of its name inside a state. Every animator has its own copy for each state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/xml.h"

namespace halcyra {

class Animator;

// How far a state has played.
struct StatePlayback {
    // Empty when no state plays.
    std::string_view name;
    // 1 after one pass, and growing on from there.
    float normalizedTime = 0;
    // Seconds for one pass at the present speeds.
    float length = 0;
    // The state's own speed, without the animator's.
    float speed = 1;
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator& /*animator*/, const StatePlayback& /*state*/) {}
    // Every frame, the one of the entry included.
    virtual void OnUpdate(Animator& /*animator*/, const StatePlayback& /*state*/) {}
    virtual void OnExit(Animator& /*animator*/, const StatePlayback& /*state*/) {}
    // The animator was hidden or destroyed inside the state.
    virtual void OnAbandon(Animator& animator, const StatePlayback& state) { OnExit(animator, state); }
};

// Makes a fresh behaviour with the values that its element gave.
using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;
using BehaviourReader = BehaviourMaker (*)(const XmlElement& element);

bool RegisterStateBehaviour(const std::string& name, BehaviourReader reader);
// Null for a name that no class has registered.
BehaviourReader FindStateBehaviour(const std::string& name);

template <class T>
BehaviourMaker ReadStateBehaviour(const XmlElement& element) {
    return [prototype = BindXml<T>(element)] { return std::make_unique<T>(prototype); };
}

#define HALCYRA_STATE_BEHAVIOUR(Class)                      \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::halcyra::RegisterStateBehaviour(#Class, &::halcyra::ReadStateBehaviour<Class>)

}  // namespace halcyra
