/*
 * Fills in the enchant tab's part of the shared upgrade tutorial: the tab to work on, the items
 * that may be chosen, and the tab calls that place the scroll and the main item and press the
 * button.
 */
#include "ui/screens/blacksmith/ui_item_enchant_tutorial.h"

#include "data/records/item_data.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemEnchantTutorial);

void UIItemEnchantTutorial::Describe(Type<UIItemEnchantTutorial>& type) {
    type.Base<UIWorkshopUpgradeTutorial>();
    type.Field("scrollIndex", &UIItemEnchantTutorial::scrollIndex);
    type.Method("ClickEnchant", &UIItemEnchantTutorial::ClickEnchant);
}

Ref<UIBlackSmithTab> UIItemEnchantTutorial::Tab() const {
    return UIBlackSmith_Enchant::instance;
}

// The scroll goes in as the resource, the item to be enchanted as the source.
void UIItemEnchantTutorial::AddMaterial(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Enchant::instance->AddResourceItem(row);
}

void UIItemEnchantTutorial::AddMain(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Enchant::instance->AddSourceItem(row);
}

void UIItemEnchantTutorial::PressTabButton() {
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
}

// An item at level 0 qualifies; one at level 1 is passed over.
bool UIItemEnchantTutorial::MayChoose(const ItemData& item) const {
    return item.itemEnchat_Level == 0;
}

}  // namespace halcyra
