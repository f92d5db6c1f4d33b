// One potion button of the pad.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPotionSlot : public Component {
public:
    void UpdatePotion() { NotBuilt(); }
    void RefreshSlotCount() { NotBuilt(); }
};

}  // namespace halcyra
