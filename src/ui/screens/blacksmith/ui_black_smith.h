// The blacksmith screen.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmith : public Component {
public:
    static inline Ref<UIBlackSmith> instance;

    bool isPlayDirection = false;
};

}  // namespace halcyra
