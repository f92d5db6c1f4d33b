// The talk scenes over the HUD.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class GameTalkUI : public Component {
public:
    static inline Ref<GameTalkUI> instance;

    Ref<Node> cinemaRoot;
};

}  // namespace halcyra
