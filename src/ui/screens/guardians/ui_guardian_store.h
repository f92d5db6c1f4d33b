// The store of guardian cards.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianStore : public Component {
public:
    static inline Ref<UIGuardianStore> instance;

    void SetInvenotryItemList() { NotBuilt(); }
    void UpdateUIInvenCount() { NotBuilt(); }
    // The newest announcements of the store.
    void SetShowTextMsg() { NotBuilt(); }
};

}  // namespace halcyra
