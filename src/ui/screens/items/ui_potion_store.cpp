/*
 * Extends the shared NPC store so that setting a nonzero index also lists its goods.
 */
#include "ui/screens/items/ui_potion_store.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPotionStore);

void UIPotionStore::Describe(Type<UIPotionStore>& type) {
    type.Base<NpcStore>();
    type.Field("timeLabel", &UIPotionStore::timeLabel).Optional();
}

void UIPotionStore::SetStoreIndex(int storeIndex) {
    // Stored before ListAll, which is passed no index.
    store_index = storeIndex;
    if (storeIndex != 0) ListAll();
}

}  // namespace halcyra
