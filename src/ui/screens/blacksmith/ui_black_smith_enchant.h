// The blacksmith's enchant tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Enchant : public Component {
public:
    static inline Ref<UIBlackSmith_Enchant> instance;

    void SetUIRawsitemList() { NotBuilt(); }
    void ClickTabToInsideInven(int /*tab*/) { NotBuilt(); }
    void InsideItemEnchant(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    // The answer's particle lead-in, which then plays the open direction.
    void StartDelayPlay() { NotBuilt(); }
    void EnchantOK(uint8_t /*before*/, uint8_t /*enchantLevel*/) { NotBuilt(); }

    int tabStatusNum = 0;
    // The copy of the main item in its slot; null while none is chosen.
    Ref<UIBlackSmith_Item> m_uiSource;
};

}  // namespace halcyra
