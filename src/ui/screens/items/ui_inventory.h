// The inventory screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIInventory : public Component {
public:
    static inline Ref<UIInventory> instance;

    // Redraws the status page.
    void UIUpdateStatus() { NotBuilt(); }
};

}  // namespace halcyra
