// The shadow merchant's goods of this hour, with the time left until it goes.
#pragma once

#include "ui/screens/items/npc_store.h"

namespace halcyra {

class UIShadowStore : public NpcStore {
public:
    static inline Ref<UIShadowStore> instance;

    static void Describe(Type<UIShadowStore>& type);

    // Lists the goods that the merchant of that store offers this hour; 0 only remembers it.
    void SetStoreIndex(int storeIndex);

private:
    void OnCreate() override { instance = this; }
    void Update() override;

    Ref<Label> timeLabel;
};

}  // namespace halcyra
