// The guardian book.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIGuardianInfoPage;
class UIInvenSellItem;

class UIGuardianBookManager : public Component {
public:
    static inline Ref<UIGuardianBookManager> instance;

    void OpenItemInfo(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    void CloseItemInfo() { NotBuilt(); }

    Ref<UIGuardianInfoPage> guardianinfoPage;
    Ref<UIInvenSellItem> itemSellPopup;
};

}  // namespace halcyra
