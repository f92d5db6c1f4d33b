// The power-saving screen.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UISleepMode : public Component {
public:
    static inline Ref<UISleepMode> instance;
};

}  // namespace halcyra
