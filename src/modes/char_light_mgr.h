// The lights that shine on characters alone.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class CharLightMgr : public Component {
public:
    static inline Ref<CharLightMgr> instance;
};

}  // namespace halcyra
