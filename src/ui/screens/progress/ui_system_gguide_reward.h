// The window that hands over a system guide's reward.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UISystemGguideReward : public Component {
public:
    void SetSystemguideIndex(int /*index*/) { NotBuilt(); }
};

}  // namespace halcyra
