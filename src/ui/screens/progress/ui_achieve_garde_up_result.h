// Announces a new achievement grade.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIAchieveGardeUPResult : public Component {
public:
    void SetCurrGrade(int /*grade*/) { NotBuilt(); }
};

}  // namespace halcyra
