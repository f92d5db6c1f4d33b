// Sits on the workshop's level-up and inheritance effects, whose timelines tell it when they end.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmithEffect : public Component {
public:
    static void Describe(Type<UIBlackSmithEffect>& type);

    void EndLevelupAnim();
};

}  // namespace halcyra
