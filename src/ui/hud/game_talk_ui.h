// The talk scenes over the HUD.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class GameTalkUI : public Component {
public:
    static inline Ref<GameTalkUI> instance;

    Ref<Node> cinemaRoot;
    // The portraits of speakers, searched in order.
    std::vector<std::string> arrAtlas;
};

}  // namespace halcyra
