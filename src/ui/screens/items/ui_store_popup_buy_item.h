// The popup that buys one row of goods.
#pragma once

#include "base/log.h"
#include "data/tables/store_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIStore_PopupBuyItem : public Component {
public:
    void Open() { NotBuilt(); }
    void OpenItemInfo(Row<XML_Store_Goods> /*goods*/, bool /*isSet*/, int /*store_index*/) { NotBuilt(); }
    void ClickClose() { NotBuilt(); }
};

}  // namespace halcyra
