/*
 * Starts three tutorials and ties two of their taps to real entries. Each StartTutorial closes the
 * open windows before the base begins. EnterDungeon and OpenSolo carry out the player's action and
 * also move the tutorial on.
 */
#include "ui/screens/dungeons/ui_dungeon_tutorials.h"

#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/screens/dungeons/ui_dungeon_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

void CloseScreens() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace

HALCYRA_COMPONENT(UITrainingTutorial);
HALCYRA_COMPONENT(UIChallengeTutorial);
HALCYRA_COMPONENT(UIBattleTutorial);

void UITrainingTutorial::Describe(Type<UITrainingTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("EnterDungeon", &UITrainingTutorial::EnterDungeon);
}

void UITrainingTutorial::StartTutorial() {
    CloseScreens();
    UITutorialBase::StartTutorial();
}

void UITrainingTutorial::EnterDungeon() {
    HideCurrentStep();
    // The tutorial moves on before the checks below, so it does so even when there is no screen to
    // enter.
    NextCall();
    if (!UIGameMenu::instance || UIGameMenu::instance->uilist.empty()) return;
    // The last window in the list is taken as the entry screen. If it has no UIDungeonBase,
    // nothing is entered.
    const Ref<Node> screen = UIGameMenu::instance->uilist.back().obj;
    if (const Ref<UIDungeonBase> entry = screen ? screen->Get<UIDungeonBase>() : nullptr) entry->EnterWhenUncovered();
}

void UIChallengeTutorial::Describe(Type<UIChallengeTutorial>& type) {
    type.Base<UITutorialBase>();
}

void UIChallengeTutorial::StartTutorial() {
    CloseScreens();
    UITutorialBase::StartTutorial();
}

void UIBattleTutorial::Describe(Type<UIBattleTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OpenSolo", &UIBattleTutorial::OpenSolo);
}

void UIBattleTutorial::StartTutorial() {
    CloseScreens();
    UITutorialBase::StartTutorial();
}

void UIBattleTutorial::OpenSolo() {
    if (UIBattle::instance) UIBattle::instance->OpenSolo();
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
