#include "ui/screens/blacksmith/ui_item_level_up_tutorial.h"

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemLevelUpTutorial);

void UIItemLevelUpTutorial::Describe(Type<UIItemLevelUpTutorial>& type) {
    type.Base<UIWorkshopUpgradeTutorial>();
    type.Field("tutorialItemIndex2", &UIItemLevelUpTutorial::tutorialItemIndex2);
    type.Method("ClickLevelup", &UIItemLevelUpTutorial::ClickLevelup);
}

Ref<UIBlackSmithTab> UIItemLevelUpTutorial::Tab() const {
    return UIBlackSmith_Levelup::instance;
}

// The template's material is one class's plain weapon, which the bags of the other classes do not hold: where the
// list lacks it, the piece that a pick of its grade would take first stands in, so that the level-up that the next
// step presses happens for every hero.
Ref<UIBlackSmith_Item> UIItemLevelUpTutorial::MaterialToHand() const {
    if (const Ref<UIBlackSmith_Item> row = getItem(tutorialItemIndex2)) return row;
    const Row<XML_Item> material = GetTable<XML_Item_Table>()->Find(tutorialItemIndex2);
    const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
    return material && tab ? tab->FreshMaterialRow(material->grade) : nullptr;
}

void UIItemLevelUpTutorial::AddMaterial(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Levelup::instance->AddResourceItem(row);
}

void UIItemLevelUpTutorial::AddMain(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Levelup::instance->AddSourceItem(row);
}

void UIItemLevelUpTutorial::PressTabButton() {
    UIBlackSmith_Levelup::instance->OnLevelUpClick();
}

}  // namespace halcyra
