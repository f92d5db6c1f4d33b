// The blacksmith's decomposition tab.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmith_Decomposition : public Component {
public:
    static inline Ref<UIBlackSmith_Decomposition> instance;

    void RefreshCurItemList(int64_t /*itemuid*/) { NotBuilt(); }
    void ClearSendList() { NotBuilt(); }

    int curTabNum = 0;
};

}  // namespace halcyra
