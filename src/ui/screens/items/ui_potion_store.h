// The potion merchant's goods.
#pragma once

#include "ui/screens/items/npc_store.h"

namespace halcyra {

class UIPotionStore : public NpcStore {
public:
    static inline Ref<UIPotionStore> instance;

    static void Describe(Type<UIPotionStore>& type);

    // Lists the store at once; 0 only remembers it.
    void SetStoreIndex(int storeIndex);

private:
    void OnCreate() override { instance = this; }

    Ref<Label> timeLabel;
};

}  // namespace halcyra
