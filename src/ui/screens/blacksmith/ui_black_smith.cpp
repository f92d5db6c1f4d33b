/*
 * Runs the workshop screen: it keeps the tab panels by number, shows one at a time and offers it
 * the item handed over from the bag. `SetItemData` stores that item, and `ShowPanel` gives it to
 * the opened tab if the tab's rule in `kHandOvers` accepts it. `isPlayDirection` is shared with
 * the direction pages: while it is set, tab presses are ignored. It is cleared when a result is
 * delivered or when `GiveUpRequest` drops the request.
 */
#include "ui/screens/blacksmith/ui_black_smith.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/records/player_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/ui/widget.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_decomposition.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/blacksmith/ui_black_smith_sort.h"
#include "ui/screens/blacksmith/workshop_tab.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kLevelUpTab = 0;
constexpr int kVestedTab = 8;
constexpr int kPromotionLevel = 30;
constexpr int kHighestPromotedGrade = 5;
constexpr int kTranscendGrade = 6;
constexpr int kHighestTranscendLevel = 49;

// Whether a tab takes a handed-over item, by the tab's number.
using TakesItem = bool (*)(const ItemData& item);
// The position in the list is the tab's number, so the order must match the panels. A null entry
// means that the tab is never given a handed-over item.
constexpr TakesItem kHandOvers[UIBlackSmith::kTabCount] = {
    [](const ItemData& item) { return item.itemLevel < item.itemLevelMAX; },
    [](const ItemData& item) { return item.itemEnchat_Level < item.itemEnchantMax; },
    [](const ItemData& item) { return item.itemLevel >= kPromotionLevel && item.itemGrade <= kHighestPromotedGrade; },
    [](const ItemData& item) { return item.itemLevel >= kPromotionLevel && item.itemGrade <= kHighestPromotedGrade; },
    [](const ItemData&) { return true; },
    [](const ItemData& item) {
        // The piece must be at its own maximum, and that maximum must lie from 30 to 49. A grade 6
        // piece at 40 of 40 passes; one at 40 of 45 or at 50 of 50 does not.
        return item.itemLevel >= kPromotionLevel && item.itemLevel == item.itemLevelMAX &&
               item.itemGrade >= kTranscendGrade && item.itemLevel <= kHighestTranscendLevel;
    },
    [](const ItemData& item) { return item.Skill_Index != 0; },
    nullptr,
    [](const ItemData&) { return true; },
    nullptr,
};

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith);

void UIBlackSmith::Describe(Type<UIBlackSmith>& type) {
    type.Field("tabBtns", &UIBlackSmith::tabBtns);
    type.Field("HideObjRoot", &UIBlackSmith::HideObjRoot);
    type.Field("_uiSort", &UIBlackSmith::_uiSort);
    type.Field("uiLevelup", &UIBlackSmith::uiLevelup).Optional();
    type.Field("uiEnchant", &UIBlackSmith::uiEnchant).Optional();
    type.Field("uiCompose", &UIBlackSmith::uiCompose).Optional();
    type.Field("uiDecomposition", &UIBlackSmith::uiDecomposition).Optional();
    type.Field("uiInheriance", &UIBlackSmith::uiInheriance).Optional();
    type.Field("blackSmithSoundList", &UIBlackSmith::blackSmithSoundList);
    type.Method("UIInit", &UIBlackSmith::UIInit);
    type.Method("ClickTab", &UIBlackSmith::ClickTab);
    type.Method("ClickBack", &UIBlackSmith::ClickBack);
    type.Method("OnClose", &UIBlackSmith::OnClose);
    type.Method("BtnEffectTab", &UIBlackSmith::BtnEffectTab);
    type.Method("CloseSort", &UIBlackSmith::CloseSort);
}

void UIBlackSmith::UIInit() {
    for (const Ref<UIBlackSmithTab>& tab : GetNode().GetAllInTree<UIBlackSmithTab>(Node::Search::All)) {
        // Panels are filed by their own `tabNumber`, not by their place in the tree; a number out
        // of range is left out, and of two panels with the same number the later one stays.
        if (InRange(panels_, tab->tabNumber)) panels_[tab->tabNumber] = tab;
    }
    for (const Ref<UITabBase>& button : tabBtns) button->NonActive();
    // The buttons of tabs that this workshop lacks are hidden, and leave no gap.
    if (!tabBtns.empty()) {
        if (const Ref<Widget> column = tabBtns.front()->GetNode().Parent()->Get<Widget>()) column->Reflow();
    }
    // The level-up tab, or the first that this workshop has.
    const auto first = std::ranges::find_if(panels_, [](const Ref<UIBlackSmithTab>& tab) { return bool(tab); });
    // If only tabs 2 and 5 exist, this gives 2. With no tabs at all it gives 0, and `ShowPanel`
    // then returns at the empty place.
    _tabStatusNum =
        panels_[kLevelUpTab] || first == panels_.end() ? kLevelUpTab : static_cast<int>(first - panels_.begin());
    ShowPanel(_tabStatusNum);
    SelectTab(tabBtns, _tabStatusNum);
    for (const Ref<UIBlackSmithTab>& tab : panels_) {
        // Hidden tabs are set up too. This runs after `ShowPanel`, so the first tab is already
        // open and may already hold the handed-over item.
        if (tab) tab->UIInit();
    }
}

// A direction that still plays belongs to this workshop.
void UIBlackSmith::OnDestroy() {
    if (UIDirectionPageBase::instance) UIDirectionPageBase::instance->Close();
}

void UIBlackSmith::SetItemData(const Shared<ItemData>& data, int tab) {
    // A null item leaves an earlier hand-over in place.
    if (!data) return;
    _item = data;
    isInventoryToBlack = true;
    tabNum = tab;
}

// The stored record serves only for its id: each call fetches the current record from the bag, so
// a piece that an upgrade has replaced there is seen in its new state. If the piece or the player
// is gone, the hand-over is dropped for good, and later calls return null until `SetItemData` is
// called again.
Shared<ItemData> UIBlackSmith::item() {
    if (!_item) return nullptr;
    const Shared<PlayerData> player = LocalPlayer();
    _item = player ? player->itemList.Get(_item->itemUID) : nullptr;
    if (!_item) isInventoryToBlack = false;
    return _item;
}

void UIBlackSmith::ClickTab(const std::string& name) {
    if (isPlayDirection) return;
    const auto index = ParseNumber<int>(name);
    // Text that is not a number is ignored, and so is a press on the tab already open, which would
    // otherwise be closed and emptied.
    if (!index || *index == _tabStatusNum) return;
    // `CheckTab` is called on the button being left while `_tabStatusNum` still names it, and on
    // the new one after the number has changed.
    if (InRange(tabBtns, _tabStatusNum)) tabBtns[_tabStatusNum]->CheckTab();
    _tabStatusNum = *index;
    if (InRange(tabBtns, _tabStatusNum)) tabBtns[_tabStatusNum]->CheckTab();
    if (InRange(panels_, _tabStatusNum)) ShowPanel(_tabStatusNum);
}

// Returns null when no clip in the list bears the name, so callers must test the source before
// they stop it.
Ref<SoundSource> UIBlackSmith::PlayBlackSmithSound(std::string_view name) const {
    const auto clip =
        std::ranges::find_if(blackSmithSoundList, [name](const auto& known) { return known->IsNamed(name); });
    return clip != blackSmithSoundList.end() ? Audio::instance->PlayInterfaceSound(*clip) : nullptr;
}

Ref<UIBlackSmithTab> UIBlackSmith::ShownTab() const {
    const auto shown =
        std::ranges::find_if(panels_, [](const Ref<UIBlackSmithTab>& tab) { return tab && tab->Shown(); });
    return shown != panels_.end() ? *shown : nullptr;
}

void UIBlackSmith::ClickBack() {
    UIGameMenu::instance->Goto_BackMenu();
}

void UIBlackSmith::OnClose() {
    UIGameMenu::instance->CloseMenu(UI_TYPE::BLACKSMITH);
}

// The workshop's tabs are tall: the glow stands a little above the middle of the pressed one.
void UIBlackSmith::BtnEffectTab(Ref<Node> obj) {
    PlayTabEffect(obj, Vec3(0, 44, 0), Vec3(0.35f, 1, 1), Vec3(0.4f, 1, 0.4f));
    const Ref<Node> effect = obj ? UIGameMenu::instance->FindUIEffect("UI_Tab_EFF") : nullptr;
    // Child 1 exists only when the effect has at least two children, hence the count test.
    if (effect && effect->ChildCount() > 1) effect->Child(1)->SetLocalPosition(Vec3(0, 10, 0));
}

void UIBlackSmith::CloseSort() {
    _uiSort->ClickClose();
}

// A direction on show plays an answer that came: the warning is not this request's.
void UIBlackSmith::GiveUpRequest() {
    if (!isPlayDirection || (UIDirectionPageBase::instance && UIDirectionPageBase::instance->ActiveSelf())) return;
    const Ref<UIBlackSmithTab> tab = ShownTab();
    // The shown tab may refuse by returning false, and the lock then stays. With no tab shown
    // there is nobody to ask, and the lock is released.
    if (tab && !tab->GiveUpRequest()) return;
    isPlayDirection = false;
}

// The tab opens empty, then takes the handed-over item when its rule holds; the item is looked up again each time.
void UIBlackSmith::ShowPanel(int tab) {
    // `tab` indexes both `panels_` and `kHandOvers` unchecked, so callers must pass a number in
    // range. The other tabs are closed even when this one has no panel.
    for (const Ref<UIBlackSmithTab>& other : panels_) {
        if (other && other != panels_[tab]) other->OnClose();
    }
    const Ref<UIBlackSmithTab> panel = panels_[tab];
    if (!panel) return;
    panel->Open();
    const TakesItem takes = kHandOvers[tab];
    // `item()` is tested before the rule runs, because the rule needs a record to read. Nothing
    // here clears the hand-over, so the same piece is offered again to the next tab the player
    // opens, as long as the bag still holds it.
    if (!takes || !item() || !isInventoryToBlack || !takes(*item())) return;
    // The inner bag tab is chosen before the item goes in; the tab numbered `kVestedTab` takes the
    // item without that step.
    if (tab != kVestedTab) panel->ClickTabToInsideInven(tabNum);
    panel->InsideItem(item());
}

}  // namespace halcyra
