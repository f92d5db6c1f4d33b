// The workshop's transcend tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Transcend : public Component {
public:
    static inline Ref<UIBlackSmith_Transcend> instance;

    void StartDelayPlay() { NotBuilt(); }
    void TranscendOK(int64_t /*itemUID*/, int /*next_trans_level*/, int /*before_trans_level*/) { NotBuilt(); }

    Shared<ItemData> m_source_data;
};

}  // namespace halcyra
