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
};

}  // namespace halcyra
