// The blacksmith's inheritance tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Inheritance : public Component {
public:
    static inline Ref<UIBlackSmith_Inheritance> instance;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void AddResourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void OpenResult(int64_t /*itemuid*/) { NotBuilt(); }

    Ref<UIBlackSmith_Item> m_uiSource;
    Shared<ItemData> m_source_data;
    Shared<ItemData> m_raw_data;
};

}  // namespace halcyra
