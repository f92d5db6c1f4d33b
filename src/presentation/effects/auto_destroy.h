// Ends an effect when it has played out.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class AutoDestroy : public Component {
public:
    void Reset() { NotBuilt(); }
    void DestroyThis() { NotBuilt(); }

    float destroyDelayTime = 0;
    float immediateDestroyTime = 0;
};

}  // namespace halcyra
