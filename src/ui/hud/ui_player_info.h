// The HUD's panel of the local player.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPlayerInfo : public Component {
public:
    static inline Ref<UIPlayerInfo> instance;

    void OnRecvPlayerPower() { NotBuilt(); }
};

}  // namespace halcyra
