/*
 * Lets the player put a main item and one material into two slots, asks the server to join them
 * and shows the outcome. ClickRow passes a tapped row to AddSourceItem while there is no main
 * item, and to AddResourceItem or RemoveResourceItem after that. m_source_data and m_raw_data hold
 * the two choices, and MODE_COMPOSE tells which of the two stages the tab is in. OnRequest_Compose
 * locks the workshop through isPlayDirection before it sends; ComposeOK or ComposeFail then
 * unlocks it in ShowResult, which also empties both slots.
 */
#include "ui/screens/blacksmith/ui_black_smith_compose.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_grade_infoData;

constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
constexpr int kComposeGuide = 7;
constexpr int kHighestGrade = 6;
constexpr int kHighGrade = 4;
constexpr std::string_view kNoMainItemText = "메인";
constexpr std::string_view kNoMaterialText = "아이템재료";

// Grade 5 and up counts as high, and so does a lower piece whose iconeffect is 1. ClickRow answers
// a tap on such a piece with the info popup instead of putting it into a slot at once.
bool IsHighGrade(const ItemData& item) {
    return item.grade > kHighGrade || item.iconeffect == 1;
}

// Matches on grade and main type together, so pieces of one grade may differ in cost and chance by
// type. The row is null when nothing matches, and the caller has to test for that.
Row<XML_GameData_item_grade_infoData> GradeRowOf(const ItemData& item) {
    return FindRow(GetTable<XML_GameData_Table>()->ItemGrades(), [&](const XML_GameData_item_grade_infoData& row) {
        return row.grade == item.grade && row.item_main_type == item.mainTypeStr;
    });
}

void OpenInfoPopup(const Ref<UIBlackSmith_Item>& row) {
    if (const auto popup = UIGameMenu::instance->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO)) {
        popup->SetBlackSmithItemInfo(row);
    }
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Compose);

void UIBlackSmith_Compose::Describe(Type<UIBlackSmith_Compose>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goResult", &UIBlackSmith_Compose::goResult);
    type.Field("goDesc", &UIBlackSmith_Compose::goDesc);
    type.Field("goDescNextInfo", &UIBlackSmith_Compose::goDescNextInfo);
    type.Field("tr_src", &UIBlackSmith_Compose::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Compose::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Compose::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Compose::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Compose::btn_RemoveRaws);
    type.Field("label_raw_name", &UIBlackSmith_Compose::label_raw_name);
    type.Field("label_result_count_before", &UIBlackSmith_Compose::label_result_count_before);
    type.Field("label_result_count_next", &UIBlackSmith_Compose::label_result_count_next);
    type.Field("m_sprGrade", &UIBlackSmith_Compose::m_sprGrade);
    type.Field("m_sprGradeBG", &UIBlackSmith_Compose::m_sprGradeBG);
    type.Field("composeProbLabel", &UIBlackSmith_Compose::composeProbLabel);
    type.Field("label_need_cost", &UIBlackSmith_Compose::label_need_cost);
    type.Field("ResultItemIcon", &UIBlackSmith_Compose::ResultItemIcon);
    type.Field("label_result_state", &UIBlackSmith_Compose::label_result_state);
    type.Field("label_result_name", &UIBlackSmith_Compose::label_result_name);
    type.Field("spr_result_current_itemGrade", &UIBlackSmith_Compose::spr_result_current_itemGrade);
    type.Field("spr_result_next_itemGrade", &UIBlackSmith_Compose::spr_result_next_itemGrade);
    type.Field("label_result_stat_title", &UIBlackSmith_Compose::label_result_stat_title);
    type.Field("label_result_stat_value", &UIBlackSmith_Compose::label_result_stat_value);
    type.Field("StatusLabels", &UIBlackSmith_Compose::StatusLabels);
    type.Field("arrResultSuccedEffect", &UIBlackSmith_Compose::arrResultSuccedEffect);
    type.Field("resultTweenScale", &UIBlackSmith_Compose::resultTweenScale);
    type.Method("Release_SrcItem", &UIBlackSmith_Compose::Release_SrcItem);
    // The bound name differs from the method's own, so a rename of the method must leave this
    // string as it is.
    type.Method("Release_RawItem", &UIBlackSmith_Compose::RemoveResourceItem);
    type.Method("OnRequest_Compose", &UIBlackSmith_Compose::OnRequest_Compose);
}

void UIBlackSmith_Compose::UIInit() {
    // Apart from Open, this handler is the only place in the tab that takes the result off the
    // screen.
    goResult->DisableHandler.Add(this, [this] { goResult->SetActive(false); });
}

void UIBlackSmith_Compose::Open() {
    UIBlackSmithTab::Open();
    goResult->SetActive(false);
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    btn_RemoveRaws->SetActive(false);
    btn_RemoveSrc->SetActive(false);
    // Comes last because it drops whatever the previous visit left in the slots and then fills the
    // source list anew.
    Release_SrcItem();
}

void UIBlackSmith_Compose::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    // The first stage: the tap chooses the main item.
    if (!MODE_COMPOSE) return IsHighGrade(*row->data) ? OpenInfoPopup(row) : AddSourceItem(row);
    // The main item's own row ignores taps in the second stage; only Release_SrcItem takes the
    // main item out.
    if (row->m_IsBaseItem) return;
    // Tested before the grade, so that a high-grade material already in the slot comes out with
    // one tap instead of opening the popup again.
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return RemoveResourceItem();
    }
    if (IsHighGrade(*row->data)) return OpenInfoPopup(row);
    AddResourceItem(row);
    row->SetCheckColor_Raws();
}

// Starts the second stage: fills the main slot, shows cost and chance for the item's grade and
// type, and lists the materials that fit it. The caller must pass a row that has an item.
void UIBlackSmith_Compose::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    PutInSlot(tr_src, row->data);
    // The mode and m_source_data are set before the grades and the material list are built,
    // because ShowGrades reads the item without a null test and IsMaterial refuses every piece
    // while there is none.
    MODE_COMPOSE = true;
    m_source_data = row->data;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(m_source_data->item_name);
    goDesc->SetActive(false);
    goDescNextInfo->SetActive(true);
    ShowGrades(false);
    const auto grade = GradeRowOf(*m_source_data);
    // With no table row the tab shows a cost of 0 and a chance of 0% rather than failing.
    m_NeedCost = grade ? grade->compound_cost_gold : 0;
    // The division is between whole numbers, so a compound_prob of 2550 reads as 25% and the
    // fraction is dropped.
    composeProbLabel->SetText(
        Format("성공 확률 : {0}%\n(실패시 재료 아이템만 소멸합니다)", grade ? grade->compound_prob / 100 : 0));
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(m_NeedCost));
    // The chance takes two lines, which the preview was not laid out for while it was empty.
    goDescNextInfo->Get<Widget>()->Reflow();
    SetUIRawsitemList();
    // Sent each time a main item goes in, not just the first time.
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kComposeGuide);
}

// There is one material at most: a second choice overwrites m_raw_data and the slot. The main item
// must be in already, since ShowGrades reads it.
void UIBlackSmith_Compose::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    ClearRows(uiitemlist_raw);
    btn_RemoveRaws->SetActive(true);
    goDesc->SetActive(false);
    goDescNextInfo->SetActive(true);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    label_raw_name->SetText(row->data->item_name);
    m_raw_data = row->data;
    ShowGrades(true);
}

void UIBlackSmith_Compose::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    // The preview goes back to a question mark. The test is needed because ShowGrades would read a
    // null main item.
    if (m_source_data) ShowGrades(false);
    label_raw_name->SetText(std::string(kNoMaterialText));
    m_raw_data = nullptr;
}

// Back to the first stage with both slots empty. The material goes as well, since it was chosen to
// match the main item's kind and grade.
void UIBlackSmith_Compose::Release_SrcItem() {
    ClearSlot(tr_src);
    ClearSlot(tr_raw);
    btn_RemoveSrc->SetActive(false);
    btn_RemoveRaws->SetActive(false);
    MODE_COMPOSE = false;
    m_source_data = nullptr;
    m_raw_data = nullptr;
    m_NeedCost = 0;
    goDescNextInfo->SetActive(false);
    goDesc->SetActive(true);
    label_src_name->SetText(std::string(kNoMainItemText));
    label_raw_name->SetText(std::string(kNoMaterialText));
    // The list is rebuilt only after MODE_COMPOSE is off and both items are gone, because
    // HasMainItem, IsPicked and IsMaterial answer from those fields.
    SetUISourceitemList();
}

// A press while the last request waits would send it again and rewind its direction.
void UIBlackSmith_Compose::OnRequest_Compose() {
    if (UIBlackSmith::instance && UIBlackSmith::instance->isPlayDirection) return;
    // The floor of 0 matters because a negative cost cast to unsigned would become a huge sum.
    // With empty slots the cost is 0, so this test passes and the player gets the message about
    // the missing choice instead.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(m_NeedCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    if (!m_source_data || !m_raw_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    // Locked before the send, so a second press stops at the first line of this method until
    // ShowResult clears the flag.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::COMPOSE);
    Network_Send::instance->C2G_Item_Compose_Request2(*m_source_data, *m_raw_data);
}

void UIBlackSmith_Compose::ComposeOK(int64_t itemUID, uint8_t /*slot_number*/) {
    ShowResult(itemUID, true);
}

void UIBlackSmith_Compose::ComposeFail(int64_t itemUID, uint8_t /*slot_number*/) {
    ShowResult(itemUID, false);
}

// A piece qualifies on the tab of its own kind when it is at its level limit and below grade 6;
// general items, costumes and belts are left out. At grade 5 with level 30 of 30 it is listed,
// with level 29 it is not.
bool UIBlackSmith_Compose::IsCandidate(const ItemData& item) const {
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT &&
           item.itemLevel >= item.itemLevelMAX && item.grade < kHighestGrade;
}

// Among the candidates: another free piece of the main item's kind and grade.
bool UIBlackSmith_Compose::IsMaterial(const ItemData& item) const {
    // Locked or worn pieces are refused here but not in IsCandidate, so they may still serve as
    // the main item. The UID test keeps an item from being its own material.
    return m_source_data && IsCandidate(item) && (item.itemBit & IB_LOCKED) == 0 && !item.IsWorn() &&
           item.itemUID != m_source_data->itemUID && item.maintype == m_source_data->maintype &&
           item.grade == m_source_data->grade;
}

// Previews the rise of one grade: for a grade 3 main item the counts read 2 and, once a material
// is in, 3, while both sprites are those of grade 4. Needs m_source_data.
void UIBlackSmith_Compose::ShowGrades(bool hasMaterial) {
    const int grade = m_source_data->grade;
    label_result_count_before->SetText(Format("{0}개", grade - 1));
    label_result_count_next->SetText(hasMaterial ? Format("{0} 개", grade) : " ? ");
    m_sprGrade->SetSprite(CommonUtil::GetItemGradeName(grade + 1));
    m_sprGradeBG->SetSprite(CommonUtil::GetItemGradeBGName(grade + 1, 0));
}

// The record carries its new grade already: the server sends it before the answer.
void UIBlackSmith_Compose::ShowResult(int64_t itemUID, bool isSuccess) {
    // Without a direction nothing else would unlock the workshop.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    goResult->SetActive(true);
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    // Said whether or not the item is still held, so that no earlier result's text stays.
    label_result_state->SetText(isSuccess ? "합성 성공" : "합성 실패");
    for (const Ref<Node>& effect : arrResultSuccedEffect) effect->SetActive(isSuccess);
    const Shared<PlayerData> player = LocalPlayer();
    if (const Shared<ItemData> item = player ? player->itemList.Get(itemUID) : nullptr) {
        label_result_name->SetText(item->item_name);
        // Success steps back one grade to find the old one: a record now at grade 4 shows 3 and
        // then 4. After a failure both sprites show the same unchanged grade.
        spr_result_current_itemGrade->SetSprite(
            CommonUtil::GetItemGradeCommonAtlas(isSuccess ? item->grade - 1 : item->grade));
        spr_result_next_itemGrade->SetSprite(CommonUtil::GetItemGradeCommonAtlas(item->grade));
        ResultItemIcon->SetItemData(item);
        for (size_t i = 0; i < label_result_stat_title.size() && i < label_result_stat_value.size(); ++i) {
            // Labels past the item's last main stat, and stats of 0 or less, are blanked so that a
            // former result's values do not stay.
            const bool hasStat = i < item->mainStats.size() && item->mainStats[i].value > 0;
            label_result_stat_title[i]->SetText(hasStat ? CommonUtil::GetStatusText(item->mainStats[i].key) : "");
            label_result_stat_value[i]->SetText(hasStat ? CommonUtil::ConvertValueStringFormat(item->mainStats[i].value)
                                                        : "");
        }
        const int lines = CommonUtil::GetOptionNum(item->grade);
        // Lines beyond the grade's option count are hidden and skipped, so no option is read for
        // them.
        for (int i = 0; i < std::ssize(StatusLabels); ++i) {
            const StatusLabel& line = StatusLabels[i];
            line.name->SetActive(i < lines);
            line.value->SetActive(i < lines);
            if (i >= lines) continue;
            const int type = item->GetSubOptionType(i);
            line.name->SetText(CommonUtil::GetAttributeText(type));
            line.value->SetText(CommonUtil::ConvertValueStringFormat(item->GetSubOptionValue(i),
                                                                     CommonUtil::GetAttributeTextFormatType(type)));
        }
    }
    // Runs while the main item is still set, and clears the material rows, which Release_SrcItem
    // does not do itself. Release_SrcItem then empties the main slot and returns to the first
    // stage, after a success and a failure alike.
    RemoveResourceItem();
    Release_SrcItem();
}

}  // namespace halcyra
