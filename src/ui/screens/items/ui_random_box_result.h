// What came out of random boxes.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;

class UIRandomBoxResult : public Component {
public:
    static inline Ref<UIRandomBoxResult> instance;

    void SetRandomBoxIndex(int /*index*/) { NotBuilt(); }

    bool isPlaying = false;

    virtual void AddItem(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    virtual void itemComplte() { NotBuilt(); }
    virtual void StartDirection() { NotBuilt(); }
    void StartWait() { NotBuilt(); }

    bool isStoreRandom = false;
    bool isOverDirection = false;
    int overItemCount = 0;
};

}  // namespace halcyra
