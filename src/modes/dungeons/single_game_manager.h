// Runs the waves that a map's scene carries.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class SingleGameManager : public Component {
public:
    static inline Ref<SingleGameManager> instance;

    bool isStart = false;
};

}  // namespace halcyra
