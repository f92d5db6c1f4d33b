/*
 * Brings taken collectibles back and finds those still standing. Both jobs go by whether a node in
 * `arrItems` is active; `secondsTaken_` runs parallel to that list and times the inactive ones.
 */
#include "world/loot/collect_item_manager.h"

#include "engine/scene/game_time.h"
#include "engine/scene/node.h"

namespace halcyra {
namespace {

constexpr float kReturnSeconds = 3;

}  // namespace

HALCYRA_COMPONENT(CollectItem);
HALCYRA_COMPONENT(CollectItemManager);

void CollectItem::Describe(Type<CollectItem>& type) {
    type.Field("itemNum", &CollectItem::itemNum);
}

void CollectItemManager::Describe(Type<CollectItemManager>& type) {
    type.Field("arrItems", &CollectItemManager::arrItems).Optional();
}

void CollectItemManager::Update() {
    // The list is public and may change size, so the timers follow it in each frame; added ones
    // start at 0.
    secondsTaken_.resize(arrItems.size());
    for (size_t i = 0; i < arrItems.size(); ++i) {
        const bool isTaken = arrItems[i] && !arrItems[i]->ActiveSelf();
        secondsTaken_[i] = isTaken ? secondsTaken_[i] + Time::Delta() : 0;
        // An empty slot has its timer held at 0 and stops here, so the null reference below is
        // never used.
        if (secondsTaken_[i] <= kReturnSeconds) continue;
        arrItems[i]->SetActive(true);
        secondsTaken_[i] = 0;
    }
}

std::optional<CollectItemManager::Found> CollectItemManager::getItemPos(int itemNum) const {
    for (int i = 0; i < std::ssize(arrItems); ++i) {
        if (!arrItems[i] || !arrItems[i]->ActiveSelf()) continue;
        const auto item = arrItems[i]->Get<CollectItem>();
        if (item && item->itemNum == itemNum) return Found{i, arrItems[i]->Position()};
    }
    return std::nullopt;
}

}  // namespace halcyra
