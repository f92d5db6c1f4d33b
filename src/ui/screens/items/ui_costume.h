// The costume wardrobe.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UICostume : public Component {
public:
    static inline Ref<UICostume> instance;

    void RefreshItem(int64_t /*itemuid*/) { NotBuilt(); }
    void RefreshLock(int64_t /*itemUid*/) { NotBuilt(); }
    void UpdateUIInvenCount(int /*nAddCount*/) { NotBuilt(); }
    void refreshcoustumeicon() { NotBuilt(); }
};

}  // namespace halcyra
