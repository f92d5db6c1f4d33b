/*
 * Sorts the goods of one main category into sub-category tabs and lists the chosen tab in the
 * store's grid. AddGoodsData builds the groups and tabs, and OnShow and ChangeCategory lead to
 * SetList, which fills the grid. An ordinary window lists its goods at once, while the cash window
 * asks the platform for products and lists them in OnRecvProductList. The shared instance marks
 * the window now shown, and late answers are checked against it.
 */
#include "ui/screens/items/ui_store_window_base.h"

#include "base/numbers.h"
#include "data/tables/game_tables.h"
#include "data/tables/rows.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/ui/grid.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

// The text of a tab is 1100 + 100 * main category + sub-category, so main category 2 with
// sub-category 3 reads text 1303.
constexpr int kSubTabTextBase = 1100;
constexpr int kSubTabTextStep = 100;

Row<TXGameTable::XML_Store_Store> StoreAt(int position) {
    return RowAt(GetTable<XML_Store_Table>()->store, position);
}

}  // namespace

HALCYRA_COMPONENT(UIStoreWindowBase);

void UIStoreWindowBase::Describe(Type<UIStoreWindowBase>& type) {
    type.Field("mainCategoryIndex", &UIStoreWindowBase::mainCategoryIndex);
    type.Field("categoryGrid", &UIStoreWindowBase::categoryGrid);
    type.Method("ChangeCategory", &UIStoreWindowBase::ChangeCategory);
}

// Needs a goods row that is not null, and store, categoryGrid and mainCategoryIndex already set,
// since the first goods of a sub-category make its tab.
void UIStoreWindowBase::AddGoodsData(Row<XML_Store_Goods> goods) {
    const auto held = std::ranges::find(GoodsList, goods->sub_category, &ShopGoods::sub_category);
    if (held != GoodsList.end()) return held->goodsList.push_back(goods);

    GoodsList.push_back({goods->sub_category, {goods}});
    const int text = kSubTabTextBase + kSubTabTextStep * mainCategoryIndex + goods->sub_category;
    // Sub-categories count from 1 but tab numbers from 0: sub-category 3 becomes tab 2, and
    // SetList adds the 1 back.
    categoryArray.push_back(store->AddSubTab(*categoryGrid, goods->sub_category - 1, CommonUtil::GetSystemStr(text)));
}

void UIStoreWindowBase::ChangeCategory(const std::string& name) {
    // A name that is not a number falls back to the current tab and so changes nothing.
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
    store->RefreshGoods(GoodsIndex);
}

void UIStoreWindowBase::OnRecvProductList(const std::map<int, std::string>& prices) {
    if (!IsCashWindow() || instance != this) return;
    const auto first = StoreAt(0);
    std::vector<std::pair<Row<XML_Store_Goods>, std::string>> products;
    for (const auto& [goodsIndex, price] : prices) {
        const auto goods = first ? FindRow(first->Goods(), &XML_Store_Goods::index, goodsIndex) : nullptr;
        // The request covers every sub-category of the window, so the answer is cut down to the
        // tab open when it arrives, even if the player has switched since asking.
        if (goods && goods->sub_category == subCategory) products.emplace_back(goods, price);
    }
    store->ShowProducts(products);
}

void UIStoreWindowBase::OnShow() {
    if (!store) return;
    // Must be set before SetList: the platform may answer at once, and OnRecvProductList drops an
    // answer for a window that is not the instance.
    instance = this;
    categoryGrid->Reposition();
    if (categoryArray.empty()) {
        store->ClearList();
        store->ShowEmpty(true);
        return;
    }
    SelectTab(categoryArray, 0);
    currCategroyIndex = 0;
    SetList(0);
}

void UIStoreWindowBase::OnHide() {
    // If another window has already taken over the instance, it keeps it.
    if (instance == this) instance = nullptr;
    if (store) store->ClearList();
}

void UIStoreWindowBase::SetList(int index) {
    // Set before the request, because the answer is filtered by it.
    subCategory = index + 1;
    const auto goods = std::ranges::find(GoodsList, subCategory, &ShopGoods::sub_category);
    store->ClearList();
    store->ShowEmpty(false);
    // The grid stays empty until the platform answers.
    if (IsCashWindow()) return RequestProducts();
    if (goods != GoodsList.end()) store->ShowGoods(goods->goodsList);
}

// The answer may come at once or later; either way only a window that is still shown takes it.
void UIStoreWindowBase::RequestProducts() {
    std::vector<Purchases::Listing> wanted;
    for (const ShopGoods& each : GoodsList) {
        for (const auto& goods : each.goodsList) wanted.push_back(CashListing(*goods));
    }
    // The Ref lets the callback notice that the window was destroyed in the meantime, which a
    // plain this could not.
    Platform::instance->purchases->RequestProducts(wanted, [self = Ref<UIStoreWindowBase>(this)](const auto& products) {
        if (!self) return;
        std::map<int, std::string> prices;
        // If an index comes twice, emplace keeps the first price.
        for (const Purchases::Product& product : products) prices.emplace(product.goodsIndex, product.priceText);
        self->OnRecvProductList(prices);
    });
}

}  // namespace halcyra
