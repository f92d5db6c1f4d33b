// A component that writes its hooks into a journal, and lets a test act inside them.
#pragma once

#include <map>

#include "base/error.h"
#include "engine/scene/global.h"
#include "support/core/engine_test.h"

namespace halcyra::test {

class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Method("Ping", &Probe::Ping);
        type.Method("Take", &Probe::Take);
    }

    // The entries since the last call, such as "a.create a.show".
    static std::string Journal() { return Join(std::exchange(*journal, {}), " "); }
    static void Note(std::string entry) { journal->push_back(std::move(entry)); }
    // Runs once, when the entry is written.
    static void When(const std::string& entry, std::function<void()> act) { (*acts)[entry] = std::move(act); }

    static Ref<Node> Make(std::string name, Ref<Node> parent = {}, bool active = true) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->SetActive(active);
        node->Add<Probe>();
        return node;
    }

    void Ping() { Hook("ping"); }
    void Take(int number) { Hook("take" + std::to_string(number)); }

private:
    void OnCreate() override { Hook("create"); }
    void OnShow() override { Hook("show"); }
    void OnStart() override { Hook("start"); }
    void OnHide() override { Hook(ActiveSelf() ? "hide" : "off"); }
    void OnDestroy() override { Hook("destroy"); }

    void Hook(const std::string& hook) {
        const std::string entry = GetNode().Name() + "." + hook;
        Note(entry);
        if (auto act = acts->extract(entry)) act.mapped()();
    }

    static constexpr Global<std::vector<std::string>, Probe> journal{};
    static constexpr Global<std::map<std::string, std::function<void()>>, Probe> acts{};
};

}  // namespace halcyra::test
