// One guardian slot of the action pad.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianSlot : public Component {
public:
    void DelayInit() { NotBuilt(); }

    int skillindex = 0;
    void RefreshGuardianSlot() { NotBuilt(); }
    int guardianIndex() const {
        NotBuilt();
        return {};
    }
    int SlotNum = 0;
};

}  // namespace halcyra
