/*
 * Collects the guardian cards from the local player's bag, lays them out in slots and writes how
 * full the bag is.
 */
#include "ui/screens/guardians/held_cards.h"

#include "data/records/player_data.h"
#include "data/util/item_kinds.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "world/object_manager.h"

namespace halcyra {

void ShowHeldCards(ItemList& cards, RowList<UIInventoryItem>& slots, Grid& grid, Label& fill) {
    // Cleared first so that a repeated call does not add the cards twice; without a player the
    // list stays empty.
    cards.clear();
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (IsGuardianCard(*item)) cards.push_back(item);
        }
    }
    slots.Show(cards, [](UIInventoryItem& slot, const Shared<ItemData>& card) { slot.SetItem(card); });
    // The grid is laid out after the slots have been matched to the cards.
    grid.Reposition();
    ShowBagFill(fill);
}

void ShowBagFill(Label& fill) {
    const Shared<PlayerData> player = LocalPlayer();
    // Without a player this reads 0 / 0.
    fill.SetText(fmt::format("{} / {}", player ? player->itemList.size() : 0, player ? player->MY_INVENTORY_COUNT : 0));
}

}  // namespace halcyra
