// The box that says why the session has been ended.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIForcedWarnning : public Component {
public:
    enum class FORCED_TYPE { CC_OVERPOPULATION, CC_KICK, ANS_ERR_BLOCKEDUSER_AUTH, CHARSELECTDISCONNECT };
};

}  // namespace halcyra
