// The show for a new level.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UILevelupShow : public Component {
public:
    static inline Ref<UILevelupShow> instance;

    void EndShow() { NotBuilt(); }
};

}  // namespace halcyra
