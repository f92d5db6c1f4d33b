// The graphics and system options, and what they switch.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class OptionManager : public Component {
public:
    static inline Ref<OptionManager> instance;

    enum SYSTEMOPTIONINFO : int { HPPOTIONGRADEOPTION = 8, MPPOTIONGRADEOPTION = 10 };

    enum GRAPHICOPTIONINFO : int { HITEFFECTOPTION = 8 };

    int GetGraphicOption(int /*option*/) const {
        NotBuilt();
        return {};
    }
    float sightRange() const {
        NotBuilt();
        return {};
    }
    int GetSystemOption(int /*option*/) const {
        NotBuilt();
        return {};
    }

    int UnitCount = 5;

    void SetHpPotionGradeOption(int /*input*/) { NotBuilt(); }
    void SetMpPotionGradeOption(int /*input*/) { NotBuilt(); }
    void InitOption() { NotBuilt(); }
    void SaveOption() { NotBuilt(); }
    float sleepTimeout = 0;
};

}  // namespace halcyra
