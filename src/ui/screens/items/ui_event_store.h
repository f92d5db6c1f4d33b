// The goods of the season's merchant, whose store the template names.
#pragma once

#include "ui/screens/items/npc_store.h"

namespace halcyra {

class UIEventStore : public NpcStore {
public:
    static inline Ref<UIEventStore> instance;

    static void Describe(Type<UIEventStore>& type);

private:
    void OnCreate() override;
};

}  // namespace halcyra
