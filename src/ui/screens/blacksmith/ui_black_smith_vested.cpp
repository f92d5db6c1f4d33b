/*
 * Runs the workshop tab that trades scrolls and gold for releasing a bound item. The main item
 * sits in a slot as m_uiSource, and its presence decides how ClickRow reads a tap. Picked stacks
 * gather as copies in temp_list_scroll until they cover the need, and _CheckScrollCount turns them
 * into list_scroll, the exact counts that the request carries. Release_SrcItem undoes all of this,
 * and Open calls it, so both opening the tab and closing a result start from an empty choice.
 */
#include "ui/screens/blacksmith/ui_black_smith_vested.h"

#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/item_kinds.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/items/ui_item_icon.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_enchant_infoData;

constexpr int kEnoughPickedText = 20162;
constexpr int kTooFewScrollsText = 20163;
constexpr int kTooLittleGoldText = 5004;
constexpr std::string_view kScroll = "isc_release_vested_scroll";

// Serves both as the filter for the material list and as the test by which ClickRow tells a scroll
// from other items.
bool IsScroll(const ItemData& item) {
    return item.maintype == INVEN_TAB_TYPE::GENERAL && item.sub_type == kScroll;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Vested);

void UIBlackSmith_Vested::Describe(Type<UIBlackSmith_Vested>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goDesc", &UIBlackSmith_Vested::goDesc);
    type.Field("goNextInfo", &UIBlackSmith_Vested::goNextInfo);
    type.Field("tr_src", &UIBlackSmith_Vested::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Vested::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Vested::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Vested::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Vested::btn_RemoveRaws);
    type.Field("label_scroll_count", &UIBlackSmith_Vested::label_scroll_count);
    type.Field("label_need_cost", &UIBlackSmith_Vested::label_need_cost);
    type.Field("resultWindow", &UIBlackSmith_Vested::resultWindow);
    type.Field("resulticon", &UIBlackSmith_Vested::resulticon);
    type.Field("resultitemName", &UIBlackSmith_Vested::resultitemName);
    type.Method("Release_SrcItem", &UIBlackSmith_Vested::Release_SrcItem);
    // Registered as Release_RawItem although the method is RemoveResourceItem; renaming either
    // side has to keep this pair together.
    type.Method("Release_RawItem", &UIBlackSmith_Vested::RemoveResourceItem);
    type.Method("VestedRelease_Request", &UIBlackSmith_Vested::VestedRelease_Request);
    type.Method("CloseResult", &UIBlackSmith_Vested::CloseResult);
}

void UIBlackSmith_Vested::Open() {
    UIBlackSmithTab::Open();
    goDesc->SetActive(true);
    goNextInfo->SetActive(false);
    // Drops what an earlier visit left picked and rebuilds the source list.
    Release_SrcItem();
    resultWindow->SetActive(false);
}

// With a main item chosen, anything but a scroll (its copy in the slot too) lets it go.
void UIBlackSmith_Vested::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!row->data) return;
    if (!m_uiSource) return AddSourceItem(row);
    if (!IsScroll(*row->data)) return Release_SrcItem();
    // A tap on any picked scroll lets go of all the picked stacks, not just the one tapped, since
    // RemoveResourceItem empties the whole list.
    if (row->m_IsUsed) return RemoveResourceItem();
    AddResourceItem(row);
}

void UIBlackSmith_Vested::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    // The slot's own entry is kept, not the tapped row, and the request later takes the item from
    // its data.
    m_uiSource = PutInSlot(tr_src, row->data);
    // With nothing placed in the slot there is still no main item, so the next tap is again taken
    // as a choice of one.
    if (!m_uiSource) return;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(row->data->item_name);
    SetUIRawsitemList();
    // An item without enchantment is priced by the row for level 1; from level 1 upward the item's
    // own level is used.
    const int enchant = row->data->itemEnchat_Level == 0 ? 1 : row->data->itemEnchat_Level;
    const auto cost = FindRow(GetTable<XML_GameData_Table>()->ItemEnchants(),
                              &XML_GameData_item_enchant_infoData::enchant_level, enchant);
    // Without a price row the need stays at the 0 that Release_SrcItem left, and at 0
    // AddResourceItem accepts no stack.
    if (!cost) return;
    m_nNeedScrollCount = cost->cost_scroll_release_vested;
    nNeedCost = cost->cost_gold_release_vested;
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(nNeedCost));
    // A new main item starts with no picks, as the need may differ from that of the one before.
    temp_list_scroll.clear();
    list_scroll.clear();
}

// Stacks are taken until they reach the need; the one that crosses it is cut when the request is made.
void UIBlackSmith_Vested::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    // The total is tested before the stack is added, so the last pick may overshoot. With a need
    // of 10, stacks of 4, 4 and 9 are all accepted, as 8 is still short, and a fourth is refused.
    if (PickedTotal() >= m_nNeedScrollCount) return CommonUtil::OpenWarningMsg(kEnoughPickedText);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    temp_list_scroll.push_back(row->data->CreateCloneData());
    btn_RemoveRaws->SetActive(true);
    // Called after the copy has been added, because the label takes its name from the last picked
    // stack.
    ShowScrollCount();
    goNextInfo->SetActive(true);
    goDesc->SetActive(false);
}

// Clears the picks, the slot and the cut list together and shows the opening hint again; the main
// item stays chosen.
void UIBlackSmith_Vested::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    temp_list_scroll.clear();
    list_scroll.clear();
    label_scroll_count->SetText("해방의 주문서");
    goNextInfo->SetActive(false);
    goDesc->SetActive(true);
}

void UIBlackSmith_Vested::Release_SrcItem() {
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    RemoveResourceItem();
    label_src_name->SetText("메인");
    m_nNeedScrollCount = 0;
    // Cleared before the source list is rebuilt, because HasMainItem answers from this reference.
    m_uiSource = nullptr;
    goNextInfo->SetActive(false);
    goDesc->SetActive(true);
    SetUISourceitemList();
}

// Every press that passes the checks sends: the tab waits for nothing.
void UIBlackSmith_Vested::VestedRelease_Request() {
    // Passing this check also guarantees a main item and a filled list_scroll, which the send
    // below uses without testing them again.
    if (!_CheckScrollCount()) return;
    // A negative cost is raised to 0 first, as the cast would otherwise turn it into an enormous
    // price.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(nNeedCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    Network_Send::instance->C2G_Relase_Vested(*m_uiSource->data, list_scroll);
}

void UIBlackSmith_Vested::OpenResult(const Shared<ItemData>& data) {
    // Without a record there is nothing to show, so the window stays as it is.
    if (!data) return;
    resultWindow->SetActive(true);
    resulticon->SetItemData(data);
    resultitemName->SetText(data->item_name);
    RestartTweens(resultWindow);
}

void UIBlackSmith_Vested::CloseResult() {
    resultWindow->SetActive(false);
    Open();
}

bool UIBlackSmith_Vested::IsCandidate(const ItemData& item) const {
    // Beyond the tab's own item type, belts are left out and the item must be bound, since there
    // is otherwise nothing to release.
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT && IsBound(item);
}

bool UIBlackSmith_Vested::IsMaterial(const ItemData& item) const {
    return IsScroll(item);
}

bool UIBlackSmith_Vested::IsPicked(const ItemData& item) const {
    // The picks are copies, so a bag item is matched to them by UID; comparing pointers would not
    // find it.
    return FindRecord(temp_list_scroll, &ItemData::itemUID, item.itemUID) != nullptr;
}

// Smallest stacks first, the last cut so that the counts add up to the need; without a main item nothing is picked.
bool UIBlackSmith_Vested::_CheckScrollCount() {
    // Emptied on each call, so that a second press builds the list anew and a failed check leaves
    // nothing to send.
    list_scroll.clear();
    if (m_uiSource && !temp_list_scroll.empty()) {
        // Picks of 9, 4 and 4 against a need of 10 are taken as 4, 4 and 2. An empty result means
        // that the need was not met, and control falls through to the warning.
        if (auto taken = AllocateStacks(temp_list_scroll, m_nNeedScrollCount, StackOrder::SmallestFirst)) {
            list_scroll = std::move(*taken);
            return true;
        }
    }
    CommonUtil::OpenWarningMsg(kTooFewScrollsText);
    return false;
}

void UIBlackSmith_Vested::ShowScrollCount() {
    // This also runs whenever the materials change, possibly with nothing picked, and back() on an
    // empty list would be undefined.
    if (temp_list_scroll.empty()) return;
    label_scroll_count->SetText(
        Counter(temp_list_scroll.back()->item_name + " ", HeldCount(temp_list_scroll), m_nNeedScrollCount));
}

// Sums the counts as they were when picked, while ShowScrollCount asks HeldCount for its number.
int UIBlackSmith_Vested::PickedTotal() const {
    int total = 0;
    for (const Shared<ItemData>& stack : temp_list_scroll) total += stack->itemCount;
    return total;
}

}  // namespace halcyra
