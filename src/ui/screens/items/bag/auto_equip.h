// Chooses the best equipment that a player owns, and the slots to put it in.
#pragma once

#include "data/records/item_data.h"

namespace halcyra {

struct EquipMove {
    Shared<ItemData> item;
    int wornSlot = 0;
};

// One item for each slot, by battle point; of equal ones, what is worn stays on. Costumes are left to the player.
ItemList ChooseBestEquipment(const PlayerData& player);

// For those of `chosen` that are in the bag. A ring or an earring takes the slot that no chosen one is worn in.
std::vector<EquipMove> MovesToWear(const ItemList& chosen);

}  // namespace halcyra
