// The friends screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIFriendManager : public Component {
public:
    static inline Ref<UIFriendManager> instance;

    void OnRecvMoney() { NotBuilt(); }
};

}  // namespace halcyra
