// One buff of the castle buff store, with its price in guild red diamonds and its buy button.
#pragma once

#include "data/tables/store_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UICastleBuffStoreItem : public Component {
public:
    static void Describe(Type<UICastleBuffStoreItem>& type);

    void SetStoreInfo(Row<TXGameTable::XML_Store_Goods> info);
    void ClickBuyBtn();

    Ref<Label> nameLabel;
    Ref<Label> descLabel;
    Ref<Sprite> moneyiconSpr;
    Ref<Label> moneyValueLabel;
    Ref<Sprite> icon;
    Row<TXGameTable::XML_Store_Goods> curInfo;
};

}  // namespace halcyra
