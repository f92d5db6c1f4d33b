// The blacksmith's enchant tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;

class UIBlackSmith_Enchant : public Component {
public:
    static inline Ref<UIBlackSmith_Enchant> instance;

    void SetUIRawsitemList() { NotBuilt(); }
    void ClickTabToInsideInven(int /*tab*/) { NotBuilt(); }
    void InsideItemEnchant(const Shared<ItemData>& /*item*/) { NotBuilt(); }

    int tabStatusNum = 0;
};

}  // namespace halcyra
