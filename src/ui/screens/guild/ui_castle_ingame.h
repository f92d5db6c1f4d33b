// The HUD of a siege.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"
#include "world/guild/castle_records.h"

namespace halcyra {

class UICastleIngame : public Component {
public:
    static inline Ref<UICastleIngame> instance;

    void SetEndTime() { NotBuilt(); }
    void Addinfo(const Shared<Castle_War_ScoreData>& /*score*/) { NotBuilt(); }
    void openUI(int /*castleID*/) { NotBuilt(); }
    void closeUI() { NotBuilt(); }
    void Refresh(int /*gid*/) { NotBuilt(); }
    void updateTowerHp(int /*health*/) { NotBuilt(); }
};

}  // namespace halcyra
