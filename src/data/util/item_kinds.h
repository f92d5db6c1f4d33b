// What screens and answers need to know about an item's kind, and the requests that take only an item.
#pragma once

#include "data/records/item_data.h"

namespace halcyra {

inline bool IsPotion(const ItemData& item) {
    return item.sub_type == "isc_potion";
}
inline bool IsGuardianCard(const ItemData& item) {
    return item.sub_type == "isc_guardian_card";
}
inline bool IsBodyCostume(const ItemData& item) {
    return item.sub_type == "isc_costume";
}
inline bool IsWeaponCostume(const ItemData& item) {
    return item.sub_type == "isc_weapon_costume";
}
inline bool IsBound(const ItemData& item) {
    return (item.itemBit & IB_VESTED) != 0;
}

// Weapons, armour and accessories.
bool IsEquipment(const ItemData& item);
// Equipment and costumes; the rest have a count.
bool HasLevel(const ItemData& item);
// Equipment and guardian cards.
bool HasGradeLetter(const ItemData& item);
// Earrings and rings, of which two are worn.
bool ComesInPairs(ITEM_EQUIP_SLOT slot);
// These are opened by the client as soon as they arrive.
bool IsUsedOnArrival(int itemIndex);
// Guardian cards have the tab that bears the costumes' number.
INVEN_TAB_TYPE BagTabOf(const ItemData& item);

// 0 for what is no guardian card.
int GuardianOf(const ItemData& card);
bool IsEpicCard(const ItemData& item);

// --- For the local player ---

bool FitsOwnClass(const ItemData& item);
bool IsCardOfOwnedGuardian(const ItemData& item);
// Empty when there is none.
Shared<ItemData> FindOwnedItem(int64_t itemUID);

void SendUse(const ItemData& item);
void SendEquip(const ItemData& item, int wornSlot);
// Nothing is sent when the bag is full.
void SendUnequip(const ItemData& item);
// Warns that wearing binds an item; on yes the receiver's method is called.
void AskToBind(const std::string& answerMethod, Ref<Node> receiver);

}  // namespace halcyra
