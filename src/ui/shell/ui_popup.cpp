/*
 * Writes a number as plain decimal text on a label, and hands the close click to the game menu,
 * which closes every screen and not just this popup.
 */
#include "ui/shell/ui_popup.h"

#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPopup);

void UIPopup::Describe(Type<UIPopup>& type) {
    type.Field("valueLabel", &UIPopup::valueLabel);
    type.Field("storyLabel", &UIPopup::storyLabel);
    type.Method("ClickClose", &UIPopup::ClickClose);
}

void UIPopup::ClickClose() {
    UIGameMenu::instance->Close_Window();
}

void UIPopup::SetValue(int value) {
    valueLabel->SetText(std::to_string(value));
}

}  // namespace halcyra
