/*
 * Prepares the workshop, if it is closed, before handing over to the base tutorial's start.
 */
#include "ui/screens/blacksmith/ui_item_option_chanage_tutorial.h"

#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemOptionChanageTutorial);

void UIItemOptionChanageTutorial::Describe(Type<UIItemOptionChanageTutorial>& type) {
    type.Base<UITutorialBase>();
}

void UIItemOptionChanageTutorial::StartTutorial() {
    if (!UIBlackSmith::instance && UIGameMenu::instance) {
        UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
        // The tab is chosen only after opening here; the instance, null a moment ago, is tested
        // again in case the menu opened no workshop.
        if (UIBlackSmith::instance) UIBlackSmith::instance->ClickTab("4");
    }
    UITutorialBase::StartTutorial();
}

}  // namespace halcyra
