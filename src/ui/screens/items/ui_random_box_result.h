// What came out of random boxes.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRandomBoxResult : public Component {
public:
    static inline Ref<UIRandomBoxResult> instance;

    void SetRandomBoxIndex(int /*index*/) { NotBuilt(); }

    bool isPlaying = false;
};

}  // namespace halcyra
