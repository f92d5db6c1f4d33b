// The popup that buys a row of goods, single goods or a set, and the checks that every purchase of goods goes through.
#pragma once

#include "data/tables/store_table.h"
#include "engine/platform/services.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Sprite;
class Tween;

class UIStore_PopupBuyItem : public UIPopupBase {
public:
    static void Describe(Type<UIStore_PopupBuyItem>& type);

    void Open();
    // `store_index` goes with the purchase: the main store and the stores of guild and guardians sell as store 1.
    void OpenItemInfo(Row<TXGameTable::XML_Store_Goods> goods, bool isSet, int store_index);
    void ClickBuyItem();
    void ClickClose() { Hide(); }

    Row<TXGameTable::XML_Store_Goods> m_goods;
    int m_store_index = 0;

private:
    void ShowGoods(Row<TXGameTable::XML_Store_Goods> goods, bool isSet);
    void ShowSetContents(const TXGameTable::XML_Store_Goods& goods);
    void ShowMileage(int amount);

    Ref<Sprite> spr_item_icon;
    Ref<Label> label_Name;
    Ref<Label> label_Desc;
    Ref<Label> priceLabel;
    Ref<Sprite> priceIconSpr;
    Ref<Node> pkLimitObj;
    Ref<Node> warningLabel;
    Ref<Node> gameMoneywarningLabel;
    Ref<Label> mileageLabel;
    Ref<Node> uiBtnItemBuy;
};

// The checks and the request that every purchase of goods goes through once the player has said yes: the money, the
// bag space that a random box needs, and the sales word. False, with the reason shown, when the purchase must not go
// on.
bool SendGoodsPurchase(const TXGameTable::XML_Store_Goods& goods, int storeIndex, bool alwaysShowsSalesWord);
// What the platform's store is asked for about goods that are paid for with money.
Purchases::Listing CashListing(const TXGameTable::XML_Store_Goods& goods);

}  // namespace halcyra
