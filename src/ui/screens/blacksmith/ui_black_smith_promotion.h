// The workshop's promotion tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Promotion : public Component {
public:
    static inline Ref<UIBlackSmith_Promotion> instance;

    void StartDelayPlay() { NotBuilt(); }
    void PromotionOK(int /*next_item_index*/, int64_t /*itemIID*/) { NotBuilt(); }

    Ref<UIBlackSmith_Item> m_uiSource;
};

}  // namespace halcyra
