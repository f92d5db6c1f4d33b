// Covers the action pad while a debuff forbids its use.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIDebuffWarnning : public Component {
public:
    static inline Ref<UIDebuffWarnning> instance;

    void SetCurrBuffIndex(int /*buffIndex*/) { NotBuilt(); }
};

}  // namespace halcyra
