#include "ui/screens/items/ui_store.h"

#include "base/numbers.h"
#include "data/tables/game_tables.h"
#include "data/tables/rows.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"
#include "ui/screens/items/ui_store_popup_costume.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;
using TXGameTable::XML_Store_Store;

constexpr int kMainStoreGoods = 0;
// What the main store sends with its purchases.
constexpr int kMainStoreIndex = 1;
constexpr int kSubTabTextBase = 1100;
constexpr int kSubTabTextStep = 100;

Row<XML_Store_Store> StoreAt(int position) {
    return RowAt(GetTable<XML_Store_Table>()->store, position);
}

void DrawRow(UIStoreItem& row, Row<XML_Store_Goods> goods) {
    row.SetData(goods, false);
}

}  // namespace

void OpenGoodsPopup(const UIStoreItem& row, const Ref<UIStore_PopupBuyItem>& single,
                    const Ref<UIStore_PopupBuyItem>& set, const Ref<UIStore_PopupCostume>& costume, int storeIndex) {
    if (!row.goods_data) return;
    if (!row.goods_data->costume_path.empty()) {
        if (costume) costume->OpenItemInfo(row.goods_data);
        return;
    }
    const Ref<UIStore_PopupBuyItem>& popup = row.isSetItem ? set : single;
    popup->Open();
    popup->OpenItemInfo(row.goods_data, row.isSetItem, storeIndex);
}

// --- A tab window ---

HALCYRA_COMPONENT(UIStoreWindowBase);

void UIStoreWindowBase::Describe(Type<UIStoreWindowBase>& type) {
    type.Field("mainCategoryIndex", &UIStoreWindowBase::mainCategoryIndex);
    type.Field("categoryGrid", &UIStoreWindowBase::categoryGrid);
    type.Method("ChangeCategory", &UIStoreWindowBase::ChangeCategory);
}

void UIStoreWindowBase::AddGoodsData(Row<XML_Store_Goods> goods) {
    const auto held = std::ranges::find(GoodsList, goods->sub_category, &ShopGoods::sub_category);
    if (held != GoodsList.end()) return held->goodsList.push_back(goods);

    GoodsList.push_back({goods->sub_category, {goods}});
    const Ref<Node> tab = Instantiate(store->orginSubTab, categoryGrid->GetNode());
    tab->SetLocalTransform(kZero, kNoRotation, kOne);
    tab->SetName(std::to_string(goods->sub_category - 1));
    tab->SetActive(true);
    const int text = kSubTabTextBase + kSubTabTextStep * mainCategoryIndex + goods->sub_category;
    if (const Ref<Node> label = tab->Find("Label")) {
        if (const auto caption = label->Get<Label>()) caption->SetText(CommonUtil::GetSystemStr(text));
    }
    categoryArray.push_back(tab->Get<UITabBase>());
}

void UIStoreWindowBase::ChangeCategory(const std::string& name) {
    const int index = ParseNumber<int>(name).value_or(currCategroyIndex);
    if (index == currCategroyIndex) return;
    // The tabs are named by sub-category, which need not be their order.
    const auto flip = [&](int number) {
        const auto tab = std::ranges::find_if(categoryArray, [&](const Ref<UITabBase>& each) {
            return each->GetNode().Name() == std::to_string(number);
        });
        if (tab != categoryArray.end()) (*tab)->CheckTab();
    };
    flip(currCategroyIndex);
    currCategroyIndex = index;
    flip(index);
    SetList(index);
}

void UIStoreWindowBase::RefreshShopItem(int GoodsIndex) {
    if (const auto row = store->rows.Find(&UIStoreItem::GoodsIndex, GoodsIndex)) row->RefreshData();
}

void UIStoreWindowBase::OnRecvProductList(const std::map<int, std::string>& prices) {
    if (!IsCashWindow() || instance != this) return;
    store->rows.Clear();
    const auto first = StoreAt(0);
    for (const auto& [goodsIndex, price] : prices) {
        const auto goods = first ? FindRow(first->Goods(), &XML_Store_Goods::index, goodsIndex) : nullptr;
        if (!goods || goods->sub_category != subCategory) continue;
        const Ref<UIStoreItem> row = store->rows.Add();
        if (!row) break;
        row->SetData(goods, false);
        row->SetPriceText(price);
    }
    store->ShowEmpty(store->rows.empty());
    store->grid_list->RepositionAndRewind();
}

void UIStoreWindowBase::OnShow() {
    if (!store) return;
    instance = this;
    categoryGrid->Reposition();
    if (categoryArray.empty()) {
        store->rows.Clear();
        store->ShowEmpty(true);
        return;
    }
    for (const Ref<UITabBase>& tab : categoryArray) tab->NonActive();
    categoryArray.front()->Active();
    currCategroyIndex = 0;
    SetList(0);
}

void UIStoreWindowBase::OnHide() {
    if (instance == this) instance = nullptr;
    if (store) store->rows.Clear();
}

void UIStoreWindowBase::SetList(int index) {
    subCategory = index + 1;
    const auto goods = std::ranges::find(GoodsList, subCategory, &ShopGoods::sub_category);
    store->rows.Clear();
    store->ShowEmpty(false);
    if (IsCashWindow()) return RequestProducts();
    if (goods == GoodsList.end()) return;
    store->rows.Show(goods->goodsList, &DrawRow);
    store->grid_list->RepositionAndRewind();
}

// The answer may come at once or later; either way only a window that is still shown takes it.
void UIStoreWindowBase::RequestProducts() {
    Platform::instance->purchases->RequestProducts([self = Ref<UIStoreWindowBase>(this)](const auto& products) {
        if (!self) return;
        std::map<int, std::string> prices;
        for (const Purchases::Product& product : products) prices.emplace(product.goodsIndex, product.priceText);
        self->OnRecvProductList(prices);
    });
}

// --- The screen ---

HALCYRA_COMPONENT(UIStore);

void UIStore::Describe(Type<UIStore>& type) {
    type.Base<TouchEffects<>>();
    type.Field("ShopTabArray", &UIStore::ShopTabArray);
    type.Field("storeWindowArray", &UIStore::storeWindowArray);
    type.Field("grid_list", &UIStore::grid_list);
    type.Field("scrollView", &UIStore::scrollView);
    type.Field("orginSubTab", &UIStore::orginSubTab);
    type.Field("ui_buyitem", &UIStore::ui_buyitem);
    type.Field("ui_buySetitem", &UIStore::ui_buySetitem);
    type.Field("ui_popupCostume", &UIStore::ui_popupCostume);
    type.Field("DetailAgreementObj", &UIStore::DetailAgreementObj);
    type.Field("emptyLabel", &UIStore::emptyLabel);
    type.Method("ChangeTab", &UIStore::ChangeTab);
    type.Method("ChangeCategory", &UIStore::ChangeCategory);
    type.Method("BtnEffectTab", &UIStore::BtnEffectTab);
    type.Method("SwitchDetailAgreement", &UIStore::SwitchDetailAgreement);
    type.Method("SelectTab", &UIStore::SelectTab);
    type.Method("ClearList", &UIStore::ClearList);
}

void UIStore::OnCreate() {
    instance = this;
    for (const Ref<UIStoreWindowBase>& window : storeWindowArray) window->store = this;
    if (const auto first = StoreAt(0)) {
        for (const XML_Store_Goods& goods : first->Goods()) {
            if (goods.store_type != kMainStoreGoods) continue;
            for (const Ref<UIStoreWindowBase>& window : storeWindowArray) {
                if (window->mainCategoryIndex + 1 == goods.main_category) window->AddGoodsData(&goods);
            }
        }
    }
    ui_buyitem->SetActive(false);
    ui_buySetitem->SetActive(false);
    ui_popupCostume->SetActive(false);
    DetailAgreementObj->SetActive(false);
    m_CurrentTab = 0;
    currTabInfo = CASH;
    halcyra::SelectTab(ShopTabArray, CASH);
}

// The event package's popup names its tab after asking for the store, so the store looks once it is made.
void UIStore::OnStart() {
    if (!isOpenEvent) return;
    isOpenEvent = false;
    ChangeTab(std::to_string(mainCategoryNum));
    if (UIStoreWindowBase::instance) UIStoreWindowBase::instance->ChangeCategory(std::to_string(SubCategoryNum));
}

void UIStore::ChangeTab(const std::string& tabName) {
    SwitchTab(ShopTabArray, currTabInfo, tabName);
}

void UIStore::ChangeCategory(const std::string& name) {
    if (UIStoreWindowBase::instance) UIStoreWindowBase::instance->ChangeCategory(name);
}

void UIStore::OpenItemInfo(Ref<UIStoreItem> item) {
    if (item) OpenGoodsPopup(*item, ui_buyitem, ui_buySetitem, ui_popupCostume, kMainStoreIndex);
}

void UIStore::BtnEffectTab(Ref<Node> obj) {
    PlayTabEffect(obj, {0, 32, 0}, {0.9f, 1, 1}, kOne);
}

void UIStore::SwitchDetailAgreement() {
    DetailAgreementObj->SetActive(!DetailAgreementObj->ActiveSelf());
}

// The flat list of all goods of the first store, for a template that lists them without windows.
void UIStore::SelectTab(Ref<Node> goBtn) {
    if (goBtn) m_CurrentTab = ParseNumber<int>(goBtn->Name()).value_or(m_CurrentTab);
    if (m_CurrentTab == DIA || m_CurrentTab == COIN || m_CurrentTab == MILEAGE) {
        if (const auto first = StoreAt(0)) m_store_index = first->index;
    } else if (m_CurrentTab == GOLD) {
        if (const auto second = StoreAt(1)) m_store_index = second->index;
    }
    std::vector<Row<XML_Store_Goods>> goods;
    if (const auto first = StoreAt(0)) {
        for (const XML_Store_Goods& each : first->Goods()) goods.emplace_back(&each);
    }
    rows.Show(goods, &DrawRow);
    grid_list->Reposition();
}

void UIStore::ShowEmpty(bool isEmpty) {
    emptyLabel->SetActive(isEmpty);
}

void UIStore::ClearList() {
    rows.Clear();
}

}  // namespace halcyra
