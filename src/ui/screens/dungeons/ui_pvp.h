// The player-killing window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPvp : public Component {
public:
    static inline Ref<UIPvp> instance;

    void SetList() { NotBuilt(); }
};

}  // namespace halcyra
