/*
 * Settles what a press of Escape does before the world: the checks run from what holds the key to
 * what it closes, and each returns at once, so one press has one effect.
 */
#include "app/back_key.h"

#include "app/boxes/ui_forced_warnning.h"
#include "app/boxes/ui_quit_box.h"
#include "app/boxes/ui_server_check.h"
#include "engine/platform/user_input.h"
#include "engine/scene/scenes.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box.h"

namespace halcyra::BackKey {

bool WasPressed() {
    if (UIGameMenu::instance || !UserInput::instance->WasPressed(Key::Escape)) return false;
    if (UIServerCheck::instance || Scenes::FindComponent<UIForcedWarnning>()) return false;
    // Tested before the quit question, so with both open the message box closes first.
    if (const Ref<Node> box = UIMessageBox::goUIPopWnd; box && box->Active()) {
        box->Get<UIMessageBox>()->ClickClose();
        return false;
    }
    if (const Ref<UIQuitBox> question = Scenes::FindComponent<UIQuitBox>()) {
        question->SetActive(false);
        return false;
    }
    return true;
}

}  // namespace halcyra::BackKey
