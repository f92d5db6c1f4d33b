/*
 * Runs one workshop tab in which a main item and one material are picked from the rows and sent
 * off to raise the item's level cap. ClickRow steers by m_bIsTranscend: the first tap goes to
 * AddSourceItem, later ones to AddResourceItem or RemoveResourceItem. IsUpper splits the work in
 * two by the main item's transcend count, and the cost, the materials accepted, the rate shown and
 * the request sent all follow it. OnRequest_Transcend clears isRecv to lock the tab, TranscendOK
 * shows the outcome, and closing that result runs Open, which resets the choice and lifts the
 * lock.
 */
#include "ui/screens/blacksmith/ui_black_smith_transcend.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
constexpr int kNoUpperStoneText = 20139;
// The lowest grade that IsCandidate lets into the list of main items.
constexpr int kTranscendGrade = 6;
// The result shows the cap from this base, whatever the grade.
constexpr int kResultBaseLevel = 30;
constexpr std::string_view kStone = "isc_transcend_stone";
constexpr std::string_view kUpperStone = "isc_transcend_stone_upper";
// How far the level cap rises over the middle of its box when the upper stone takes the box's foot.
constexpr float kUpperStoneRaise = 20;

const GameDataInfo& Constants() {
    return HalcyraManager::instance->gameData;
}

// Counts up to the limit add transcend_level each and those past it add transcend_upper_level.
// With a limit of 5 and steps of 2 and 3, a count of 7 gives 30 + 2 * 5 + 3 * 2 = 46.
int ResultLevel(int count) {
    const int limit = Constants().transcend_limit_count;
    return kResultBaseLevel + Constants().transcend_level * std::min(count, limit) +
           Constants().transcend_upper_level * std::max(0, count - limit);
}

// Gathers the stacks of one sub type in the order of the player's item list; without a local
// player the list is empty, which callers treat as owning none.
ItemList Owned(std::string_view subType) {
    ItemList found;
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (item->sub_type == subType) found.push_back(item);
        }
    }
    return found;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Transcend);

void UIBlackSmith_Transcend::Describe(Type<UIBlackSmith_Transcend>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_Transcend::goWindow);
    type.Field("goDesc", &UIBlackSmith_Transcend::goDesc);
    type.Field("goDescNextInfo", &UIBlackSmith_Transcend::goDescNextInfo);
    type.Field("tr_src", &UIBlackSmith_Transcend::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Transcend::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Transcend::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Transcend::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Transcend::btn_RemoveRaws);
    type.Field("label_raws_count", &UIBlackSmith_Transcend::label_raws_count);
    type.Field("label_rate", &UIBlackSmith_Transcend::label_rate);
    type.Field("label_need_cost", &UIBlackSmith_Transcend::label_need_cost);
    type.Field("label_before_level", &UIBlackSmith_Transcend::label_before_level);
    type.Field("label_next_level", &UIBlackSmith_Transcend::label_next_level);
    type.Field("upperStoneIcon", &UIBlackSmith_Transcend::upperStoneIcon);
    type.Field("upperStoneCountLabel", &UIBlackSmith_Transcend::upperStoneCountLabel);
    type.Field("goResult", &UIBlackSmith_Transcend::goResult);
    type.Field("resultTweenScale", &UIBlackSmith_Transcend::resultTweenScale);
    type.Field("label_result_state", &UIBlackSmith_Transcend::label_result_state);
    type.Field("label_result_name", &UIBlackSmith_Transcend::label_result_name);
    type.Field("label_result_before_level", &UIBlackSmith_Transcend::label_result_before_level);
    type.Field("label_result_next_level", &UIBlackSmith_Transcend::label_result_next_level);
    type.Field("ResultItemIcon", &UIBlackSmith_Transcend::ResultItemIcon);
    type.Field("goEffect", &UIBlackSmith_Transcend::goEffect);
    type.Field("SuccessObj", &UIBlackSmith_Transcend::SuccessObj);
    type.Field("FailObj", &UIBlackSmith_Transcend::FailObj);
    type.Method("OnRequest_Transcend", &UIBlackSmith_Transcend::OnRequest_Transcend);
    type.Method("Release_SrcItem", &UIBlackSmith_Transcend::Release_SrcItem);
    // The registered name differs from the method: Release_RawItem runs RemoveResourceItem, so a
    // search for the registered name finds no method of that name in the class.
    type.Method("Release_RawItem", &UIBlackSmith_Transcend::RemoveResourceItem);
}

void UIBlackSmith_Transcend::UIInit() {
    // Hooked to the window's disabling rather than to one button, so that each way of hiding the
    // result brings the tab back through Open.
    goResult->DisableHandler.Add(this, [this] { OnCloseResult(); });
    // This is the rate shown for a copy used as material. It stays 0 when the item table has no
    // row for upperStoneIndex.
    if (const auto stone = GetTable<XML_Item_Table>()->Find(upperStoneIndex)) upperProb = stone->transcend_prob;
}

void UIBlackSmith_Transcend::Open() {
    UIBlackSmithTab::Open();
    // The ActiveSelf tests here and in OnCloseResult keep the two from calling each other without
    // end, since hiding the window leads through its handler back to Open.
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    goWindow->SetActive(true);
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    Release_SrcItem();
    // Open is where this tab allows requests again; OnRequest_Transcend refuses to send while the
    // flag is false.
    isRecv = true;
}

// The main item's own row and the copies in the slots do nothing; a picked material is let go.
void UIBlackSmith_Transcend::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!row->data) return;
    // Without a main item, the tapped row becomes it, whatever the row's marks are. The tests
    // below apply to taps made after that.
    if (!m_bIsTranscend) return AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return RemoveResourceItem();
    }
    AddResourceItem(row);
    // The colour is set after AddResourceItem, because that call first clears all the rows of the
    // material list.
    row->SetCheckColor_Raws();
}

void UIBlackSmith_Transcend::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    m_uiSource = row;
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    PutInSlot(tr_src, row->data);
    m_bIsTranscend = true;
    // This must be set before IsUpper and SetUIRawsitemList are called below: IsUpper answers
    // false, and IsMaterial accepts nothing, while there is no main item.
    m_source_data = row->data;
    btn_RemoveSrc->SetActive(true);
    // Hidden first and shown again in the upper branch, so that PlaceNextInfo can later read from
    // it which of the two cases is in force.
    upperStoneIcon->SetActive(false);
    label_src_name->SetText(m_source_data->item_name);
    const int count = m_source_data->itemTrans_Count;
    label_before_level->SetText(Format("{0}", CommonUtil::GetItemLevel_Max(m_source_data->grade, count)));
    // The cap after one more success. Both labels here depend on the item's grade, unlike the
    // result window, which counts from kResultBaseLevel.
    label_next_level->SetText(Format("{0}", CommonUtil::GetItemLevel_Max(m_source_data->grade, count + 1)));
    if (!IsUpper()) {
        nNeedCost = Constants().transcend_spend_gold;
        SetUIRawsitemList();
        label_raws_count->SetText("초월석");
    } else {
        // The upper cost grows with each step past the limit. With a limit of 5 and a price of
        // 1000, a count of 5 costs 1000 * (5 - 5 + 1) = 1000, and a count of 7 costs 3000.
        nNeedCost = Constants().transcend_upper_spend_gold * (count - Constants().transcend_limit_count + 1);
        SetUIRawsitemList();
        upperStoneIcon->SetActive(true);
        upperStoneTotalCount = 0;
        // Adds up the counts of all the stacks, as the stones may be spread over several; stacks
        // of 3 and 4 show as 7.
        for (const Shared<ItemData>& stone : Owned(kUpperStone)) upperStoneTotalCount += stone->itemCount;
        label_raws_count->SetText(m_source_data->item_name);
        upperStoneCountLabel->SetText(Format("보유량 {0}개", upperStoneTotalCount));
    }
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(nNeedCost));
}

void UIBlackSmith_Transcend::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    // One material is held at a time, so the marks of an earlier pick are cleared before the new
    // row is selected, and m_raw_data is simply replaced.
    ClearRows(uiitemlist_raw);
    goDescNextInfo->SetActive(true);
    PlaceNextInfo();
    goDesc->SetActive(false);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    m_raw_data = row->data;
    label_raws_count->SetText(m_raw_data->item_name);
    // A transcend stone carries its own rate. A copy of the main item does not supply one here, so
    // the rate that UIInit read from the upper stone's row is shown instead.
    const int rate = m_raw_data->sub_type == kStone ? m_raw_data->transcend_rate : upperProb;
    label_rate->SetText(Format("{0} %", rate));
    btn_RemoveRaws->SetActive(true);
}

// The level cap stands in the middle of its box, raised to leave the foot to the upper stone when that is shown.
void UIBlackSmith_Transcend::PlaceNextInfo() {
    // The resting height is remembered at the first call and each later position is worked out
    // from it. Reading the current height each time would add the raise again at every pick: 20,
    // then 40, and so on.
    if (!nextInfoMiddle_) nextInfoMiddle_ = goDescNextInfo->LocalPosition().y;
    const Vec3 at = goDescNextInfo->LocalPosition();
    const float raise = upperStoneIcon->ActiveSelf() ? kUpperStoneRaise : 0;
    // With a resting height of -10 the node goes to 10 while the upper stone is shown, and back to
    // -10 when it is not.
    goDescNextInfo->SetLocalPosition({at.x, *nextInfoMiddle_ + raise, at.z});
}

// Lets go of the material and keeps the main item, so the tab goes back to waiting for a material
// with the cost and the two level caps still shown.
void UIBlackSmith_Transcend::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    goDescNextInfo->SetActive(false);
    goDesc->SetActive(true);
    label_raws_count->SetText("아이템재료");
    label_rate->SetText("");
    m_raw_data = nullptr;
}

// Puts the tab back to where no main item is chosen. Open, TranscendOK and the registered method
// of the same name all come through here.
void UIBlackSmith_Transcend::Release_SrcItem() {
    ClearSlot(tr_src);
    ClearSlot(tr_raw);
    btn_RemoveSrc->SetActive(false);
    btn_RemoveRaws->SetActive(false);
    m_bIsTranscend = false;
    m_uiSource = nullptr;
    m_source_data = nullptr;
    m_raw_data = nullptr;
    label_src_name->SetText("메인");
    label_raws_count->SetText("초월석");
    label_before_level->SetText("");
    label_next_level->SetText("");
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    upperStoneIcon->SetActive(false);
    // The source list is rebuilt last, after the flag and the data are cleared, because
    // HasMainItem and IsPicked answer from them.
    SetUISourceitemList();
}

void UIBlackSmith_Transcend::OnRequest_Transcend() {
    // A second press is dropped silently while an earlier request still holds the lock.
    if (!isRecv) return;
    // The cost is raised to at least 0 before the cast, since a negative int would become a huge
    // unsigned number and no purse would suffice. This test runs before the one for missing picks,
    // so its message wins when both apply.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(nNeedCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    if (!m_source_data || !m_raw_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    // Read once, so that the stone check and the choice of request below cannot disagree.
    const bool isUpper = IsUpper();
    // UpperStone also fills upperStoneData, which the upper request dereferences further down;
    // this check is what keeps it from being null there.
    if (isUpper && !UpperStone()) return CommonUtil::OpenWarningMsg(kNoUpperStoneText);
    // Set after the last check that can refuse, so that a warning leaves the button usable.
    isRecv = false;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::TRANSCEND);
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    if (!isUpper) {
        Network_Send::instance->C2G_Item_Transcend(*m_source_data, *m_raw_data);
    } else {
        Network_Send::instance->C2G_Item_Transcend_Upper(*m_source_data, *m_raw_data, *upperStoneData);
        // The remembered stack is dropped once sent, so that the next upper request looks in the
        // bag again.
        upperStoneData = nullptr;
    }
    if (UIBlackSmith::instance) UIBlackSmith::instance->PlayBlackSmithSound("UI_Enchant_01");
}

// Shows the outcome of a request and clears the picks. isRecv stays false here; the tab accepts a
// new request once the result is closed and Open has run.
void UIBlackSmith_Transcend::TranscendOK(int64_t itemUID, int next_trans_level, int before_trans_level) {
    // Without a direction nothing else would unlock the workshop.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    upperStoneData = nullptr;
    goResult->SetActive(true);
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    UIResultInfo(next_trans_level, before_trans_level, itemUID);
    // Release_SrcItem does not clear the rate text or the marks of the material rows, so
    // RemoveResourceItem goes first. The material label that it writes is then replaced by
    // Release_SrcItem's.
    RemoveResourceItem();
    Release_SrcItem();
}

void UIBlackSmith_Transcend::OnCloseResult() {
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    Open();
}

bool UIBlackSmith_Transcend::IsCandidate(const ItemData& item) const {
    // The two limits together are the highest count an item can reach: with 5 and 5, an item at 9
    // is still listed and one at 10 is not.
    const int most = Constants().transcend_limit_count + Constants().transcend_upper_limit_count;
    // Besides matching the open tab and not being a general item or a costume, the item must have
    // reached its present level cap.
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.itemTrans_Count < most && item.grade >= kTranscendGrade &&
           item.itemLevel >= item.itemLevelMAX;
}

// A stone below the limit; beyond it a free copy of the main item.
bool UIBlackSmith_Transcend::IsMaterial(const ItemData& item) const {
    if (!m_source_data) return false;
    if (!IsUpper()) return item.maintype == INVEN_TAB_TYPE::GENERAL && item.sub_type == kStone;
    // A copy shares the main item's table index but has another UID, which keeps the main item
    // from being offered as its own material. Worn and locked copies are left out.
    return item.index() == m_source_data->index() && item.itemUID != m_source_data->itemUID && !item.IsWorn() &&
           (item.itemBit & IB_LOCKED) == 0;
}

bool UIBlackSmith_Transcend::IsPicked(const ItemData& item) const {
    // Compared by UID and not by pointer, so a pick is still recognised if the list is redrawn
    // from another record of the same item.
    return m_raw_data && m_raw_data->itemUID == item.itemUID;
}

bool UIBlackSmith_Transcend::IsUpper() const {
    // The count that equals the limit is already an upper one: with a limit of 5, an item at 4
    // takes a stone and an item at 5 takes a copy.
    return m_source_data && m_source_data->itemTrans_Count >= Constants().transcend_limit_count;
}

// Returns the first upper stone stack in the bag's order, or null when there is none. The stack is
// remembered until a request is sent or an answer arrives.
Shared<ItemData> UIBlackSmith_Transcend::UpperStone() {
    if (!upperStoneData) {
        const ItemList stones = Owned(kUpperStone);
        if (!stones.empty()) upperStoneData = stones.front();
    }
    return upperStoneData;
}

// The state is said whether or not the item is still held, so that no earlier result's text stays.
void UIBlackSmith_Transcend::UIResultInfo(int next, int before, int64_t itemUID) {
    // A failure is told by the count alone: the same number before and after means that nothing
    // was gained.
    const bool isSuccess = next != before;
    goEffect->SetActive(isSuccess);
    SuccessObj->SetActive(isSuccess);
    FailObj->SetActive(!isSuccess);
    label_result_state->SetText(isSuccess ? "초월 성공" : "초월 실패");
    const Shared<PlayerData> player = LocalPlayer();
    // Looked up by UID at this moment, because the item may have left the bag; then the name and
    // levels are blanked and the icon is hidden.
    const Shared<ItemData> item = player ? player->itemList.Get(itemUID) : nullptr;
    label_result_name->SetText(item ? item->item_name : "");
    label_result_before_level->SetText(item ? Format("{0}", ResultLevel(before)) : "");
    label_result_next_level->SetText(item ? Format("{0}", ResultLevel(next)) : "");
    ResultItemIcon->SetActive(static_cast<bool>(item));
    if (item) ResultItemIcon->SetItemData(item);
    label_src_name->SetText("메인");
}

}  // namespace halcyra
