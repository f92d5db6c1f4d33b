#include "ui/screens/blacksmith/workshop_upgrade_tutorial.h"

#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/blacksmith/workshop_tab.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

void UIWorkshopUpgradeTutorial::Describe(Type<UIWorkshopUpgradeTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("ClickItem", &UIWorkshopUpgradeTutorial::ClickItem);
    type.Method("AddResourceItem", &UIWorkshopUpgradeTutorial::AddResourceItem);
}

// The workshop opens on the tab before the first step, so that the steps stand over it.
void UIWorkshopUpgradeTutorial::StartTutorial() {
    if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
        UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    }
    if (UIBlackSmith::instance) UIBlackSmith::instance->ClickTab(TabName());
    UITutorialBase::StartTutorial();
}

void UIWorkshopUpgradeTutorial::ClickItem() {
    HideCurrentStep();
    NextCall();
}

void UIWorkshopUpgradeTutorial::AddResourceItem() {
    const Ref<UIBlackSmith_Item> row = getItem(MaterialIndex());
    if (!row) return Close();
    AddMaterial(row);
    HideCurrentStep();
    NextCall();
}

void UIWorkshopUpgradeTutorial::PressUpgrade() {
    if (!Tab()) return Close();
    PressTabButton();
    HideCurrentStep();
    textBox->Off();
    NextCall();
}

Ref<UIBlackSmith_Item> UIWorkshopUpgradeTutorial::getItem(int index) const {
    const Ref<UIBlackSmithTab> tab = Tab();
    return tab ? tab->MaterialRow(index) : nullptr;
}

}  // namespace halcyra
