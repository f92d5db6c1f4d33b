// The achievement window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIAchievement : public Component {
public:
    static inline Ref<UIAchievement> instance;

    void RefresgGradelevel() { NotBuilt(); }
};

}  // namespace halcyra
