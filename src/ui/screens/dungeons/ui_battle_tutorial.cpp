/*
 * Clears the open window before the base tutorial starts, and lets a step's button open the solo
 * arena and move the tutorial on.
 */
#include "ui/screens/dungeons/ui_battle_tutorial.h"

#include "ui/screens/dungeons/ui_battle.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBattleTutorial);

void UIBattleTutorial::Describe(Type<UIBattleTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OpenSolo", &UIBattleTutorial::OpenSolo);
}

void UIBattleTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

void UIBattleTutorial::OpenSolo() {
    if (UIBattle::instance) UIBattle::instance->OpenSolo();
    // The step is hidden first, while it is still the current one.
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
