/*
 * Brings the workshop to its inheritance tab before the base tutorial starts, so that the tab is
 * chosen by the time the steps begin.
 */
#include "ui/screens/blacksmith/ui_item_inheritance_tutorial.h"

#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemInheritanceTutorial);

void UIItemInheritanceTutorial::Describe(Type<UIItemInheritanceTutorial>& type) {
    type.Base<UITutorialBase>();
}

void UIItemInheritanceTutorial::StartTutorial() {
    if (!UIBlackSmith::instance && UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    // Read again, since OpenMenu may have just set the instance.
    if (UIBlackSmith::instance) UIBlackSmith::instance->ClickTab("9");
    UITutorialBase::StartTutorial();
}

}  // namespace halcyra
