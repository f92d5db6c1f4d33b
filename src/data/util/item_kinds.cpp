/*
 * Sorts items into kinds by their tab, sub type and index, and compares them with the local
 * player's class, guardians and bag. The request functions read an item's present place from the
 * record and send it through the shared network sender. They change nothing in the local records
 * themselves.
 */
#include "data/util/item_kinds.h"

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "net/network_send.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Both ends belong to the range, so it covers three item indexes.
constexpr int kFirstUsedOnArrival = 11560;
constexpr int kLastUsedOnArrival = 11562;

}  // namespace

bool IsEquipment(const ItemData& item) {
    // Relies on the order of the enum: a tab placed before ACCESSORY would count as equipment too.
    return item.maintype <= INVEN_TAB_TYPE::ACCESSORY;
}

bool HasLevel(const ItemData& item) {
    return IsEquipment(item) || item.maintype == INVEN_TAB_TYPE::COSTUME;
}

bool HasGradeLetter(const ItemData& item) {
    return IsEquipment(item) || IsGuardianCard(item);
}

bool ComesInPairs(ITEM_EQUIP_SLOT slot) {
    // CheckEquipSlot gives the first slot of a pair for earrings and rings, so that slot stands
    // for both.
    return slot == ITEM_EQUIP_SLOT::EARRING1 || slot == ITEM_EQUIP_SLOT::RING1;
}

bool IsUsedOnArrival(int itemIndex) {
    return itemIndex >= kFirstUsedOnArrival && itemIndex <= kLastUsedOnArrival;
}

INVEN_TAB_TYPE BagTabOf(const ItemData& item) {
    return IsGuardianCard(item) ? INVEN_TAB_TYPE::COSTUME : item.maintype;
}

int GuardianOf(const ItemData& card) {
    // Only the first guardian row of the effect counts. An item without an effect, or with no such
    // row, gives 0.
    const auto effect = card.item_Effect ? FirstRow(card.item_Effect->iut_guardian_card) : nullptr;
    return effect ? effect->guardian_index : 0;
}

bool IsEpicCard(const ItemData& item) {
    const auto guardian = IsGuardianCard(item) ? GetTable<XML_Guardian_Table>()->Find(GuardianOf(item)) : nullptr;
    return guardian && guardian->iconeffect != 0;
}

bool FitsOwnClass(const ItemData& item) {
    // Items for any class fit even without a local player; the others need one to compare with.
    return item.userclass == XML_Item::kAnyClass ||
           (LocalPlayer() && item.userclass == LocalPlayer()->charType.byClass);
}

bool IsCardOfOwnedGuardian(const ItemData& item) {
    return IsGuardianCard(item) && LocalPlayer() && LocalPlayer()->GuardianList.Contains(GuardianOf(item));
}

Shared<ItemData> FindOwnedItem(int64_t itemUID) {
    return LocalPlayer() ? LocalPlayer()->itemList.Get(itemUID) : nullptr;
}

void SendUse(const ItemData& item) {
    Network_Send::instance->C2G_ITEM_USE_Packet(item.itemUID, item.inventory(), item.slotNum, item.index());
}

void SendEquip(const ItemData& item, int wornSlot) {
    Network_Send::instance->C2G_ITEM_Packet(IP_MOVEINVEN, item.inventory(), item.slotNum, IT_WEAR, wornSlot);
}

void SendUnequip(const ItemData& item) {
    // Needs a local player, which is not tested here.
    const int freeIndex = LocalPlayer()->GetEmptySlotNum();
    if (freeIndex == PlayerData::kNoEmptySlot) return;
    // The free index counts from 0 but the slot sent counts from 1, so index 0 goes out as slot 1.
    Network_Send::instance->C2G_ITEM_Packet(IP_MOVEINVEN, IT_WEAR, item.slotNum, IT_BASE, freeIndex + 1);
}

void AskToBind(const std::string& answerMethod, Ref<Node> receiver) {
    UIMessageBox_TwoButton::Open("아이템 장착 시 아이템이 [FF0000]귀속[-] 됩니다.\n계속 진행 하시겠습니까?",
                                 answerMethod, receiver, UIMessageBox_TwoButton::TwoButtonType::ITEM_VESTED,
                                 "귀속 알림");
}

}  // namespace halcyra
