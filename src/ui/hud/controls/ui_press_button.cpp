/*
 * Polls the button's state in Update() to choose the sprite and to fire `onPress`, which therefore
 * repeats for as long as the state stays Pressed.
 */
#include "ui/hud/controls/ui_press_button.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPressButton);

void UIPressButton::Describe(Type<UIPressButton>& type) {
    type.Base<Button>();
    type.Field("normalSprite", &UIPressButton::normalSprite);
    type.Field("hoverSprite", &UIPressButton::hoverSprite);
    type.Field("pressedSprite", &UIPressButton::pressedSprite);
    type.Field("disabledSprite", &UIPressButton::disabledSprite);
}

void UIPressButton::Update() {
    // Must come before SetSprite(), which would otherwise overwrite the button's initial sprite
    // before it is kept as the normal one.
    if (normalSprite.empty()) normalSprite = SpriteName();
    SetSprite(SpriteOfState().empty() ? normalSprite : SpriteOfState());
    if (GetState() == State::Pressed) onPress.Fire(GetNode());
}

const std::string& UIPressButton::SpriteOfState() const {
    switch (GetState()) {
        case State::Hover: return hoverSprite;
        case State::Pressed: return pressedSprite;
        case State::Disabled: return disabledSprite;
        case State::Normal: break;
    }
    return normalSprite;
}

}  // namespace halcyra
