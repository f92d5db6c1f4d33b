// What happens when a widget or another component fires: methods bound by name, and handlers added in code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/describe.h"
#include "engine/scene/ref.h"

namespace halcyra {

// As a described field it is set from a template: onClick="OnClose", "OnTab(2)", "OnRow(node)", "OnRow(name)",
// or several of these between semicolons. Bindings by name survive cloning; handlers do not.
class Action {
public:
    // Which argument a bound method gets.
    enum class Pass {
        Value,  // what was fired with; the sender's node when that is nothing
        Constant,
        Node,
        Name,
    };

    static void Describe(Type<Action>& type);

    void Bind(Ref<Component> target, std::string method, Pass pass = Pass::Value, Argument constant = {});
    // The handler runs only while its owner lives.
    void Add(Ref<Component> owner, std::function<void()> handler);
    // The same, in place of everything that was there.
    void Set(Ref<Component> owner, std::function<void()> handler);
    void Remove(Ref<Component> target);
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }

    // A failure in one call is logged, and the rest still run.
    void Fire(Node& sender, const Argument& value = {}) const;

private:
    struct Call {
        static void Describe(Type<Call>& type);
        Argument ArgumentFor(Node& sender, const Argument& value) const;

        Ref<Component> target;
        std::string method;
        Pass pass = Pass::Value;
        Argument constant;
        std::function<void()> handler;
    };

    std::vector<Call> calls_;
};

}  // namespace halcyra
