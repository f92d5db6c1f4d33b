// The page of a worn item.
#pragma once

#include "ui/screens/items/pages/item_page.h"

namespace halcyra {

// The page of a worn item, which the bag opens beside the detail page of a listed one.
class UIItemInfoSource : public ItemPage {
public:
    void EquipItem() override;
    void OpenBlackSmith() override;
};

}  // namespace halcyra
