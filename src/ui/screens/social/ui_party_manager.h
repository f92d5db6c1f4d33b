// The party window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPartyManager : public Component {
public:
    static inline Ref<UIPartyManager> instance;

    void OnRecvPartyInfo() { NotBuilt(); }
    // A friend was removed; the friend tab drops the row.
    void OnRecvFriendDelete(int /*pid*/) { NotBuilt(); }
};

}  // namespace halcyra
