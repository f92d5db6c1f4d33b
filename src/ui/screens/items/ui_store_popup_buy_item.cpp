/*
 * Shows one row of goods and buys it. OpenItemInfo fills the popup and keeps the row and the store
 * index, which ClickBuyItem reads later. From there a purchase goes one of two ways. Cash goods go
 * to the platform's store, and the game server is told only after payment; other goods pass the
 * grade check and then SendGoodsPurchase, which sends the request to the game server.
 * SendGoodsPurchase and CashListing stand outside the class because the costume popup and the
 * store's cash window use them too.
 */
#include "ui/screens/items/ui_store_popup_buy_item.h"

#include "app/resources/resource_manager.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/scene/layers.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/screens/common/purse.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;
using TXGameTable::XML_Store_Item;

// The store_type of goods that ClickBuyItem sells only to a player whose G_Rank is GR_MASTER.
// Other players get no message.
constexpr int kMasterOnlyGoods = 2;
constexpr int kPkGradeText = 20041;
constexpr int kSalesText = 12;
constexpr float kSalesSeconds = 2.5f;
// The payment_type that sends a purchase to the platform's store instead of straight to the game
// server.
constexpr std::string_view kCash = "payt_cash";
// "Not yet available": what the player is told where this platform lacks a service.
constexpr int kNotSoldHereText = 6101;
constexpr std::string_view kMileage = "isc_mileage";
// Goods of these items are bought without the sales word.
constexpr int kQuietItems[] = {11560, 11561, 11562};

// One listed item is enough: goods that hold 11561 and two other items are quiet as a whole. Goods
// without items are not quiet.
bool IsQuiet(const XML_Store_Goods& goods) {
    for (const XML_Store_Item& item : goods.Items()) {
        if (std::ranges::find(kQuietItems, item.item_index) != std::end(kQuietItems)) return true;
    }
    return false;
}

// The player's grade must be better, that is lower, than the goods ask.
bool RefusedByPkGrade(const XML_Store_Goods& goods) {
    // A cond_pkp_grade of 0 asks for no grade, and without a local player nothing is refused here.
    const Shared<PlayerData> player = LocalPlayer();
    if (goods.cond_pkp_grade == 0 || !player || goods.cond_pkp_grade < player->pkp_grade) return false;
    CommonUtil::OpenWarningMsg(kPkGradeText);
    return true;
}

// An empty system text turns off both the box and its sound.
void ShowSalesWord() {
    const std::string text = CommonUtil::GetSystemStr(kSalesText);
    if (text.empty()) return;
    UIMessageBox_NonBtn::Open(GoodsText(text), kSalesSeconds);
    PlayUISound("UI_Gacha_02");
}

// Asks the platform for this one product first, because Buy takes the product from the answer and
// not the goods row. The callbacks may run after ClickBuyItem has closed the popup, so they hold
// the goods index by value and touch neither the popup nor the row.
void BuyWithCash(const XML_Store_Goods& goods) {
    Purchases& purchases = *Platform::instance->purchases;
    purchases.RequestProducts({CashListing(goods)}, [&purchases, index = goods.index](const auto& products) {
        const auto product = FindRow(products, &Purchases::Product::goodsIndex, index);
        if (!product) return CommonUtil::OpenWarningMsg(kNotSoldHereText);
        purchases.Buy(*product, [](bool isPaid) {
            // A payment that the platform refused is told to the player.
            if (isPaid) return Network_Send::instance->C2G_Billing_Item();
            CommonUtil::OpenWarningMsg(kNotSoldHereText);
        });
    });
}

}  // namespace

// The index goes in with each listing because the answers are matched to the goods by it, here in
// BuyWithCash and in the store's cash window.
Purchases::Listing CashListing(const XML_Store_Goods& goods) {
    return {goods.index, goods.ProductID_Google, goods.price};
}

// Nothing is remembered or sent until the money and bag checks have passed. True means that the
// request went out, not that the server agreed to it.
bool SendGoodsPurchase(const XML_Store_Goods& goods, int storeIndex, bool alwaysShowsSalesWord) {
    if (RefuseWithoutMoney(goods.payment_type, goods.price)) return false;
    if (goods.random_box_index != 0) {
        const auto box = GetTable<XML_RandomBox_Table>()->Find(goods.random_box_index);
        // A box needs room for its draws and its fixed items: a random_box_get_count of 10 and a
        // fix_count of 1 ask for 11 places. A box index without a table row adds no fixed items.
        if (RefuseWithoutBagSpace(goods.random_box_get_count + (box ? box->fix_count : 0))) return false;
        if (UIGameMenu::instance) {
            // Set before the request goes out, so that both indices are in place by the time the
            // server answers.
            UIGameMenu::instance->randomBoxIndex = goods.random_box_index;
            UIGameMenu::instance->StoreRandomItemIndex = goods.index;
        }
    } else if (alwaysShowsSalesWord || !IsQuiet(goods)) {
        // Goods with a random box never get here, even when alwaysShowsSalesWord is true.
        ShowSalesWord();
    }
    Network_Send::instance->C2G_ITEMBUY_SHOP_Packet(0, storeIndex, goods.index, 1);
    return true;
}

HALCYRA_COMPONENT(UIStore_PopupBuyItem);

void UIStore_PopupBuyItem::Describe(Type<UIStore_PopupBuyItem>& type) {
    type.Base<UIPopupBase>();
    type.Field("spr_item_icon", &UIStore_PopupBuyItem::spr_item_icon);
    type.Field("label_Name", &UIStore_PopupBuyItem::label_Name);
    type.Field("label_Desc", &UIStore_PopupBuyItem::label_Desc);
    type.Field("priceLabel", &UIStore_PopupBuyItem::priceLabel);
    type.Field("priceIconSpr", &UIStore_PopupBuyItem::priceIconSpr);
    type.Field("pkLimitObj", &UIStore_PopupBuyItem::pkLimitObj);
    type.Field("warningLabel", &UIStore_PopupBuyItem::warningLabel);
    type.Field("gameMoneywarningLabel", &UIStore_PopupBuyItem::gameMoneywarningLabel);
    type.Field("mileageLabel", &UIStore_PopupBuyItem::mileageLabel);
    type.Field("uiBtnItemBuy", &UIStore_PopupBuyItem::uiBtnItemBuy);
    type.Method("ClickBuyItem", &UIStore_PopupBuyItem::ClickBuyItem);
    type.Method("ClickClose", &UIStore_PopupBuyItem::ClickClose);
}

// Only shows the popup. Its contents come from OpenItemInfo, which in turn does not activate it,
// so a caller needs both.
void UIStore_PopupBuyItem::Open() {
    SetActive(true);
    RestartTweens(GetNode());
}

// Goods without a description leave no empty line under their name, which then stands level with the picture.
void UIStore_PopupBuyItem::OpenItemInfo(Row<XML_Store_Goods> goods, bool isSet, int store_index) {
    // ShowMileage only turns this label on, so without this line the amount of the goods shown
    // before would stay.
    mileageLabel->SetActive(false);
    m_goods = goods;
    m_store_index = store_index;
    ShowGoods(goods, isSet);
    // Tested after ShowGoods, since the contents of a set may have replaced the description. A set
    // of nothing but mileage writes no lines, so the label is hidden.
    label_Desc->SetActive(!label_Desc->Text().empty());
    if (const Ref<Widget> box = Get<Widget>()) box->Reflow();
}

void UIStore_PopupBuyItem::ShowGoods(Row<XML_Store_Goods> goods, bool isSet) {
    // A null row leaves the old texts in place, but m_goods is then null too and ClickBuyItem does
    // nothing.
    if (!goods) return;
    spr_item_icon->SetSprite(goods->icon);
    label_Name->SetText(GoodsText(goods->name));
    label_Desc->SetText(GoodsText(goods->desc));
    pkLimitObj->SetActive(goods->cond_pkp_grade != 0);
    if (goods->cond_pkp_grade != 0) {
        if (const auto mark = pkLimitObj->GetInTree<Sprite>(Node::Search::All)) {
            mark->SetSprite(PkGradeSprite(goods->cond_pkp_grade));
        }
    }
    priceIconSpr->SetSprite(CommonUtil::GetPriceIconName(goods->payment_type));
    priceLabel->SetText(PriceText(*goods));
    const bool isCash = goods->payment_type == kCash;
    warningLabel->SetActive(isCash);
    gameMoneywarningLabel->SetActive(!isCash);
    if (goods->Items().empty()) return;
    // The list of contents takes the place of the description written above.
    if (isSet) return ShowSetContents(*goods);

    for (const XML_Store_Item& item : goods->Items()) {
        const auto row = GetTable<XML_Item_Table>()->Find(item.item_index);
        // Stops at the first mileage item, so the amounts of several are not added up.
        if (row && row->sub_type == kMileage) return ShowMileage(item.num);
    }
}

// The popup stays open when a check refuses the purchase, so the player can still read the goods
// or cancel.
void UIStore_PopupBuyItem::ClickBuyItem() {
    if (!m_goods) return;
    const XML_Store_Goods& goods = *m_goods;
    const Shared<PlayerData> player = LocalPlayer();
    if (goods.store_type == kMasterOnlyGoods && (!player || player->G_Rank != GR_MASTER)) return;
    // Cash goods leave before the checks below, and the popup closes without waiting for the
    // platform's answer.
    if (goods.payment_type == kCash) {
        BuyWithCash(goods);
        return ClickClose();
    }
    if (RefusedByPkGrade(goods)) return;
    if (SendGoodsPurchase(goods, m_store_index, false)) ClickClose();
}

// Each item keeps its place in the list for its number, also when it writes no line.
void UIStore_PopupBuyItem::ShowSetContents(const XML_Store_Goods& goods) {
    std::string lines;
    int number = 0;
    for (const XML_Store_Item& item : goods.Items()) {
        // With mileage as the second of three items, the lines are numbered 1 and 3.
        ++number;
        const auto row = GetTable<XML_Item_Table>()->Find(item.item_index);
        if (!row) continue;
        if (row->sub_type == kMileage) {
            // Mileage goes to its own label, where a second mileage item would overwrite the
            // first.
            ShowMileage(item.num);
            continue;
        }
        // Items of ic_general and ic_money are listed without a grade, except isc_guardian_card,
        // which gets one whatever its main_type.
        const bool hasGrade =
            (row->main_type != "ic_general" && row->main_type != "ic_money") || row->sub_type == "isc_guardian_card";
        if (hasGrade) {
            lines += Format("{0}. {1}_{2}등급 {3}개\n", number, row->name, CommonUtil::GetItemGradeText(row->grade),
                            item.num);
        } else {
            lines += Format("{0}. {1}{2}개\n", number, row->name, item.num);
        }
    }
    label_Desc->SetText(lines);
}

void UIStore_PopupBuyItem::ShowMileage(int amount) {
    mileageLabel->SetActive(true);
    mileageLabel->SetText(CommonUtil::ConvertValueStringFormat(amount) + " 적립");
}

}  // namespace halcyra
