// The blacksmith's inheritance tab.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmith_Item;

class UIBlackSmith_Inheritance : public Component {
public:
    static inline Ref<UIBlackSmith_Inheritance> instance;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
    void AddResourceItem(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }

    Ref<UIBlackSmith_Item> m_uiSource;
};

}  // namespace halcyra
