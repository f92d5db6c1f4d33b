// The blacksmith's compose tab.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmith_Item;

class UIBlackSmith_Compose : public Component {
public:
    static inline Ref<UIBlackSmith_Compose> instance;

    void SetUISourceitemList() { NotBuilt(); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void AddResourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }

    int tabStatusNum = 0;
    bool MODE_COMPOSE = false;
};

}  // namespace halcyra
