// Directs the intro tutorial.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;
    void Play() { NotBuilt(); }

private:
    void OnStart() override { NotBuilt(); }
};

}  // namespace halcyra
