// The castle window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UICastle : public Component {
public:
    static inline Ref<UICastle> instance;

    void Refresh(int /*tab*/) { NotBuilt(); }
    void initTaxPage() { NotBuilt(); }
};

}  // namespace halcyra
