// The screen that lists the dungeons.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIDungeon : public Component {
public:
    static inline Ref<UIDungeon> instance;

    void OnRecvMoney() { NotBuilt(); }
};

}  // namespace halcyra
