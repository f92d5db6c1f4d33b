// The guild store, which sells for guild coins.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuildStore : public Component {
public:
    static inline Ref<UIGuildStore> instance;

    void RefreshMoney() { NotBuilt(); }
};

}  // namespace halcyra
