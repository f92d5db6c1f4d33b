// The base of a screen with a step counter.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class UIBase : public TouchEffects<> {
public:
    int m_Step = 0;
};

}  // namespace halcyra
