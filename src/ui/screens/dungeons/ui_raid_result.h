// The result of a raid.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRaid_Result : public Component {
public:
    static inline Ref<UIRaid_Result> instance;

    void SetRaidIndex(int /*index*/) { NotBuilt(); }
};

}  // namespace halcyra
