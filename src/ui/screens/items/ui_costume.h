// The wardrobe: the costumes that the player owns, and the ones on sale, which can be tried on.
#pragma once

#include <optional>

#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/dressing_screen.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/items/ui_store_item.h"

namespace halcyra {

class UIInventoryInfoPage;
class UIStore_PopupBuyItem;

class UICostume : public DressingScreen {
public:
    static inline Ref<UICostume> instance;

    static void Describe(Type<UICostume>& type);

    // --- Redrawing ---

    void RefreshItem(int64_t itemuid);
    void RefreshLock(int64_t itemUid);
    // A mail with that item has arrived.
    void RefreshMail(int itemindex);

    // --- Taps ---

    void clickTab(const std::string& name);
    void clickItemicon(Ref<UIInventoryItem> item);
    // Dresses the figure again in what the player wears.
    void ClickReBtn();
    void PreViewCostume(Row<TXGameTable::XML_Store_Goods> goodsData);
    void openShopItemInfo(Ref<UIStoreItem> item);

private:
    enum Tab : int { kOwnedTab, kStoreTab };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void SetIteminfo();
    void SetStoreItemList();
    // Puts `state` in the place of the price of all goods that hold the item.
    void MarkGoods(int itemIndex, const std::string& state);
    // The box of the stat lines stands at the height of the lines that the costume has.
    void ShowStats(const std::array<MainStat, 3>& stats);
    // Frames the goods row whose costume the figure tries on.
    void ShowTriedOn();
    // Frames the slot whose costume the detail page shows.
    void ShowPicked();
    // Fills the detail page, which ends under what it shows.
    void ShowPage(const Shared<ItemData>& item);

    Tabs tabs;
    int curTab = kOwnedTab;
    Ref<Grid> itemgrid;
    RowList<UIInventoryItem> itemiconList{UI_TYPE::INVENTORY_ITEM, itemgrid};
    Ref<Grid> storeGrid;
    RowList<UIStoreItem> storeitemList{UI_TYPE::STOREITEM, storeGrid};
    Ref<UIInventoryInfoPage> iteminfopage;
    Ref<UIStore_PopupBuyItem> storePopup;
    std::vector<Ref<Label>> statTextLabel;
    std::vector<Ref<Label>> statValueLabel;
    Ref<Widget> statBg;
    // The detail page stands in the fitting room beside the figure, which makes room for it while it is open.
    Ref<Widget> fitting;
    std::optional<bool> pageShown_;  // unset until the first frame lays the room out
    int64_t pickedUid_ = 0;          // of the costume on the detail page; 0 while it is closed, -1 to frame anew
    Row<TXGameTable::XML_Store_Goods> triedOn_;  // the goods on the figure; none while it wears its own look
};

}  // namespace halcyra
