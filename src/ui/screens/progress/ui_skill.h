// The skill screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UISkill : public Component {
public:
    static inline Ref<UISkill> instance;
    void OnRecvSkillPoint() { NotBuilt(); }
};

}  // namespace halcyra
