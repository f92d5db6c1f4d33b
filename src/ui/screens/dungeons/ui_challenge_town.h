// The entry screen of the towers.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIChallengeTown : public Component {
public:
    static inline Ref<UIChallengeTown> instance;

    void OnRecvInfinitytowerTicketData() { NotBuilt(); }
};

}  // namespace halcyra
