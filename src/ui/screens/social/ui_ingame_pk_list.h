// The HUD's list of the players nearby.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIIngamePkList : public Component {
public:
    static inline Ref<UIIngamePkList> instance;

    void RemovePlayer(int /*pid*/) { NotBuilt(); }
};

}  // namespace halcyra
