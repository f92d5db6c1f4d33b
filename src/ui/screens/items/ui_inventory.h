// The bag: the player's figure with what it wears, the stat sheet, and the owned items in five tabs.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/dressing_screen.h"
#include "ui/screens/items/ui_inventory_item.h"

namespace halcyra {

class GuardianData;
class ScrollView;
class UIInvenExtend;
class UIInvenSellItem;
class UIInvenSort;
class UIInventoryBundleSellPage;
class UIInventoryGuardianRegisterResult;
class UIInventoryInfoPage;
class UIInventorySignatureSkillInfo;
class UIInventory_Status;
class UIItemInfoSource;

// It only sends requests, and changes when the item answers call it.
class UIInventory : public DressingScreen {
public:
    static constexpr int DEF_TAB_COUNT = 5;
    // The last tab lists guardian cards; costumes are in the wardrobe.
    static constexpr int kGeneralTab = 3;
    static constexpr int kCardTab = 4;

    static inline Ref<UIInventory> instance;

    static void Describe(Type<UIInventory>& type);

    // --- Redrawing ---

    void ChangeItemData(const Shared<ItemData>& data);
    void RemoveItemData(int64_t uid);
    void RefreshLock(int64_t itemUid);
    // The equipment slots, the list and the battle point.
    void RefrestUIEquip();
    void UIUpdateStatus();
    void newIconInfoSet(INVEN_TAB_TYPE type, bool check);

    // Gathers the tab's items, unsorted.
    void CheckItemCategory();
    // Gathers, sorts and draws them.
    void SetUIInvenItemList();
    // Draws them as they are ordered now.
    void RefreshItemList();

    // --- Taps ---

    // The tab's node is named by its number.
    void ClickTab(Ref<Node> obj);
    void ClickItem(Ref<UIInventoryItem> ui_item);
    void ClickAutoEquip();
    void VestedAutoEquip();
    void ClickSort();
    void OpenExtendPopup();
    void OpenBundelSellPopup();
    void AllUseGuairdnCard();
    void OpenGuardianDecompositionPage() { ShowDecompositionPage(true); }
    void CloseGuardianDecompositionPage() { ShowDecompositionPage(false); }
    void BtnEffectTab(Ref<Node> obj);
    void ClickBackBtn();
    void OnClose();

    // --- For its pages and popups ---

    void OpenItemInfo(const Shared<ItemData>& data);
    void OpenItemInfoSource(Ref<UIInventoryItem> ui_item);
    void CloseItemInfo();
    void OpenSellItemPopup(const Shared<ItemData>& data);
    void OpenGuardianResult(const GuardianData& data);
    void SetBottom(bool bvalue) { _goBottom->SetActive(bvalue); }
    void UIClearSelect();
    // Blocks input while the answers to a bulk sale arrive.
    void StartBundleDelay();

    int _tabStatusNum = 0;
    bool BUNDLE_SELLMODE = false;
    ItemList CurrentItemList;
    Ref<Grid> itemListGrid;
    RowList<UIInventoryItem> _uiitemList{UI_TYPE::INVENTORY_ITEM, itemListGrid};
    Ref<UIInventoryInfoPage> itemInfoPage;
    Ref<UIItemInfoSource> itemInfoSource;
    Ref<UIInventoryGuardianRegisterResult> guardinRegisterResult;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void FillEquipSlots();
    void FollowListedPage();
    void FollowWornPage();
    void CloseUnlistedPage();
    void ShowListedPage(const Shared<ItemData>& item);
    void ShowWornPage(const Shared<ItemData>& item);
    void LayOutPages();
    // Frames the list's cell of the item whose detail page is open.
    void ShowPicked();
    void ShowDecompositionPage(bool isShown);
    Routine BlockInputBriefly();

    Ref<ScrollView> itemView;
    Tabs _itemTabArray;
    std::vector<Ref<Node>> newIconArray;
    // In the order of the worn slots' numbers, from 1.
    std::vector<Ref<Node>> EquipSlots;
    // Whether the worn item's page and the listed item's page were up when they were last laid out.
    std::pair<bool, bool> pagesUp_;
    Ref<UIInvenSort> _uiPopupSort;
    Ref<UIInvenSellItem> _uiPopupSell;
    Ref<UIInvenExtend> _uiPopupExtend;
    Ref<UIInventoryBundleSellPage> _uiBundleSellPage;
    Ref<UIInventorySignatureSkillInfo> skill_info;
    Ref<UIInventory_Status> _uiStatus;
    Ref<Node> _goBottom;
    Ref<Node> blockObj;
    Ref<Label> autoEquipLabel;
    Ref<Node> guardianDecompositionPage;
    // The frame of the figure and its worn slots.
    Ref<Node> equipmentPanel;
    Ref<Node> alluseGuardianBtn;
    Ref<Node> sortBtn;
    Ref<Node> infoObj;

    // What auto-equip chose, kept while the player is asked about binding.
    ItemList list_new;
    RoutineHandle currRoutine;
    int64_t pickedUid_ = 0;  // of the item on the detail page; 0 while it is closed, -1 to frame anew
};

}  // namespace halcyra
