// The party panel of the HUD.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIIngameParty : public Component {
public:
    static inline Ref<UIIngameParty> instance;

    void ClearUI() { NotBuilt(); }
};

}  // namespace halcyra
