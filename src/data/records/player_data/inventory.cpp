/*
 * Answers questions about the player's items, slots and money, and picks the potions for the HP
 * and MP quick slots. Both quick slots share one path: SetHpPotionItem or SetMpPotionItem passes a
 * PotionSlot of member pointers to OfferPotion, which asks Replaces whether the offered potion
 * beats the current one. In itemBaseSlot a 0 marks an empty place, which the slot methods both
 * search for and write.
 */
#include <algorithm>

#include "data/records/player_data.h"
#include "data/tables/item_table.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_pad.h"

namespace halcyra {
namespace {

// Larger stacks are never offered as the smallest one.
constexpr int kStackLimit = 999999;

std::string_view SubTypeOf(ITEM_MONEY_TYPE currency) {
    switch (currency) {
        case IMT_GOLD: return "isc_gold";
        case IMT_DIAMOND_RED: return "isc_red_diamond";
        case IMT_DIAMOND_BLUE: return "isc_blue_diamond";
        case IMT_TOPAZ: return "isc_topaz";
        case IMT_COIN_FRIENDSHIP: return "isc_friend_coin";
        case IMT_MILEAGE: return "isc_mileage";
        case IMT_COIN_HONOR: return "isc_honor_coin";
        case IMT_COIN_GUILD: return "isc_guild_coin";
        case IMT_PK_POINT: return "isc_pk_point";
        default: return "";
    }
}

enum PotionChoice { kWeakestFirst, kStandardFirst, kStrongestFirst };

// What tells the HP quick slot from the MP one.
struct PotionSlot {
    int64_t PlayerData::* uid;
    int PlayerData::* index;
    int option;
    int standardPotion;
    std::vector<XML_Item_Effect_Attr> XML_Item_Effect::* effects;
    void (UIGamePad::*refresh)();
};

constexpr PotionSlot kHpSlot{
    .uid = &PlayerData::ActiveHPPotionItem_IID,
    .index = &PlayerData::ActiveHPPotionItem,
    .option = OptionManager::HPPOTIONGRADEOPTION,
    .standardPotion = 15002,
    .effects = &XML_Item_Effect::iut_potion_hp_pt,
    .refresh = &UIGamePad::OnRecvPosionSlotHP,
};

constexpr PotionSlot kMpSlot{
    .uid = &PlayerData::ActiveMPPotionItem_IID,
    .index = &PlayerData::ActiveMPPotionItem,
    .option = OptionManager::MPPOTIONGRADEOPTION,
    .standardPotion = 15102,
    .effects = &XML_Item_Effect::iut_potion_mp_pt,
    .refresh = &UIGamePad::OnRecvPosionSlotMP,
};

// Reads the first value of the first effect row. A potion without effect data or rows has strength
// 0 and so ranks as the weakest.
int StrengthOf(const ItemData& potion, const PotionSlot& slot) {
    if (!potion.item_Effect) return 0;
    const auto effect = FirstRow((*potion.item_Effect).*slot.effects);
    return effect ? effect->value[0] : 0;
}

bool Replaces(const ItemData& offered, const ItemData& current, const PotionSlot& slot) {
    const int choice = OptionManager::instance->GetSystemOption(slot.option);
    // An option outside the three choices leaves the current potion in place.
    if (choice < kWeakestFirst || choice > kStrongestFirst) return false;

    const bool offeredIsStandard = offered.index() == slot.standardPotion;
    const bool currentIsStandard = current.index() == slot.standardPotion;
    // The standard potion wins only when exactly one of the two is standard; otherwise this choice
    // falls through and behaves like kWeakestFirst.
    if (choice == kStandardFirst && offeredIsStandard != currentIsStandard) return offeredIsStandard;

    // With strengths 50 offered and 80 current the gain is -30, so the offer wins unless the
    // choice is kStrongestFirst.
    const int gain = StrengthOf(offered, slot) - StrengthOf(current, slot);
    // Of equal potions the smaller stack is used up first.
    if (gain == 0) return offered.itemCount <= current.itemCount;
    return choice == kStrongestFirst ? gain > 0 : gain < 0;
}

// A null potion, or the one already in the slot, only refreshes the pad. When the stored UID no
// longer finds an item, the offer is taken without a comparison. A rejected offer returns before
// the refresh, as nothing has changed.
void OfferPotion(PlayerData& player, const Shared<ItemData>& potion, const PotionSlot& slot) {
    if (potion && potion->itemUID != player.*slot.uid) {
        const Shared<ItemData> current = player.itemList.Get(player.*slot.uid);
        if (current && !Replaces(*potion, *current, slot)) return;
        player.*slot.uid = potion->itemUID;
        player.*slot.index = potion->index();
    }
    if (UIGamePad::instance) ((*UIGamePad::instance).*slot.refresh)();
}

}  // namespace

// Gives the room left, not the number held. Every entry of itemList takes one place, whatever its
// stack size.
int PlayerData::currInventoryCount() const {
    return MY_INVENTORY_COUNT - static_cast<int>(itemList.size());
}

// Worn and locked items are left out here but not in GetMinCountItem: with stacks of 20, 7 and a
// locked 5, the total is 27 while the smallest stack is the 5.
int PlayerData::GetItemTotalCount(int itemIndex) const {
    int total = 0;
    for (const auto& [uid, item] : itemList) {
        if (item->index() == itemIndex && !item->IsWorn() && !item->IsLocked()) total += item->itemCount;
    }
    return total;
}

Shared<ItemData> PlayerData::GetMinCountItem(int itemIndex) const {
    Shared<ItemData> smallest;
    for (const auto& [uid, item] : itemList) {
        // The comparison below is strict, so among equal stacks the first one met is kept.
        const int toBeat = smallest ? smallest->itemCount : kStackLimit;
        if (item->index() == itemIndex && item->itemCount < toBeat) smallest = item;
    }
    return smallest;
}

// The result counts from 0, while RemoveBaseSlot(uint16_t) counts from 1: for slots 7, 0, 9 this
// returns 1, and slot number 2 addresses the same place.
uint16_t PlayerData::GetEmptySlotNum() const {
    const auto empty = std::ranges::find(itemBaseSlot, 0);
    return empty == itemBaseSlot.end() ? kNoEmptySlot : static_cast<uint16_t>(empty - itemBaseSlot.begin());
}

// The argument's type alone separates this from the slot number overload, so pass an int64_t; a
// plain int would be ambiguous.
void PlayerData::RemoveBaseSlot(int64_t itemUID) {
    const auto slot = std::ranges::find(itemBaseSlot, itemUID);
    if (slot != itemBaseSlot.end()) *slot = 0;
}

void PlayerData::RemoveBaseSlot(uint16_t slotNum) {
    if (slotNum >= 1 && slotNum <= itemBaseSlot.size()) itemBaseSlot[slotNum - 1] = 0;
}

// For an earring or ring, one worn item moves the result to the second slot of the pair. With none
// or two worn it is the first slot, so a third ring is directed there.
uint16_t PlayerData::GetEquipItemSlotNum(ITEM_EQUIP_SLOT slot) const {
    const bool isPair = slot == ITEM_EQUIP_SLOT::EARRING1 || slot == ITEM_EQUIP_SLOT::RING1;
    const auto worn =
        std::ranges::count_if(activeItemList, [slot](const auto& item) { return item->slotType == slot; });
    return static_cast<uint16_t>(slot) + (isPair && worn == 1 ? 1 : 0);
}

// The first entry with the matching sub_type decides; amounts of later entries are not added.
uint64_t PlayerData::GetMyMoney(ITEM_MONEY_TYPE currency) const {
    const std::string_view subType = SubTypeOf(currency);
    if (subType.empty()) return 0;
    for (const auto& money : MoneyList) {
        // A negative count would otherwise read as a fortune.
        if (money->sub_type == subType) return std::max(0, money->itemCount);
    }
    return 0;
}

void PlayerData::SetHpPotionItem(const Shared<ItemData>& potion) {
    OfferPotion(*this, potion, kHpSlot);
}

void PlayerData::SetMpPotionItem(const Shared<ItemData>& potion) {
    OfferPotion(*this, potion, kMpSlot);
}

}  // namespace halcyra
