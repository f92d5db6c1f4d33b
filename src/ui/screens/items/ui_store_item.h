// One row of goods in a shop.
#pragma once

#include "base/log.h"
#include "data/tables/store_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIStoreItem : public Component {
public:
    void SetData(Row<XML_Store_Goods> /*goods*/, bool /*isCosutmeShop*/) { NotBuilt(); }
    void SetPossession(const std::string& /*text*/) { NotBuilt(); }

    Row<XML_Store_Goods> goods_data;
};

}  // namespace halcyra
