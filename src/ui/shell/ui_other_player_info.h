// The information of another player.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIOtherPlayerInfo : public Component {
public:
    void SetPlayerInfo(int /*PID*/) {}
};

}  // namespace halcyra
