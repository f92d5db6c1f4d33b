// Leads a party raid through its steps.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class RaidDungeon : public Component {
public:
    static inline Ref<RaidDungeon> instance;

    // A monster of the raid died, as a party member's client reported.
    void MonsterDead(int /*monsterIndex*/, int /*oid*/) { NotBuilt(); }

private:
    void OnStart() override { NotBuilt(); }
};

}  // namespace halcyra
