// The attendance window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIConnectReward : public Component {
public:
    static inline Ref<UIConnectReward> instance;

    void StartOpenScale() { NotBuilt(); }
};

}  // namespace halcyra
