/*
 * Ties a popup's visibility to the menu's popup stack: showing it pushes its node and restarts its
 * tweens, and hiding it fires `DisableHandler` with that node, so listeners hear of the hiding
 * whichever way it came about.
 */
#include "ui/shell/ui_popup_base.h"

#include "engine/ui/tween.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPopupBase);

void UIPopupBase::Describe(Type<UIPopupBase>& type) {
    type.Base<TouchEffects<>>();
    type.Field("DisableHandler", &UIPopupBase::DisableHandler);
    type.Field("notEnable", &UIPopupBase::notEnable);
    type.Field("holdsBack", &UIPopupBase::holdsBack);
    type.Method("CloseWindow", &UIPopupBase::CloseWindow);
    type.Method("Hide", &UIPopupBase::Hide);
}

void UIPopupBase::OnShow() {
    // This skips the tweens as well as the stack, so such a popup appears without its opening
    // animation.
    if (notEnable) return;
    UIGameMenu::PushPopup(GetNode());
    RestartTweens(GetNode());
}

void UIPopupBase::OnHide() {
    DisableHandler.Fire(GetNode());
}

void UIPopupBase::CloseWindow() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
