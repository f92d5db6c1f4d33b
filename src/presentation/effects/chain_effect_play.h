// A flickering line through a chain of targets.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ChainEffectPlay : public Component {
public:
    void AddTarget(Ref<Node> /*target*/) { NotBuilt(); }
};

}  // namespace halcyra
