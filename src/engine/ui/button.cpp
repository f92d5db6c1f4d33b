/*
 * Turns touches and hovering into a state, and the state into brightness and grey when the button
 * is painted. The touch flags are kept up even while the button is not usable, and GetState weighs
 * them anew on each call.
 */
#include "engine/ui/button.h"

#include "engine/ui/draw/painter.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

constexpr float kHoverBrightness = 1.18f;
constexpr float kPressedBrightness = 0.72f;
constexpr float kDisabledBrightness = 0.62f;

}  // namespace

HALCYRA_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Sprite>();
    type.Field("usable", &Button::usable_);
}

Button::State Button::GetState() const {
    if (!usable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Hover : State::Normal;
}

void Button::SetCaption(std::string_view text) {
    GetNode().GetInTree<Label>(Node::Search::All)->SetText(text);
}

void Button::OnPress(const Pointer& pointer) {
    pressed_ = true;
    if (usable_) Sprite::OnPress(pointer);
}

void Button::OnRelease(const Pointer& pointer) {
    pressed_ = false;
    // Passed on whatever usable_ says, so a button disabled while held still hands the sprite the
    // release that belongs to its press.
    Sprite::OnRelease(pointer);
}

void Button::OnTap(const Pointer& pointer) {
    if (usable_) Sprite::OnTap(pointer);
}

void Button::Restyle(PaintState& state) const {
    Sprite::Restyle(state);
    // The factors multiply what is there already: a brightness of 0.5 becomes 0.36 when pressed.
    switch (GetState()) {
        case State::Hover: state.brightness *= kHoverBrightness; break;
        case State::Pressed: state.brightness *= kPressedBrightness; break;
        case State::Disabled:
            state.brightness *= kDisabledBrightness;
            state.grey = true;
            break;
        case State::Normal: break;
    }
}

}  // namespace halcyra
