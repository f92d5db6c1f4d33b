/*
 * Shows a list of pending items page by page with a fixed set of slots that is made once, in
 * `UIInit`. `HideObj` stores the slots that are not in use; `SetItemList` returns them all there,
 * then moves one into the grid for each item of the page. A click drops the page from the front of
 * the list and shows the next, or hides the popup, which destroys it.
 */
#include "ui/shell/ui_popup_receive.h"

#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "presentation/effects/effect_pool.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra {
namespace {

constexpr size_t kPageSize = 5;
constexpr const char* kSlotEffect = "Assets/Design/Fx/Prefabs/UI_Eff/Item_result.prefab";

}  // namespace

HALCYRA_COMPONENT(UIPopupReceive);

void UIPopupReceive::Describe(Type<UIPopupReceive>& type) {
    type.Base<TouchEffects<>>();
    type.Field("itemListGrid", &UIPopupReceive::itemListGrid);
    type.Field("HideObj", &UIPopupReceive::HideObj);
    type.Field("resultTweenScale", &UIPopupReceive::resultTweenScale);
    type.Method("UIInit", &UIPopupReceive::UIInit);
    type.Method("ClickOn", &UIPopupReceive::ClickOn);
}

void UIPopupReceive::UIInit() {
    const Ref<Node> effect = EffectPool::instance->LoadEffect(kSlotEffect);
    // One slot for each place on a page, so `SetItemList` cannot run out. Each gets its own copy
    // of the effect, if that could be loaded.
    for (size_t i = 0; i < kPageSize; ++i) {
        const Ref<Node> slot = UIObjectPool::instance->OpenUI(UI_TYPE::POPUPITEMICON, HideObj);
        if (effect) CommonUtil::InitTransform(Instantiate(effect, slot));
    }
    // The copy is initialised before it has any items, so the tween waits at scale zero until
    // `SetItemList` restarts it.
    resultTweenScale->SetEnabled(false);
    resultTweenScale->GetNode().SetLocalScale(kZero);
    UIGameMenu::PushPopup(GetNode());
}

// At once, so that a delivery in the same frame opens a new popup.
void UIPopupReceive::OnHide() {
    // When only a node above it is hidden, the popup's own flag is still on, and it survives with
    // its pending items.
    if (!ActiveSelf()) GetNode().DestroyNow();
}

void UIPopupReceive::AddItemData(const Shared<ItemData>& data) {
    if (data) itemList.push_back(data);
}

void UIPopupReceive::AddMoney(int itemindex, int itemCount) {
    if (!GetTable<XML_Item_Table>()->Find(itemindex)) return;
    itemList.push_back(MakeShared<ItemData>(itemindex));
    // `AddItemIndex` passes 0, for which the slot writes no number.
    itemList.back()->itemCount = itemCount;
}

void UIPopupReceive::AddItemIndexList(const std::vector<int>& indexes) {
    for (const int index : indexes) AddItemIndex(index);
}

void UIPopupReceive::SetItemList() {
    resultTweenScale->Restart();
    // All slots go back first, or a short last page would keep items of the page before.
    for (const Ref<Node>& slot : itemListGrid->GetNode().ChildList()) slot->SetParent(HideObj);
    for (size_t i = 0; i < std::min(itemList.size(), kPageSize); ++i) {
        // Takes the first slot still stored. Placing it in the grid below removes it from this
        // search, so the next round finds another.
        const auto slot = HideObj->GetInTree<UIPopupItemIcon>(Node::Search::All);
        slot->SetIcon(itemList[i]);
        if (slot->nameLabel) slot->nameLabel->SetActive(true);
        CommonUtil::PlaceUnder(slot->GetNode(), itemListGrid->GetNode());
    }
    itemListGrid->Reposition();
    SetActive(true);
}

void UIPopupReceive::ClickOn() {
    // Twelve items leave 7, then 2, and the third click closes. With exactly five left the click
    // closes too, rather than showing an empty page.
    if (itemList.size() <= kPageSize) {
        SetActive(false);
        return;
    }
    itemList.erase(itemList.begin(), itemList.begin() + kPageSize);
    SetItemList();
}

}  // namespace halcyra
