/*
 * Keeps a list of calls and runs them in the order they were added. A call has either a handler,
 * which gets no argument, or a method name, which is called on the target with what ArgumentFor()
 * picks. Calls whose target is gone are skipped by Fire() and erased by the next Add().
 */
#include "engine/scene/action.h"

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace halcyra {

void Action::Describe(Type<Action>& type) {
    type.Field("calls", &Action::calls_).Internal();
}

void Action::Call::Describe(Type<Call>& type) {
    type.Field("target", &Call::target);
    type.Field("method", &Call::method);
    type.Field("pass", &Call::pass);
    type.Field("constant", &Call::constant);
}

void Action::Bind(Ref<Component> target, std::string method, Pass pass, Argument constant) {
    calls_.push_back({.target = target, .method = std::move(method), .pass = pass, .constant = std::move(constant)});
}

void Action::Add(Ref<Component> owner, std::function<void()> handler) {
    std::erase_if(calls_, [](const Call& call) { return !call.target; });
    calls_.push_back({.target = owner, .handler = std::move(handler)});
}

void Action::Set(Ref<Component> owner, std::function<void()> handler) {
    Clear();
    Add(owner, std::move(handler));
}

void Action::Remove(Ref<Component> target) {
    std::erase_if(calls_, [&](const Call& call) { return call.target == target; });
}

void Action::Fire(Node& sender, const Argument& value) const {
    // Runs over a copy, because a call may add to, remove from or clear this very action. Calls
    // added meanwhile wait for the next firing.
    for (const Call& call : std::vector(calls_)) {
        if (!call.target) continue;
        if (call.handler) {
            Guarded(call.target.Get(), "(handler)", call.handler);
        } else {
            call.target->Call(call.method, call.ArgumentFor(sender, value));
        }
    }
}

Argument Action::Call::ArgumentFor(Node& sender, const Argument& value) const {
    if (pass == Pass::Constant) return constant;
    if (pass == Pass::Name) return sender.Name();
    return pass == Pass::Node || value.Empty() ? Ref<Node>(sender) : value;
}

}  // namespace halcyra
