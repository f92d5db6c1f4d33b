// The blacksmith's level-up tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Levelup : public Component {
public:
    static inline Ref<UIBlackSmith_Levelup> instance;

    void SetUIRawsitemList() { NotBuilt(); }
    void ClickTabToInsideInven(int /*tab*/) { NotBuilt(); }
    void InsideItemLevelUp(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void AddResourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void RecvData(int64_t /*id*/, uint8_t /*level*/, int /*exp*/) { NotBuilt(); }

    int tabStatusNum = 0;
    bool MODE_LEVELUP = false;
};

}  // namespace halcyra
