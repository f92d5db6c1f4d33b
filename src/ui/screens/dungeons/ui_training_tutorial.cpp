#include "ui/screens/dungeons/ui_training_tutorial.h"

#include "ui/shell/ui_game_menu.h"

namespace halcyra {
HALCYRA_COMPONENT(UITrainingTutorial);

void UITrainingTutorial::Describe(Type<UITrainingTutorial>& type) {
    type.Base<UITutorialBase>();
}

void UITrainingTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

}  // namespace halcyra
