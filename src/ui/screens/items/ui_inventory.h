// The inventory screen.
#pragma once

#include "base/log.h"
#include "data/records/item_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIInventory : public Component {
public:
    static inline Ref<UIInventory> instance;

    // Redraws the status page.
    void UIUpdateStatus() { NotBuilt(); }

    void ChangeItemData(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    void RemoveItemData(int64_t /*uid*/) { NotBuilt(); }
    void RefrestUIEquip() { NotBuilt(); }
    void UpdateUIInvenCount(int /*nAddCount*/) { NotBuilt(); }
    void newIconInfoSet(INVEN_TAB_TYPE /*type*/, bool /*check*/) { NotBuilt(); }
    void RefreshLock(int64_t /*itemUid*/) { NotBuilt(); }
    void refreshcoustumeicon() { NotBuilt(); }
};

}  // namespace halcyra
