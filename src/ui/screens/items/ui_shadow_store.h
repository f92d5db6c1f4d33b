// The shadow merchant's goods of this hour.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIShadowStore : public Component {
public:
    static inline Ref<UIShadowStore> instance;

    void SetStoreIndex(int /*storeIndex*/) { NotBuilt(); }
};

}  // namespace halcyra
