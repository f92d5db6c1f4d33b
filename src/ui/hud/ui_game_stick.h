// The virtual joystick.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGameStick : public Component {
public:
    // Shared by all sources that include this header; it starts empty, so test it first.
    static inline Ref<UIGameStick> instance;

    void InitPad() { NotBuilt(); }
    void Reset() { NotBuilt(); }
};

}  // namespace halcyra
