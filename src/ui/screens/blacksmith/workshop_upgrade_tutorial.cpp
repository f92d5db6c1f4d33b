/*
 * Turns a tutorial's steps into calls on a workshop tab, which a subclass supplies through Tab,
 * AddMain, AddMaterial and PressTabButton. The item has to be chosen before the material is handed
 * over, because the tab gives no material row until it has a main item. ClickItem, AddResourceItem
 * and PressUpgrade hide the current step before they call NextCall, while ChooseItem leaves it in
 * place.
 */
#include "ui/screens/blacksmith/workshop_upgrade_tutorial.h"

#include <algorithm>

#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/blacksmith/workshop_tab.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

void UIWorkshopUpgradeTutorial::Describe(Type<UIWorkshopUpgradeTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("ClickItem", &UIWorkshopUpgradeTutorial::ClickItem);
    type.Method("AddResourceItem", &UIWorkshopUpgradeTutorial::AddResourceItem);
    type.Method("ChooseItem", &UIWorkshopUpgradeTutorial::ChooseItem);
    type.Method("ShowInven", &UIWorkshopUpgradeTutorial::ShowInven);
    type.Method("HideInven", &UIWorkshopUpgradeTutorial::HideInven);
    type.Field("invenObj", &UIWorkshopUpgradeTutorial::invenObj).Optional();
}

// The workshop opens on the tab before the first step, so that the steps stand over it.
void UIWorkshopUpgradeTutorial::StartTutorial() {
    if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
        UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    }
    if (UIBlackSmith::instance) UIBlackSmith::instance->ClickTab(TabName());
    // Hidden before the base starts, so that a ShowInven made during the start is not undone.
    SetInven(false);
    UITutorialBase::StartTutorial();
}

void UIWorkshopUpgradeTutorial::SetInven(bool state) {
    // The field is optional: for a template without it, ShowInven and HideInven do nothing.
    if (invenObj) invenObj->SetActive(state);
}

void UIWorkshopUpgradeTutorial::ClickItem() {
    HideCurrentStep();
    NextCall();
}

void UIWorkshopUpgradeTutorial::ChooseItem() {
    const Ref<UIBlackSmithTab> tab = Tab();
    if (!tab || tab->IsMainItemChosen()) return;
    const std::vector<Ref<UIBlackSmith_Item>> rows = tab->ListedRows();
    if (rows.empty()) return;
    const auto chosen = std::ranges::find_if(rows, [this](const Ref<UIBlackSmith_Item>& row) {
        // The null check comes first because both later tests read the item.
        return row->data && row->data->index() != MaterialIndex() && MayChoose(*row->data);
    });
    if (chosen != rows.end()) AddMain(*chosen);
}

void UIWorkshopUpgradeTutorial::AddResourceItem() {
    if (const Ref<UIBlackSmith_Item> row = MaterialToHand()) AddMaterial(row);
    HideCurrentStep();
    NextCall();
}

void UIWorkshopUpgradeTutorial::PressUpgrade() {
    // With no tab there is no button to press, so the tutorial closes instead of going on.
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
