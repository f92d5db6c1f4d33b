/*
 * Closes open windows before the tutorial's steps begin, and lets the tap on its last step enter
 * the dungeon as well.
 */
#include "ui/screens/dungeons/ui_training_tutorial.h"

#include "ui/screens/dungeons/ui_dungeon_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
HALCYRA_COMPONENT(UITrainingTutorial);

void UITrainingTutorial::Describe(Type<UITrainingTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("EnterDungeon", &UITrainingTutorial::EnterDungeon);
}

void UITrainingTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

void UITrainingTutorial::EnterDungeon() {
    HideCurrentStep();
    NextCall();
    if (!UIGameMenu::instance || UIGameMenu::instance->uilist.empty()) return;
    // The last entry of the menu's list is taken as the entry screen. Its node may lack a
    // UIDungeonBase; then the tutorial still moves on, but no entry follows.
    const Ref<Node> screen = UIGameMenu::instance->uilist.back().obj;
    if (const Ref<UIDungeonBase> entry = screen ? screen->Get<UIDungeonBase>() : nullptr) entry->EnterWhenUncovered();
}

}  // namespace halcyra
