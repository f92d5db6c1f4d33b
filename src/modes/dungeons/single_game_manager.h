// Runs the waves that a map's scene carries.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class SingleGameManager : public Component {
public:
    static inline Ref<SingleGameManager> instance;

    // A monster of one of the waves, or of none, has died.
    void SingleModeDeadObject(const Ref<Node>& /*object*/) { NotBuilt(); }

    bool isStart = false;
};

}  // namespace halcyra
