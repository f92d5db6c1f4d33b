// Marks the skill object of a guardian template; it has no behaviour of its own.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianSkill : public Component {
public:
    static void Describe(Type<UIGuardianSkill>& type);
};

}  // namespace halcyra
