// The quest window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIQuest : public Component {
public:
    static inline Ref<UIQuest> instance;

    void AddGuide() { NotBuilt(); }
};

}  // namespace halcyra
