// The popup that buys a costume and shows it on a figure.
#pragma once

#include "data/tables/store_table.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Sprite;

// OpenItemInfo both fills and shows the popup, so no separate call is needed to open it.
class UIStore_PopupCostume : public UIPopupBase {
public:
    static void Describe(Type<UIStore_PopupCostume>& type);

    void OpenItemInfo(Row<TXGameTable::XML_Store_Goods> goodsData);
    void ClickOk();
    void ClickCancel() { Hide(); }
    // Has no effect, though it is registered by name like the other clicks.
    void ClickPad() {}

    Row<TXGameTable::XML_Store_Goods> m_goods;

private:
    void OnHide() override;
    void ShowModel(const std::string& path);

    Ref<Node> charPos;
    // The figure made by ShowModel, replaced only once another model has loaded.
    Ref<Node> CostumeModelObj;
    Ref<Sprite> itemIcon;
    Ref<Label> nameLabel;
    Ref<Label> descLabel;
    Ref<Sprite> moneyIcon;
    Ref<Label> moneyLabel;
};

}  // namespace halcyra
