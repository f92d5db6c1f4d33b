// Makes a summoned guardian follow its owner and fight.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianAI : public Component {
public:
    int ownerPID = 0;
    int guardianIndex = 0;
    int guardianLevel = 0;

private:
    void OnStart() override { NotBuilt(); }
};

}  // namespace halcyra
