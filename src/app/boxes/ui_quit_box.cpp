/*
 * Puts itself on the game menu's popup list as it starts. Confirming quits the application;
 * cancelling hides the box, and hiding it destroys its node.
 */
#include "app/boxes/ui_quit_box.h"

#include "engine/scene/engine.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIQuitBox);

void UIQuitBox::Describe(Type<UIQuitBox>& type) {
    type.Base<TouchEffects<>>();
    type.Method("OnClickOk", &UIQuitBox::OnClickOk);
    type.Method("OnClickCanCel", &UIQuitBox::OnClickCanCel);
}

void UIQuitBox::OnStart() {
    UIGameMenu::PushPopup(GetNode());
}

void UIQuitBox::OnClickOk() {
    Engine::Current().Quit();
}

}  // namespace halcyra
