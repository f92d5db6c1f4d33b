// The base of the dungeons that the client simulates.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class DungeonBase : public Component {
public:
    static inline Ref<DungeonBase> instance;

    virtual void OnRecvMonsterDead(int /*oid*/) { NotBuilt(); }
    virtual void OnRecvMonsterDead() { NotBuilt(); }

    bool isSend = false;

    enum class DUNGEONTYPE { NONE, GOLD, EXP, DAY, EQUIP, INFINITYTOWER, HONORTOWER, ELITE, SHADOW, BATTLESOLO };

    virtual int getfloor() const {
        NotBuilt();
        return {};
    }

    DUNGEONTYPE dungeonType = DUNGEONTYPE::NONE;
    float playTime = 0;
    bool isGameEnd = false;
};

}  // namespace halcyra
