/*
 * Shows a costume on a figure beside its name and price, and buys it. OpenItemInfo activates the
 * popup, keeps the row for ClickOk and has ShowModel put the figure under charPos. ClickOk hands
 * the row to SendGoodsPurchase, and hiding the popup destroys the figure.
 */
#include "ui/screens/items/ui_store_popup_costume.h"

#include "app/resources/resource_manager.h"
#include "data/util/display_names.h"
#include "engine/scene/layers.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

constexpr int kMainStore = 1;

}  // namespace

HALCYRA_COMPONENT(UIStore_PopupCostume);

void UIStore_PopupCostume::Describe(Type<UIStore_PopupCostume>& type) {
    // CostumeModelObj is not registered below, because ShowModel makes it at run time.
    type.Base<UIPopupBase>();
    type.Field("charPos", &UIStore_PopupCostume::charPos);
    type.Field("itemIcon", &UIStore_PopupCostume::itemIcon);
    type.Field("nameLabel", &UIStore_PopupCostume::nameLabel);
    type.Field("descLabel", &UIStore_PopupCostume::descLabel);
    type.Field("moneyIcon", &UIStore_PopupCostume::moneyIcon);
    type.Field("moneyLabel", &UIStore_PopupCostume::moneyLabel);
    type.Method("ClickOk", &UIStore_PopupCostume::ClickOk);
    type.Method("ClickCancel", &UIStore_PopupCostume::ClickCancel);
    type.Method("ClickPad", &UIStore_PopupCostume::ClickPad);
}

void UIStore_PopupCostume::OpenItemInfo(Row<XML_Store_Goods> goodsData) {
    SetActive(true);
    m_goods = goodsData;
    // With a null row the popup is open but keeps its old contents, and ClickOk does nothing.
    if (!goodsData) return;
    itemIcon->SetSprite(goodsData->icon);
    nameLabel->SetText(GoodsText(goodsData->name));
    descLabel->SetText(GoodsText(goodsData->desc));
    moneyIcon->SetSprite(CommonUtil::GetPriceIconName(goodsData->payment_type));
    moneyLabel->SetText(PriceText(*goodsData, false));
    ShowModel(goodsData->costume_path);
}

void UIStore_PopupCostume::ClickOk() {
    // Passing true shows the sales word for quiet items too. A refused purchase leaves the popup
    // open.
    if (m_goods && SendGoodsPurchase(*m_goods, kMainStore, true)) Hide();
}

void UIStore_PopupCostume::OnHide() {
    UIPopupBase::OnHide();
    // The figure goes only when the popup itself was switched off. If it is hidden along with a
    // parent, it is still active itself and keeps the figure for when the parent returns.
    if (!ActiveSelf() && CostumeModelObj) CostumeModelObj->DestroyNow();
}

// A model that does not load leaves the one shown before.
void UIStore_PopupCostume::ShowModel(const std::string& path) {
    const Ref<Node> model = ResourceManager::instance->Load(path);
    if (!model) return;
    if (CostumeModelObj) CostumeModelObj->DestroyNow();
    // Clears any turn left on the holder, so the next costume starts facing the same way.
    charPos->SetLocalRotation(kNoRotation);
    CostumeModelObj = Instantiate(model, charPos);
    CostumeModelObj->SetLocalTransform(kZero, kNoRotation, kOne);
    // Covers the whole tree, so the model's child nodes land in the layer as well.
    CostumeModelObj->SetLayerOfTree(Layer("UI_Char"));
}

}  // namespace halcyra
