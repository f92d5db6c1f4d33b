// The base of the tutorial pages that lie over a screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UITutorialBase : public Component {
public:
    static inline Ref<UITutorialBase> instance;

    virtual void StartTutorial() { NotBuilt(); }

    void NextCall() { NotBuilt(); }
    void Touch() { NotBuilt(); }
};

}  // namespace halcyra
