/*
 * Sorts the first store's goods into the tab windows when the screen is made, then draws whatever
 * list it is given into one shared grid of rows. ShowGoods and ShowProducts fill that grid for the
 * tab windows, and SelectTab does so for a template without windows. A tapped row comes back
 * through OpenItemInfo, where OpenGoodsPopup picks the popup from the row's own state. The static
 * event fields are set before the screen exists, and OnStart uses them once to open a particular
 * tab and category.
 */
#include "ui/screens/items/ui_store.h"

#include "base/numbers.h"
#include "data/tables/game_tables.h"
#include "data/tables/rows.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"
#include "ui/screens/items/ui_store_popup_costume.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;
using TXGameTable::XML_Store_Store;

// The `store_type` that OnCreate lets into the tab windows; SelectTab lists the goods without
// asking for it.
constexpr int kMainStoreGoods = 0;
// What the main store sends with its purchases.
constexpr int kMainStoreIndex = 1;

// Takes a place in the table, counted from 0, and not a store's own `index`; callers test the row
// before they use it.
Row<XML_Store_Store> StoreAt(int position) {
    return RowAt(GetTable<XML_Store_Table>()->store, position);
}

// The `false` keeps the costume button hidden on the rows of this screen.
void DrawRow(UIStoreItem& row, Row<XML_Store_Goods> goods) {
    row.SetData(goods, false);
}

}  // namespace

// Costumes are picked out first, by their path, so a costume never reaches the buy popups even if
// it is sold as a set. `costume` may be null, and then a tap on a costume opens nothing; `single`
// and `set` are used unchecked and must be there for the goods that need them.
void OpenGoodsPopup(const UIStoreItem& row, const Ref<UIStore_PopupBuyItem>& single,
                    const Ref<UIStore_PopupBuyItem>& set, const Ref<UIStore_PopupCostume>& costume, int storeIndex) {
    if (!row.goods_data) return;
    if (!row.goods_data->costume_path.empty()) {
        if (costume) costume->OpenItemInfo(row.goods_data);
        return;
    }
    // `isSetItem` was worked out by the row's SetData, so the row must have been filled before it
    // comes here.
    const Ref<UIStore_PopupBuyItem>& popup = row.isSetItem ? set : single;
    popup->Open();
    popup->OpenItemInfo(row.goods_data, row.isSetItem, storeIndex);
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
    // The windows draw through this screen, so they get their way back to it before they are
    // handed any goods.
    for (const Ref<UIStoreWindowBase>& window : storeWindowArray) window->store = this;
    if (const auto first = StoreAt(0)) {
        for (const XML_Store_Goods& goods : first->Goods()) {
            if (goods.store_type != kMainStoreGoods) continue;
            for (const Ref<UIStoreWindowBase>& window : storeWindowArray) {
                // Windows count from 0 and the goods' categories from 1: goods of `main_category`
                // 3 go to the window whose `mainCategoryIndex` is 2. Goods whose category matches
                // no window are left out.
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
    // The qualifier is needed: inside the class, plain `SelectTab` would find the member of that
    // name, which takes a node.
    halcyra::SelectTab(ShopTabArray, CASH);
}

// The event package's popup names its tab after asking for the store, so the store looks once it is made.
void UIStore::OnStart() {
    // The flag is static and outlives the screen, so it is cleared here; otherwise the next store
    // to open would jump to the same tab again.
    if (!isOpenEvent) return;
    isOpenEvent = false;
    // The main tab goes first, since the category is then asked of whichever window `instance`
    // names.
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
    // The tab's number is read from the node's name, so a node named "2" selects GOLD. A null
    // node, or a name that is not a number, keeps the current tab.
    if (goBtn) m_CurrentTab = ParseNumber<int>(goBtn->Name()).value_or(m_CurrentTab);
    // The tab decides only `m_store_index`, and CASH leaves that as it was; the list below comes
    // from the first store in either case.
    if (m_CurrentTab == DIA || m_CurrentTab == COIN || m_CurrentTab == MILEAGE) {
        if (const auto first = StoreAt(0)) m_store_index = first->index;
    } else if (m_CurrentTab == GOLD) {
        if (const auto second = StoreAt(1)) m_store_index = second->index;
    }
    std::vector<Row<XML_Store_Goods>> goods;
    if (const auto first = StoreAt(0)) {
        // The address of each goods entry is kept beyond the loop, so `each` must stay a
        // reference; a copy would be gone after its pass.
        for (const XML_Store_Goods& each : first->Goods()) goods.emplace_back(&each);
    }
    rows.Show(goods, &DrawRow);
    grid_list->Reposition();
}

void UIStore::ClearList() {
    rows.Clear();
}

// --- What the tab windows show ---

void UIStore::ShowGoods(const std::vector<Row<XML_Store_Goods>>& goods) {
    // The empty note is left as it stands, unlike in ShowProducts.
    rows.Show(goods, &DrawRow);
    grid_list->RepositionAndRewind();
}

void UIStore::ShowProducts(const std::vector<std::pair<Row<XML_Store_Goods>, std::string>>& products) {
    rows.Show(products, [](UIStoreItem& row, const std::pair<Row<XML_Store_Goods>, std::string>& product) {
        row.SetData(product.first, false);
        // Has to follow SetData, which writes the table's price into the same label.
        row.SetPriceText(product.second);
    });
    ShowEmpty(rows.empty());
    grid_list->RepositionAndRewind();
}

void UIStore::RefreshGoods(int goodsIndex) {
    // Only the limits are drawn again, so a price text set by ShowProducts survives the refresh.
    if (const auto row = rows.Find(&UIStoreItem::GoodsIndex, goodsIndex)) row->RefreshData();
}

void UIStore::ShowEmpty(bool isEmpty) {
    emptyLabel->SetActive(isEmpty);
}

Ref<UITabBase> UIStore::AddSubTab(Grid& grid, int number, std::string_view caption) {
    const Ref<Node> tab = Instantiate(orginSubTab, grid.GetNode());
    CommonUtil::InitTransform(tab);
    // The number is kept as the node's name, the same text form in which ChangeCategory takes a
    // category.
    tab->SetName(std::to_string(number));
    tab->SetActive(true);
    // A template without a "Label" child still gives a working tab, only without its caption.
    if (const Ref<Node> label = tab->Find("Label")) {
        if (const auto text = label->Get<Label>()) text->SetText(caption);
    }
    return tab->Get<UITabBase>();
}

}  // namespace halcyra
