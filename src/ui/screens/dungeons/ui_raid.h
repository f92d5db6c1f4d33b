// The raid entry screen.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIRaid : public Component {
public:
    static inline Ref<UIRaid> instance;
};

}  // namespace halcyra
