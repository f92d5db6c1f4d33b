// The popup that describes any item: one from a chat link, a reward, or a row of the blacksmith's lists.
#pragma once

#include "ui/screens/items/pages/item_sheet.h"

namespace halcyra {

class UIBlackSmith_Item;
class Widget;

// The window manager makes one for each request. An item that the table lacks closes it at once.
class UIItemPopupInfo : public ItemSheet {
public:
    static void Describe(Type<UIItemPopupInfo>& type);

    void SetInfo(int index);
    void SetInfo(const Shared<ItemData>& itemData);
    void SetBlackSmithItemInfo(const Ref<UIBlackSmith_Item>& row);

    // Puts the item into the open trade, or the row into the blacksmith's open tab.
    void ClickTradeBtn();
    void ClickClose() { GetNode().Destroy(); }

private:
    void OnStart() override;
    void OnHide() override;

    void _SetUIItemSpec();
    // Ends the window under the lowest fact it shows, at its own inset; false when it fits already.
    bool FitFrame();
    void OfferInTrade() const;
    void HandToBlacksmith() const;

    Ref<Label> NonOpLabel;
    Ref<Node> tradeBtn;
    Ref<Widget> frame;
    Ref<UIBlackSmith_Item> blackSmithItemInfo;
};

}  // namespace halcyra
