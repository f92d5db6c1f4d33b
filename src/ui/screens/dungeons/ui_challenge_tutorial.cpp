/*
 * Closes the game menu's window before handing over to the base start; with no menu instance, the
 * tutorial starts directly.
 */
#include "ui/screens/dungeons/ui_challenge_tutorial.h"

#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIChallengeTutorial);

void UIChallengeTutorial::Describe(Type<UIChallengeTutorial>& type) {
    type.Base<UITutorialBase>();
}

void UIChallengeTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

}  // namespace halcyra
