// The entry window of one dungeon.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIDungeon_Window : public Component {
public:
    static inline Ref<UIDungeon_Window> instance;

    void OnRecvMoney() { NotBuilt(); }
};

}  // namespace halcyra
