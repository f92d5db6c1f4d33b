// The craft stations of the time dungeons.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UITimeDungeonCraft : public Component {
public:
    static inline Ref<UITimeDungeonCraft> instance;

    void SetCraftTypeNum(int /*craftType*/) { NotBuilt(); }
};

}  // namespace halcyra
