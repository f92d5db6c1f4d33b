#include "ui/screens/items/ui_inventory.h"

#include "app/halcyra_manager.h"
#include "data/util/item_kinds.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/screens/items/bag/auto_equip.h"
#include "ui/screens/items/bag/ui_inven_extend.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/bag/ui_inven_sort.h"
#include "ui/screens/items/bag/ui_inventory_bundle_sell_page.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/bag/ui_inventory_status.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kWornNotSoldText = 6302;
constexpr int kLockedText = 20085;
constexpr float kBundleDelaySeconds = 1.5f;
// The worn item's page, drawn, ends this far inside its frame's edge (its shadow's end).
constexpr float kPageArtInset = 5;
constexpr std::string_view kGuide = "inven";

bool IsListedInTab(const ItemData& item, int tab) {
    return item.maintype != INVEN_TAB_TYPE::COSTUME && static_cast<int>(BagTabOf(item)) == tab;
}

void DrawAsWorn(UIInventoryItem& slot, const Shared<ItemData>& item) {
    slot.SetItem(item);
    slot.SetEquip();
}

bool IsUp(const ItemPage& page) {
    return page.ActiveSelf() && page.data;
}

float FootOf(const ItemPage& page) {
    return page.GetNode().Get<Widget>()->WorldRect().min.y;
}

}  // namespace

HALCYRA_COMPONENT(UIInventory);

void UIInventory::Describe(Type<UIInventory>& type) {
    type.Base<DressingScreen>();
    type.Field("itemView", &UIInventory::itemView);
    type.Field("itemListGrid", &UIInventory::itemListGrid);
    type.Field("_itemTabArray", &UIInventory::_itemTabArray);
    type.Field("newIconArray", &UIInventory::newIconArray);
    type.Field("EquipSlots", &UIInventory::EquipSlots);
    type.Field("_uiPopupSort", &UIInventory::_uiPopupSort);
    type.Field("_uiPopupSell", &UIInventory::_uiPopupSell);
    type.Field("_uiPopupExtend", &UIInventory::_uiPopupExtend);
    type.Field("_uiBundleSellPage", &UIInventory::_uiBundleSellPage);
    type.Field("itemInfoPage", &UIInventory::itemInfoPage);
    type.Field("itemInfoSource", &UIInventory::itemInfoSource);
    type.Field("skill_info", &UIInventory::skill_info);
    type.Field("_uiStatus", &UIInventory::_uiStatus);
    type.Field("guardinRegisterResult", &UIInventory::guardinRegisterResult);
    type.Field("_goBottom", &UIInventory::_goBottom);
    type.Field("blockObj", &UIInventory::blockObj);
    type.Field("autoEquipLabel", &UIInventory::autoEquipLabel);
    type.Field("guardianDecompositionPage", &UIInventory::guardianDecompositionPage);
    type.Field("equipmentPanel", &UIInventory::equipmentPanel);
    type.Field("alluseGuardianBtn", &UIInventory::alluseGuardianBtn);
    type.Field("sortBtn", &UIInventory::sortBtn);
    type.Field("infoObj", &UIInventory::infoObj);
    type.Method("ClickTab", &UIInventory::ClickTab);
    type.Method("ClickAutoEquip", &UIInventory::ClickAutoEquip);
    type.Method("VestedAutoEquip", &UIInventory::VestedAutoEquip);
    type.Method("ClickSort", &UIInventory::ClickSort);
    type.Method("OpenExtendPopup", &UIInventory::OpenExtendPopup);
    type.Method("OpenBundelSellPopup", &UIInventory::OpenBundelSellPopup);
    type.Method("AllUseGuairdnCard", &UIInventory::AllUseGuairdnCard);
    type.Method("OpenGuardianDecompositionPage", &UIInventory::OpenGuardianDecompositionPage);
    type.Method("CloseGuardianDecompositionPage", &UIInventory::CloseGuardianDecompositionPage);
    type.Method("BtnEffectTab", &UIInventory::BtnEffectTab);
    type.Method("ClickBackBtn", &UIInventory::ClickBackBtn);
    type.Method("OnClose", &UIInventory::OnClose);
}

// Its pages and popups are hidden in the template.
void UIInventory::OnStart() {
    if (!LocalPlayer()) return;
    for (const INVEN_TAB_TYPE tab : UIGameMenu::instance->invenNewIconList) newIconInfoSet(tab, true);
    SetCharacter();
    refreshcoustumeicon();
    FillEquipSlots();
    SetUIInvenItemList();
    guardinRegisterResult->Close();
    infoObj->SetActive(HalcyraManager::LoadGuide(kGuide) == 0);
}

void UIInventory::OnDestroy() {
    if (LocalPlayer()) HalcyraManager::SaveGuide(kGuide);
}

// --- Redrawing ---

// The detail page stands in the stat sheet's place, ending under what it shows: nothing of the sheet shows beneath, nor
// beneath the card decomposition page.
void UIInventory::Update() {
    DressingScreen::Update();
    _uiStatus->GetNode().SetActive(!itemInfoPage->ActiveSelf() && !guardianDecompositionPage->ActiveSelf());
    ShowPicked();
    // A page that closes leaves the other to end under its own lines, and the figure's slots whole.
    if (std::pair(IsUp(*itemInfoSource), IsUp(*itemInfoPage)) != pagesUp_) LayOutPages();
}

void UIInventory::ShowPicked() {
    const int64_t shown = itemInfoPage->ActiveSelf() && itemInfoPage->data ? itemInfoPage->data->itemUID : 0;
    if (shown == pickedUid_) return;
    pickedUid_ = shown;
    for (const Ref<UIInventoryItem>& slot : _uiitemList) slot->SetPicked(shown != 0 && slot->itemuid == shown);
}

void UIInventory::ChangeItemData(const Shared<ItemData>& data) {
    if (!data) return;
    if (const auto slot = _uiitemList.Find(&UIInventoryItem::itemuid, data->itemUID)) {
        slot->SetItem(data);
        slot->SetSelect(_uiBundleSellPage->IsChosen(data->itemUID));
    }
    for (const Ref<Node>& place : EquipSlots) {
        const auto slot = place->GetInTree<UIInventoryItem>();
        if (slot && slot->itemuid == data->itemUID) DrawAsWorn(*slot, data);
    }
}

void UIInventory::RemoveItemData(int64_t uid) {
    std::erase_if(CurrentItemList, [uid](const Shared<ItemData>& item) { return item->itemUID == uid; });
    _uiitemList.Remove(_uiitemList.Find(&UIInventoryItem::itemuid, uid));
    CloseUnlistedPage();
    itemListGrid->Reposition();
    UpdateUIInvenCount();
}

void UIInventory::RefreshLock(int64_t itemUid) {
    const Shared<ItemData> item = FindOwnedItem(itemUid);
    if (!item) return;
    ChangeItemData(item);
    if (itemInfoPage->IsShowing(itemUid)) ShowListedPage(item);
    if (itemInfoSource->IsShowing(itemUid)) ShowWornPage(item);
}

void UIInventory::RefrestUIEquip() {
    FillEquipSlots();
    SetUIInvenItemList();
    FollowListedPage();
    FollowWornPage();
    _uiStatus->UIUpdateBattlPoint();
}

// The stats that follow from a change of equipment arrive after it, and the battle point depends on them.
void UIInventory::UIUpdateStatus() {
    _uiStatus->UIUpdateStatus();
    _uiStatus->UIUpdateBattlPoint();
}

void UIInventory::newIconInfoSet(INVEN_TAB_TYPE type, bool check) {
    if (!check) std::erase(UIGameMenu::instance->invenNewIconList, type);
    const int tab = static_cast<int>(type);
    if (tab < DEF_TAB_COUNT && InRange(newIconArray, tab)) newIconArray[tab]->SetActive(check);
}

void UIInventory::CheckItemCategory() {
    CurrentItemList = LocalPlayer()->itemList.Values();
    std::erase_if(CurrentItemList, [&](const Shared<ItemData>& item) { return !IsListedInTab(*item, _tabStatusNum); });
    const bool listsCards = _tabStatusNum == kCardTab;
    autoEquipLabel->SetText(listsCards ? "일괄 분해" : "자동 장착");
    alluseGuardianBtn->SetActive(listsCards);
    sortBtn->SetActive(!listsCards);
}

void UIInventory::SetUIInvenItemList() {
    SelectTab(_itemTabArray, _tabStatusNum);
    newIconInfoSet(static_cast<INVEN_TAB_TYPE>(_tabStatusNum), false);
    CheckItemCategory();
    // An item may arrive while the player is choosing, and must not undo the choice.
    if (!_uiPopupSort->Shown()) _uiPopupSort->OptionLoad();
    _uiPopupSort->_CheckSortType();
    RefreshItemList();
    UpdateUIInvenCount();
}

void UIInventory::RefreshItemList() {
    _uiitemList.Show(CurrentItemList, [&](UIInventoryItem& slot, const Shared<ItemData>& item) {
        slot.SetItem(item);
        slot.SetSelect(_uiBundleSellPage->IsChosen(item->itemUID));
    });
    itemListGrid->RepositionAndRewind();
    CloseUnlistedPage();
    pickedUid_ = -1;
    ShowPicked();
}

// --- Taps ---

void UIInventory::ClickTab(Ref<Node> obj) {
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvClickItemTab);
    if (!SwitchTab(_itemTabArray, _tabStatusNum, obj->Name())) return;
    SetUIInvenItemList();
    _uiBundleSellPage->ClickClose();
    CloseGuardianDecompositionPage();
}

void UIInventory::ClickItem(Ref<UIInventoryItem> ui_item) {
    if (!BUNDLE_SELLMODE) {
        OpenItemInfo(ui_item->data);
    } else if (ui_item->data->IsWorn()) {
        CommonUtil::OpenWarningMsg(kWornNotSoldText);
    } else if (ui_item->data->IsLocked()) {
        CommonUtil::OpenWarningMsg(kLockedText);
    } else {
        _uiBundleSellPage->SelectItem(ui_item);
    }
}

void UIInventory::ClickAutoEquip() {
    if (_tabStatusNum == kCardTab) return OpenGuardianDecompositionPage();
    list_new = ChooseBestEquipment(*LocalPlayer());
    if (std::ranges::all_of(list_new, [](const Shared<ItemData>& item) { return IsBound(*item); })) {
        VestedAutoEquip();
    } else {
        AskToBind("VestedAutoEquip", GetNode());
    }
}

void UIInventory::VestedAutoEquip() {
    for (const auto& [item, wornSlot] : MovesToWear(std::exchange(list_new, {}))) SendEquip(*item, wornSlot);
}

void UIInventory::ClickSort() {
    _uiPopupSort->OnOpen();
}

void UIInventory::OpenExtendPopup() {
    _uiPopupExtend->OnOpen();
}

void UIInventory::OpenBundelSellPopup() {
    itemInfoPage->ClickClose();
    itemInfoSource->ClickClose();
    BUNDLE_SELLMODE = true;
    _uiBundleSellPage->OpenSell();
    SetBottom(false);
}

void UIInventory::AllUseGuairdnCard() {
    guardinRegisterResult->UseNewCards(CurrentItemList);
}

void UIInventory::BtnEffectTab(Ref<Node> obj) {
    const Ref<Node> effect = UIGameMenu::instance->FindUIEffect("UI_Tab_EFF");
    if (!effect) return;
    effect->Child(0)->SetLocalTransform({0, 45, 0}, kNoRotation, {0.35f, 1, 1});
    effect->Child(1)->SetLocalTransform({0, 9, 0}, kNoRotation, {0.5f, 1, 0.5f});
    PlayUIEffect(effect->Name(), obj);
}

void UIInventory::ClickBackBtn() {
    UIGameMenu::instance->Goto_BackMenu();
}

void UIInventory::OnClose() {
    UIGameMenu::instance->Close_Window();
}

// --- For its pages and popups ---

void UIInventory::OpenItemInfo(const Shared<ItemData>& data) {
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvOpenItemInfo);
    itemInfoPage->SetInfo(data);
    LayOutPages();
}

void UIInventory::OpenItemInfoSource(Ref<UIInventoryItem> ui_item) {
    itemInfoSource->SetActive(true);
    ShowWornPage(ui_item->data);
}

void UIInventory::CloseItemInfo() {
    itemInfoPage->ClickClose();
}

void UIInventory::OpenSellItemPopup(const Shared<ItemData>& data) {
    _uiPopupSell->Open(data);
}

void UIInventory::OpenGuardianResult(const GuardianData& data) {
    guardinRegisterResult->OpenResult(data);
}

void UIInventory::UIClearSelect() {
    for (const Ref<UIInventoryItem>& slot : _uiitemList) slot->ClearItem();
}

void UIInventory::StartBundleDelay() {
    StopRoutine(currRoutine);
    currRoutine = StartRoutine(BlockInputBriefly());
}

// --- Steps ---

void UIInventory::FillEquipSlots() {
    for (const Ref<Node>& place : EquipSlots) place->DestroyChildrenNow();
    for (const auto& [uid, item] : LocalPlayer()->itemList) {
        if (!item->IsWorn() || !InRange(EquipSlots, item->slotNum - 1)) continue;
        const auto slot =
            UIObjectPool::instance->Open<UIInventoryItem>(UI_TYPE::INVENTORY_ITEM, EquipSlots[item->slotNum - 1]);
        if (slot) DrawAsWorn(*slot, item);
    }
}

void UIInventory::ShowListedPage(const Shared<ItemData>& item) {
    itemInfoPage->SetInfo(item);
    LayOutPages();
}

void UIInventory::ShowWornPage(const Shared<ItemData>& item) {
    itemInfoSource->SetInfo(item);
    LayOutPages();
}

// Each page ends under its own lines; side by side, the shorter one runs on to the other's foot, so that their rows of
// buttons stand level. The worn item's page stands over the figure's slots: one that its foot would cut, which would
// show as a sliver under it, is hidden while the page is up.
void UIInventory::LayOutPages() {
    pagesUp_ = {IsUp(*itemInfoSource), IsUp(*itemInfoPage)};
    const auto [isWornUp, isListedUp] = pagesUp_;
    if (isWornUp) itemInfoSource->FitToContent();
    if (isListedUp) itemInfoPage->FitToContent();
    if (isWornUp && isListedUp) {
        const float foot = std::min(FootOf(*itemInfoSource), FootOf(*itemInfoPage));
        itemInfoSource->FitToContent(foot);
        itemInfoPage->FitToContent(foot);
    }
    const std::optional<float> cut = isWornUp ? std::optional(FootOf(*itemInfoSource) + kPageArtInset) : std::nullopt;
    for (const Ref<Node>& place : EquipSlots) {
        const Ref<Node> slot = place->Parent();
        const Ref<Widget> art = slot ? slot->Get<Widget>() : nullptr;
        if (!art) continue;
        const Rect shown = art->WorldRect();
        slot->SetActive(!cut || shown.min.y >= *cut || shown.max.y <= *cut);
    }
}

// The page beside the list speaks of what is worn: an item taken off must not keep its 해제, which would now put it
// back on.
void UIInventory::FollowWornPage() {
    if (!itemInfoSource->ActiveSelf() || !itemInfoSource->data) return;
    const Shared<ItemData> item = FindOwnedItem(itemInfoSource->data->itemUID);
    if (item && item->IsWorn()) {
        ShowWornPage(item);
    } else {
        itemInfoSource->ClickClose();
    }
}

// The detail page's buttons follow where its item now is, whatever moved it: one put on meanwhile (by 자동 장착) must
// not keep 판매 and 장착, and one taken off must not keep 해제, which would now put it back on.
void UIInventory::FollowListedPage() {
    if (!itemInfoPage->ActiveSelf() || !itemInfoPage->data) return;
    if (const Shared<ItemData> item = FindOwnedItem(itemInfoPage->data->itemUID)) ShowListedPage(item);
}

// The detail page speaks of an item of the list: a tab that lists other items, or the item's leaving the bag, closes
// it, so that its buttons never act on an item that the grid no longer shows.
void UIInventory::CloseUnlistedPage() {
    if (!itemInfoPage->ActiveSelf() || !itemInfoPage->data) return;
    const int64_t shown = itemInfoPage->data->itemUID;
    if (std::ranges::none_of(CurrentItemList,
                             [shown](const Shared<ItemData>& item) { return item->itemUID == shown; })) {
        itemInfoPage->ClickClose();
    }
}

// The page stands in the place of the figure's panel and the stat sheet, and its frame lets a little of what lies
// beneath through: they, and the item pages over them, give way to it.
void UIInventory::ShowDecompositionPage(bool isShown) {
    if (isShown) {
        itemInfoPage->ClickClose();
        itemInfoSource->ClickClose();
    }
    characterPos->SetActive(!isShown);
    equipmentPanel->SetActive(!isShown);
    itemView->SetActive(!isShown);
    SetBottom(!isShown);
    guardianDecompositionPage->SetActive(isShown);
}

Routine UIInventory::BlockInputBriefly() {
    blockObj->SetActive(true);
    co_await Seconds(kBundleDelaySeconds);
    blockObj->SetActive(false);
}

}  // namespace halcyra
