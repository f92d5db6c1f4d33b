// Warns of the players who attack the local player, and lists those that it attacks.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPkWarning : public Component {
public:
    static inline Ref<UIPkWarning> instance;

    void AddEnemyPlayer(int /*oid*/, bool /*killed*/) { NotBuilt(); }
    void AddAttackPlayerList(int /*oid*/) { NotBuilt(); }
    void clearRoutine() { NotBuilt(); }
};

}  // namespace halcyra
