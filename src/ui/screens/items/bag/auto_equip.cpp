/*
 * Works out equipment changes in two steps: one function ranks the player's items and keeps the
 * best for each slot, the other turns that choice into moves for the pieces not yet worn. Neither
 * changes the player or sends a request.
 */
#include "ui/screens/items/bag/auto_equip.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/records/player_data.h"
#include "data/util/item_kinds.h"

namespace halcyra {

ItemList ChooseBestEquipment(const PlayerData& player) {
    ItemList candidates = player.itemList.Values();
    std::erase_if(candidates, [](const Shared<ItemData>& item) {
        return !IsEquipment(*item) || !FitsOwnClass(*item) || item->slotType == ITEM_EQUIP_SLOT::BASE;
    });
    // Sorts in descending order by the pair, so at equal battle points the worn item (true) comes
    // before the one in the bag (false).
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const Shared<ItemData>& item) { return std::pair(item->BattlePoint, item->IsWorn()); });

    ItemList chosen;
    std::map<ITEM_EQUIP_SLOT, int> seen;
    for (const Shared<ItemData>& item : candidates) {
        const int slots = ComesInPairs(item->slotType) ? 2 : 1;
        if (++seen[item->slotType] <= slots) chosen.push_back(item);
    }
    return chosen;
}

std::vector<EquipMove> MovesToWear(const ItemList& chosen) {
    std::set<int> taken;
    for (const Shared<ItemData>& item : chosen) {
        if (item->IsWorn()) taken.insert(item->slotNum);
    }
    std::vector<EquipMove> moves;
    for (const Shared<ItemData>& item : chosen) {
        if (item->IsWorn()) continue;
        int slot = static_cast<int>(item->slotType);
        // The second slot of a pair is numbered one above its slot type. With two new rings of
        // type n, the first takes n and the second n + 1.
        if (ComesInPairs(item->slotType) && taken.contains(slot)) ++slot;
        taken.insert(slot);
        moves.push_back({item, slot});
    }
    return moves;
}

}  // namespace halcyra
