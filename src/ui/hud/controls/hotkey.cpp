/*
 * Each frame the named key is looked up, a hold that has ended is released, and a fresh press is
 * passed to the widget as a press and a tap.
 */
#include "ui/hud/controls/hotkey.h"

#include "engine/platform/user_input.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"

namespace halcyra {

HALCYRA_COMPONENT(Hotkey);

void Hotkey::Describe(Type<Hotkey>& type) {
    type.Field("key", &Hotkey::key_);
}

void Hotkey::Update() {
    const std::optional<Key> key = KeyNamed(key_);
    if (!key) return;
    if (!UserInput::instance->IsHeld(*key)) Release();
    if (!UserInput::instance->WasPressed(*key)) return;

    const Ref<Widget> widget = Get<Widget>();
    // The topmost widget at the centre must be this one, so a covered widget gets neither press
    // nor tap.
    if (Interface::instance->WidgetAt(widget->WorldRect().Center()) != widget) return;
    isHolding_ = true;
    widget->OnPress({});
    widget->OnTap({});
}

void Hotkey::Release() {
    // The flag is cleared as it is read, so each press gets one release, whether the key goes up
    // or the node hides.
    if (std::exchange(isHolding_, false)) Get<Widget>()->OnRelease({});
}

}  // namespace halcyra
