/*
 * Runs the buttons of the detail page for one item and turns a tap into wear, use, sell or
 * register requests. SetInfo fills the page and decides which buttons show and what they say, and
 * the handlers then act on the same data. EquipItem branches to Wear or Use. Wear may stop at a
 * question about binding, whose answer comes back through VestedEquip. Use asks PrepareUse how
 * many requests to send, and 0 means that the use was refused and the page stays open.
 */
#include "ui/screens/items/pages/ui_inventory_info_page.h"

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "data/util/item_kinds.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/common/purse.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kBuffActiveText = 20083;
constexpr int kLockedText = 20085;
constexpr int kNoGuildText = 20138;
constexpr int kMostUsesAtOnce = 10;
// The kinds of box whose results have a window of their own.
constexpr int kItemBox = 0;
constexpr int kGuardianBox = 2;

bool IsGuildFund(const ItemData& item) {
    return item.sub_type == "isc_guild_red_diamond" || item.sub_type == "isc_guild_gold";
}

// A guild fund is used in bulk too, but PrepareUse still checks membership for it when it is used
// singly.
bool IsUsedInBulk(const ItemData& item) {
    return item.sub_type == "isc_skill_point_book" || IsGuildFund(item);
}

// A stack of 25 gives 10 and a stack of 4 gives 4. The button's text and the number of requests
// both come from here, so they agree.
int BulkCountOf(const ItemData& item) {
    return std::min(item.itemCount, kMostUsesAtOnce);
}

// A buff_index of 0 counts as no buff, and without a local character the answer is false.
bool IsBuffActive(const ItemData& item) {
    const auto buff = item.sub_type == "isc_buff" && item.item_Effect ? FirstRow(item.item_Effect->iut_buff) : nullptr;
    return buff && buff->buff_index != 0 && LocalObject() && LocalObject()->CheckBuff(buff->buff_index);
}

// A player who has only asked to join already has a guild id, so the rank has to be checked as
// well.
bool IsGuildMember(const PlayerData& player) {
    return player.GID != 0 && player.G_Rank != GR_JOIN_REQUEST;
}

// The window is opened before its instance is read, and it gets the count before it starts to
// wait.
void AwaitBoxResults(int boxIndex, int count) {
    UIGameMenu::instance->randomBoxIndex = boxIndex;
    UIGameMenu::instance->OpenRandomBoxResult();
    if (UIInventory::instance) UIInventory::instance->itemInfoSource->ClickClose();
    if (!UIRandomBoxResult::instance) return;
    UIRandomBoxResult::instance->overItemCount = count;
    UIRandomBoxResult::instance->StartWait();
}

}  // namespace

HALCYRA_COMPONENT(UIInventoryInfoPage);

void UIInventoryInfoPage::Describe(Type<UIInventoryInfoPage>& type) {
    type.Base<ItemPage>();
    type.Field("grownBtnLabel", &UIInventoryInfoPage::grownBtnLabel);
    // The optional buttons may be absent from a template, which is why SetInfo tests them for
    // null. Method names are bound as text: Wear hands "VestedEquip" to AskToBind, so the two
    // strings must stay the same.
    type.Field("sellBtn", &UIInventoryInfoPage::sellBtn).Optional();
    type.Field("AllUseGuardianBtn", &UIInventoryInfoPage::AllUseGuardianBtn).Optional();
    type.Method("VestedEquip", &UIInventoryInfoPage::VestedEquip);
    type.Method("OpenSellPopup", &UIInventoryInfoPage::OpenSellPopup);
    type.Method("AllUseGuairdnCard", &UIInventoryInfoPage::AllUseGuairdnCard);
}

void UIInventoryInfoPage::SetInfo(const Shared<ItemData>& itemData) {
    ItemPage::SetInfo(itemData);
    const bool isGeneral = data->maintype == INVEN_TAB_TYPE::GENERAL;
    lockIcon->SetActive(!isGeneral);
    // The page is filled again for one item after another, so the plain label is put back first;
    // ShowGeneralItemButtons then replaces it for items used in bulk.
    grownBtnLabel->SetText("성장");
    if (isGeneral) ShowGeneralItemButtons();
    if (sellBtn) sellBtn->SetActive(!data->IsWorn());
    if (AllUseGuardianBtn) AllUseGuardianBtn->SetActive(false);
    // The buttons that are left share the row.
    equipBtn->GetNode().Parent()->Get<Widget>()->Reflow();
    SetActive(true);
}

void UIInventoryInfoPage::EquipItem() {
    // The tutorial comes before the other cases: it sets the slot on the record itself and sends
    // the equip message locally instead of calling Wear.
    if (TutorialManager::instance) {
        data->slotNum = SN_CHEST;
        CommonUtil::SendMSG(Messages::OnRecvItemEquip, data->itemUID);
    } else if (data->IsWorn()) {
        // A worn weapon is not taken off, so a tap on it does nothing here.
        if (data->slotType != ITEM_EQUIP_SLOT::WEAPON) Unequip();
    } else if (data->maintype == INVEN_TAB_TYPE::GENERAL) {
        Use();
    } else {
        Wear();
    }
}

void UIInventoryInfoPage::VestedEquip() {
    // Works from the item and slot that Wear put aside, not from data, which may be another item
    // by the time the question is answered.
    if (vestedData) SendEquip(*vestedData, targetslot);
    ClickClose();
}

void UIInventoryInfoPage::OpenBlackSmith() {
    if (!IsUsedInBulk(*data)) return ItemPage::OpenBlackSmith();
    // The count is taken once, before the first request, so a change of itemCount during the loop
    // does not alter how many are sent.
    for (int left = BulkCountOf(*data); left > 0; --left) SendUse(*data);
    ClickClose();
}

void UIInventoryInfoPage::OpenSellPopup() {
    // The lock is tested before a popup is chosen, so it holds for the bag and the guardian book
    // alike.
    if (data->IsLocked()) {
        CommonUtil::OpenWarningMsg(kLockedText);
    } else if (UIInventory::instance) {
        UIInventory::instance->OpenSellItemPopup(data);
    } else if (UIGuardianBookManager::instance && UIGuardianBookManager::instance->itemSellPopup) {
        UIGuardianBookManager::instance->itemSellPopup->Open(data);
    }
}

void UIInventoryInfoPage::AllUseGuairdnCard() {
    if (!UIInventory::instance) return;
    // Of two cards of one guardian the earlier is used, and that is to be this one.
    ItemList cards = UIInventory::instance->CurrentItemList;
    // The list is a copy, so putting this card in front leaves the bag's own order as it was.
    cards.insert(cards.begin(), data);
    UIInventory::instance->guardinRegisterResult->UseNewCards(cards);
    ClickClose();
}

void UIInventoryInfoPage::ShowGeneralItemButtons() {
    if (IsUsedInBulk(*data)) {
        // With a single item the bulk button would do the same as the use button, so it is hidden.
        BtnGrown->SetActive(data->itemCount != 1);
        grownBtnLabel->SetText(Format("{0}개 사용", BulkCountOf(*data)));
    }
    if (IsPotion(*data)) equipBtn->SetActive(false);
    // The two labels follow the branch in Use: a card of an owned guardian leads to the
    // decomposition page, another one is registered.
    if (IsGuardianCard(*data)) equipBtnLabel->SetText(IsCardOfOwnedGuardian(*data) ? "분해" : "각인");
}

// Costumes have fixed slots and are put on without a question. Equipment that is not yet bound
// waits for the player's answer, with the item and its slot kept for VestedEquip; the rest of the
// items only close the page.
void UIInventoryInfoPage::Wear() {
    if (IsBodyCostume(*data)) return Equip(SN_COSTUME);
    if (IsWeaponCostume(*data)) return Equip(SN_WEAPON_COSTUME);
    if (!IsEquipment(*data)) return ClickClose();
    if (IsBound(*data)) return Equip(EquipmentSlot());
    vestedData = data;
    targetslot = EquipmentSlot();
    AskToBind("VestedEquip", GetNode());
}

void UIInventoryInfoPage::Use() {
    if (IsCardOfOwnedGuardian(*data)) {
        if (UIGuardianInfoPage::instance) UIGuardianInfoPage::instance->OpenGuardianDecompositionPage();
        return ClickClose();
    }
    const int uses = PrepareUse();
    if (uses == 0) return;
    PlayUISound("UI_ItemUes_02");
    // The count is handed over before the first request goes out, so it is in place when answers
    // arrive.
    if (UIGame::instance) UIGame::instance->itemOverUsingCount = uses;
    for (int i = 0; i < uses; ++i) SendUse(*data);
    ClickClose();
}

// Boxes have their own count and checks. The registration scene opens only after the refusals, so
// a refused use never starts it.
int UIInventoryInfoPage::PrepareUse() {
    if (data->sub_type == "isc_random_box_item") return PrepareBoxOpening();
    if (IsBuffActive(*data)) {
        CommonUtil::OpenWarningMsg(kBuffActiveText);
        return 0;
    }
    if (IsGuildFund(*data) && !IsGuildMember(*LocalPlayer())) {
        CommonUtil::OpenWarningMsg(kNoGuildText);
        return 0;
    }
    if (IsGuardianCard(*data)) UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANREGISTER);
    return 1;
}

// An item without a box row is sent as one plain use. Otherwise the bag must have room for what
// one box gives, or the result is 0.
int UIInventoryInfoPage::PrepareBoxOpening() {
    const auto effect = data->item_Effect ? FirstRow(data->item_Effect->iut_random_box) : nullptr;
    const auto box = effect ? GetTable<XML_RandomBox_Table>()->Find(effect->random_box_index) : nullptr;
    if (!box) return 1;
    const int itemsInOneBox = effect->random_box_get_count + box->fix_count;
    if (RefuseWithoutBagSpace(itemsInOneBox)) return 0;

    // Only boxes that give a single item are opened together, as each then takes one slot: with 6
    // free slots and a stack of 25 this is min(6, 10) = 6. A box that gives 2 + 1 = 3 items is
    // opened alone.
    const int boxes = itemsInOneBox == 1 ? std::min(FreeBagSlots(), BulkCountOf(*data)) : 1;
    if (boxes > 1 && (box->direct == kItemBox || box->direct == kGuardianBox)) AwaitBoxResults(box->index, boxes);
    UIGameMenu::instance->randomBoxIndex = box->index;
    return boxes;
}

}  // namespace halcyra
