// The page of the player's stats.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIMyCharStatus : public Component {
public:
    static inline Ref<UIMyCharStatus> instance;

    void RefreshStatus() { NotBuilt(); }
};

}  // namespace halcyra
