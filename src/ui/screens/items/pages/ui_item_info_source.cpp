/*
 * Handles the two main buttons of an item page: putting on, taking off or using the item, and
 * opening the blacksmith. Unlike the detail page, it explains why a worn weapon stays on and sends
 * a use without checks of its own.
 */
#include "ui/screens/items/pages/ui_item_info_source.h"

#include "data/util/item_kinds.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr int kWeaponStaysOnText = 6303;

}  // namespace

HALCYRA_COMPONENT(UIItemInfoSource);

void UIItemInfoSource::EquipItem() {
    if (data->IsWorn() && data->slotType == ITEM_EQUIP_SLOT::WEAPON) {
        CommonUtil::OpenWarningMsg(kWeaponStaysOnText);
    } else if (data->IsWorn()) {
        Unequip();
    } else if (data->maintype == INVEN_TAB_TYPE::GENERAL) {
        PlayUISound("UI_ItemUes_02");
        SendUse(*data);
        ClickClose();
    } else {
        Equip(data->maintype == INVEN_TAB_TYPE::COSTUME ? SN_COSTUME : EquipmentSlot());
    }
}

// A worn item need not be of the kind that the bag lists.
void UIItemInfoSource::OpenBlackSmith() {
    // The bag's tab is set before the base method runs, and only for equipment.
    if (UIInventory::instance && IsEquipment(*data)) {
        UIInventory::instance->_tabStatusNum = static_cast<int>(data->maintype);
    }
    ItemPage::OpenBlackSmith();
}

}  // namespace halcyra
