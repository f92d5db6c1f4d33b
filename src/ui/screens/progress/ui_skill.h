// The skill screen.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UISkill : public Component {
public:
    static inline Ref<UISkill> instance;
};

}  // namespace halcyra
