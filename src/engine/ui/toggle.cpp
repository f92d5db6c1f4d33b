/*
 * Turns taps into an on or off state, shows the matching child and reports the change. Taps and
 * code both go through SetOn, which does nothing when the state stays the same. Only switching on
 * reaches out to the group, so the SetOn(false) it sends to the others goes no further.
 */
#include "engine/ui/toggle.h"

namespace halcyra {

HALCYRA_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Button>();
    type.Field("on", &Toggle::on_);
    type.Field("group", &Toggle::group_);
    type.Field("onChange", &Toggle::onChange);
}

void Toggle::SetOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    ShowState();
    if (on) {
        for (const Ref<Toggle>& other : RestOfGroup()) {
            // The notice of a toggle switched off earlier in this loop can run code that destroys
            // this one.
            if (other) other->SetOn(false);
        }
    }
    notice_.Send(onChange, *this, on_);
}

void Toggle::OnTap(const Pointer& pointer) {
    if (IsUsable()) SetOn(group_ != 0 || !on_);
    Button::OnTap(pointer);
}

void Toggle::OnBuilt() {
    Button::OnBuilt();
    ShowState();
}

std::vector<Ref<Toggle>> Toggle::RestOfGroup() const {
    if (group_ == 0) return {};
    for (Ref<Node> holder = GetNode().Parent(); holder; holder = holder->Parent()) {
        std::vector<Ref<Toggle>> toggles = holder->GetAllInTree<Toggle>(Node::Search::All);
        std::erase_if(toggles, [this](const Ref<Toggle>& other) { return &*other == this || other->group_ != group_; });
        if (!toggles.empty()) return toggles;
    }
    return {};
}

void Toggle::ShowState() {
    if (const Ref<Node> look = GetNode().Find("On")) look->SetActive(on_);
    if (const Ref<Node> look = GetNode().Find("Off")) look->SetActive(!on_);
}

}  // namespace halcyra
