// The blacksmith's compose tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Compose : public Component {
public:
    static inline Ref<UIBlackSmith_Compose> instance;

    void SetUISourceitemList() { NotBuilt(); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void AddResourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void ComposeOK(int64_t /*itemUID*/, uint8_t /*slot_number*/) { NotBuilt(); }
    void ComposeFail(int64_t /*itemUID*/, uint8_t /*slot_number*/) { NotBuilt(); }

    int tabStatusNum = 0;
    bool MODE_COMPOSE = false;
    Shared<ItemData> m_source_data;
    Shared<ItemData> m_raw_data;
};

}  // namespace halcyra
