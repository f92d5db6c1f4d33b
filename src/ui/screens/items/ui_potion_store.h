// A merchant's goods.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPotionStore : public Component {
public:
    static inline Ref<UIPotionStore> instance;

    void SetStoreIndex(int /*storeIndex*/) { NotBuilt(); }
};

}  // namespace halcyra
