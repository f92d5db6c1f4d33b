// The state of the stores.
#pragma once

#include "base/log.h"
#include "engine/scene/global.h"

namespace halcyra {

class ShopManager {
public:
    static constexpr Global<ShopManager> instance{};

    void Update() { NotBuilt(); }
    void Clear() { NotBuilt(); }
    bool isShadowStore() const {
        NotBuilt();
        return {};
    }
};

}  // namespace halcyra
