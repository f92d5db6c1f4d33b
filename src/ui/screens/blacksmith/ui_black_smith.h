// The blacksmith screen.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Compose;
class UIBlackSmith_Decomposition;
class UIBlackSmith_Enchant;
class UIBlackSmith_Levelup;

class UIBlackSmith : public Component {
public:
    static inline Ref<UIBlackSmith> instance;

    bool isPlayDirection = false;

    void SetItemData(const Shared<ItemData>& /*item*/, int /*tab*/) { NotBuilt(); }
    void ClickTab(const std::string& /*name*/) { NotBuilt(); }

    Ref<UIBlackSmith_Levelup> uiLevelup;
    Ref<UIBlackSmith_Enchant> uiEnchant;
    Ref<UIBlackSmith_Compose> uiCompose;
    Ref<UIBlackSmith_Decomposition> uiDecomposition;
};

}  // namespace halcyra
