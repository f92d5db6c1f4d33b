/*
 * Raises a fully levelled item to the next grade for gold and stones. The tab works in two stages,
 * told apart by m_bIsPromotion: the first tap goes to AddSourceItem, which chooses the item and
 * lists its stones, and later taps add or drop stone stacks. temp_list_stone holds the stacks
 * picked, and CheckStoneCount works out from them list_stone, the stones that are sent.
 * OnPromotion_Request then locks itself through isRecv until PromotionOK shows the result and
 * empties the tab, or Open starts it afresh.
 */
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"

#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_grade_infoData;

constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
// The highest grade that can still go up: an item of grade 5 is listed and can become 6, while one
// of grade 6 is not.
constexpr int kHighestPromotedGrade = 5;
constexpr int kPromotionGuide = 6;

// Gives the sub_type that a stone must have for this kind of item. Other kinds get an empty view,
// which IsMaterial takes to mean that no stone fits.
std::string_view StoneOf(INVEN_TAB_TYPE kind) {
    switch (kind) {
        case INVEN_TAB_TYPE::WEAPON: return "isc_grade_up_stone_weapon";
        case INVEN_TAB_TYPE::ARMOR: return "isc_grade_up_stone_armor";
        case INVEN_TAB_TYPE::ACCESSORY: return "isc_grade_up_stone_accessory";
        default: return {};
    }
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Promotion);

void UIBlackSmith_Promotion::Describe(Type<UIBlackSmith_Promotion>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_Promotion::goWindow);
    type.Field("goDescPromotion", &UIBlackSmith_Promotion::goDescPromotion);
    type.Field("goNextItemInfo", &UIBlackSmith_Promotion::goNextItemInfo);
    type.Field("tr_src", &UIBlackSmith_Promotion::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Promotion::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Promotion::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Promotion::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Promotion::btn_RemoveRaws);
    type.Field("label_raws_count", &UIBlackSmith_Promotion::label_raws_count);
    type.Field("label_need_cost", &UIBlackSmith_Promotion::label_need_cost);
    type.Field("label_stat_title", &UIBlackSmith_Promotion::label_stat_title);
    type.Field("label_stat_value", &UIBlackSmith_Promotion::label_stat_value);
    type.Field("StatusLabels", &UIBlackSmith_Promotion::StatusLabels);
    type.Field("goResult", &UIBlackSmith_Promotion::goResult);
    type.Field("ResultItemIcon", &UIBlackSmith_Promotion::ResultItemIcon);
    type.Field("label_result_name", &UIBlackSmith_Promotion::label_result_name);
    type.Field("spr_before_grade", &UIBlackSmith_Promotion::spr_before_grade);
    type.Field("spr_next_grade", &UIBlackSmith_Promotion::spr_next_grade);
    type.Field("label_result_stat_title", &UIBlackSmith_Promotion::label_result_stat_title);
    type.Field("label_result_stat_value", &UIBlackSmith_Promotion::label_result_stat_value);
    type.Field("ResultStatusLabels", &UIBlackSmith_Promotion::ResultStatusLabels);
    type.Field("resultTweenScale", &UIBlackSmith_Promotion::resultTweenScale);
    type.Method("OnPromotion_Request", &UIBlackSmith_Promotion::OnPromotion_Request);
    type.Method("Release_SrcItem", &UIBlackSmith_Promotion::Release_SrcItem);
    type.Method("Release_RawItem", &UIBlackSmith_Promotion::Release_RawItem);
}

void UIBlackSmith_Promotion::UIInit() {
    // Ties the panel's being disabled to OnCloseResult, whichever way it is closed.
    goResult->DisableHandler.Add(this, [this] { OnCloseResult(); });
}

void UIBlackSmith_Promotion::Open() {
    UIBlackSmithTab::Open();
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    goWindow->SetActive(true);
    goDescPromotion->SetActive(true);
    goNextItemInfo->SetActive(false);
    // This also lays the grid of candidates, so Open needs no list call of its own.
    Release_SrcItem();
    // Opening the tab lifts the lock, so a request that never got its answer does not block the
    // button for good.
    isRecv = true;
}

void UIBlackSmith_Promotion::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!row->data) return;
    // With no item chosen, any row that holds one becomes the item to promote. From then on the
    // same taps deal with stones.
    if (!m_bIsPromotion) return AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    // Letting one picked stack go drops them all: with three stacks picked, a tap on any of them
    // empties the stone slot.
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return RemoveResourceItem();
    }
    AddResourceItem(row);
}

// Chooses the item and turns the grid over to stones. m_source_data has to be set before the stone
// list is laid, because IsMaterial reads the item's kind from it.
void UIBlackSmith_Promotion::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    m_uiSource = PutInSlot(tr_src, row->data);
    m_source_data = row->data;
    m_bIsPromotion = true;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(m_source_data->item_name);
    goDescPromotion->SetActive(false);
    goNextItemInfo->SetActive(true);
    ShowItemInfo(*m_source_data, {goNextItemInfo, label_stat_title, label_stat_value, StatusLabels});
    // The gold and the number of stones come from the row for the item's present grade and main
    // type, not from the grade it is going to.
    const auto grade = FindRow(GetTable<XML_GameData_Table>()->ItemGrades(), [&](const auto& info) {
        return info.grade == m_source_data->grade && info.item_main_type == m_source_data->mainTypeStr;
    });
    if (grade) {
        m_NeedCost = grade->gradeup_cost_gold;
        m_nNeedStoneCount = grade->gradeup_cost_gradeup_stone;
        label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(m_NeedCost));
    }
    // Emptied before the list is laid, since IsPicked marks the rows from this list.
    temp_list_stone.clear();
    SetUIRawsitemList();
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kPromotionGuide);
}

// Stacks add up without a limit; the request takes only what it needs.
void UIBlackSmith_Promotion::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    btn_RemoveRaws->SetActive(true);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    // The list keeps clones with their ids, and IsPicked finds the rows again by those ids.
    temp_list_stone.push_back(row->data->CreateCloneData());
    ShowStoneCount();
}

void UIBlackSmith_Promotion::ShowStoneCount() {
    // With nothing picked there is no last stack to take a name from, so the caption set by
    // RemoveResourceItem stays.
    if (temp_list_stone.empty()) return;
    // The count is summed over all picked stacks. Stacks of 3 and 4 against a need of 10 show [7 /
    // 10] in red; one more of 5 shows [12 / 10] in green. The name is that of the stack picked
    // last.
    const int held = HeldCount(temp_list_stone);
    label_raws_count->SetText(Format("{0}{1} [{2} / {3}] 개[-]", held < m_nNeedStoneCount ? "[FF0005FF]" : "[00FF00FF]",
                                     temp_list_stone.back()->item_name, held, m_nNeedStoneCount));
}

// Drops the picked stacks but keeps the chosen item and its grid of stones, so picking can start
// again at once.
void UIBlackSmith_Promotion::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    temp_list_stone.clear();
    label_raws_count->SetText("승급석");
}

// Also forgets the stones worked out for the last request, which RemoveResourceItem leaves alone.
void UIBlackSmith_Promotion::Release_RawItem() {
    RemoveResourceItem();
    list_stone.clear();
}

void UIBlackSmith_Promotion::Release_SrcItem() {
    // The stones go with the item, because another kind of item needs another stone.
    Release_RawItem();
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    // Sends ClickRow back to choosing an item.
    m_bIsPromotion = false;
    m_uiSource = nullptr;
    m_source_data = nullptr;
    m_NeedCost = 0;
    // The cost goes with the item, so that an empty tab, as after a promotion, names none.
    label_need_cost->SetText("0");
    label_src_name->SetText("메인");
    label_raws_count->SetText("승급석");
    goDescPromotion->SetActive(true);
    goNextItemInfo->SetActive(false);
    // Laid last, when the item and the picked stones are already cleared, so the grid turns back
    // to candidates with no old marks.
    SetUISourceitemList();
}

void UIBlackSmith_Promotion::OnPromotion_Request() {
    // Until the answer to the last request has come, further taps are dropped without a message,
    // so one promotion is not sent twice.
    if (!isRecv) return;
    // The cost is signed and the balance is not. A negative cost counts as 0, where a plain cast
    // would turn it into a huge number.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(m_NeedCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    // This has to run right before the test and the packet: it sets m_bDontHave and fills
    // list_stone from the stacks picked now.
    CheckStoneCount();
    // A missing item, no stones and too few stones all end in this one warning.
    if (m_bDontHave || !m_source_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::PROMOTION);
    // Marks the workshop as playing a direction; PromotionOK takes the mark away again.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    Network_Send::instance->C2G_Item_Promotion_Request(*m_source_data, list_stone, static_cast<int>(list_stone.size()));
    if (UIBlackSmith::instance) UIBlackSmith::instance->PlayBlackSmithSound("UI_Enchant_01");
    // The lock is set only once the request has gone, so the warnings above leave the button
    // usable.
    isRecv = false;
}

// The record already holds the next grade's item: its update comes before the answer.
void UIBlackSmith_Promotion::PromotionOK(int /*next_item_index*/, int64_t itemIID) {
    // Without a direction nothing else would unlock the workshop.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    // The panel may have been shown before, so its tween is enabled and restarted for each result.
    goResult->SetActive(true);
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    isRecv = true;
    // The result is read by id from the player's list, so it does not depend on the chosen item
    // that is released next.
    UIResultInfo(itemIID);
    Release_RawItem();
    // Lays the candidates again from the updated records, so the promoted item stays listed only
    // if it still meets IsCandidate.
    Release_SrcItem();
    m_bDontHave = false;
}

void UIBlackSmith_Promotion::OnCloseResult() {
    // The test matters because this is also called when the panel is disabled: a panel that is
    // already switched off is not switched off again.
    if (goResult->ActiveSelf()) goResult->SetActive(false);
}

// Only an item at its highest level can be promoted: 30 of 30 is listed, 29 of 30 is not. The item
// must also belong to the type on show, and general items, costumes and belts are left out.
bool UIBlackSmith_Promotion::IsCandidate(const ItemData& item) const {
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT &&
           item.itemLevel >= item.itemLevelMAX && item.grade <= kHighestPromotedGrade;
}

bool UIBlackSmith_Promotion::IsMaterial(const ItemData& item) const {
    const std::string_view stone = m_source_data ? StoneOf(m_source_data->maintype) : std::string_view{};
    // With no item chosen, or one whose kind has no stone, nothing counts as material.
    return !stone.empty() && item.sub_type == stone;
}

// A sort lays the stones out again; the picked stacks are marked by their ids, so that a tap lets them go rather
// than counting them twice.
bool UIBlackSmith_Promotion::IsPicked(const ItemData& item) const {
    return FindRecord(temp_list_stone, &ItemData::itemUID, item.itemUID) != nullptr;
}

// Starts from an empty result each time, so an earlier request leaves nothing behind. m_bDontHave
// is set both when no stack is picked and when the allocation gives no result.
void UIBlackSmith_Promotion::CheckStoneCount() {
    m_bDontHave = false;
    list_stone.clear();
    std::optional<ItemList> taken;
    // Small stacks are to be used up first: for a need of 10 from stacks of 8, 3 and 5, that order
    // takes the 3, the 5 and 2 of the 8.
    if (!temp_list_stone.empty()) taken = AllocateStacks(temp_list_stone, m_nNeedStoneCount, StackOrder::SmallestFirst);
    if (!taken) {
        m_bDontHave = true;
        return;
    }
    list_stone = std::move(*taken);
}

void UIBlackSmith_Promotion::UIResultInfo(int64_t itemIID) {
    // The stat lines are emptied before the lookup, so a missing record does not leave the last
    // item's numbers on show.
    for (const auto* lines : {&label_result_stat_title, &label_result_stat_value}) {
        for (const Ref<Label>& label : *lines) label->SetText("");
    }
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ItemData> item = player ? player->itemList.Get(itemIID) : nullptr;
    if (!item) return;
    label_result_name->SetText(item->item_name);
    ResultItemIcon->SetItemData(item);
    // The record is already of the new grade, so the old one is a step below: an item now at 4
    // shows 3 before and 4 after.
    spr_before_grade->SetSprite(CommonUtil::GetItemGradeCommonAtlas(item->grade - 1));
    spr_next_grade->SetSprite(CommonUtil::GetItemGradeCommonAtlas(item->grade));
    ShowItemInfo(*item, {goResult->GetNode().FindInTree("ResultInfo"), label_result_stat_title, label_result_stat_value,
                         ResultStatusLabels});
    // The popup is laid out after ShowItemInfo has laid out the column inside it, since the
    // column's size may have changed.
    if (const Ref<Node> dialog = goResult->GetNode().Find("Popup")) dialog->Get<Widget>()->Reflow();
}

// A line that the piece lacks is left out of its column, and so are the options' heading and divider when it has none.
void UIBlackSmith_Promotion::ShowItemInfo(const ItemData& item, const InfoLabels& labels) {
    // Switches the label's parent, so the whole line goes and not just its text.
    const auto showLine = [](const Ref<Label>& label, bool shown) {
        if (const Ref<Node> line = label->GetNode().Parent()) line->SetActive(shown);
    };
    // Goes as far as the shorter of the two lists, because each title is paired with the value at
    // the same index.
    for (size_t i = 0; i < labels.titles.size() && i < labels.values.size(); ++i) {
        const bool hasStat = i < item.mainStats.size() && !item.mainStats[i].key.empty();
        labels.titles[i]->SetText(hasStat ? CommonUtil::GetStatusText(item.mainStats[i].key) : "");
        const int value = hasStat ? item.mainStats[i].value : 0;
        // A stat that exists but is 0 or less keeps its title and shows no number.
        labels.values[i]->SetText(value > 0 ? CommonUtil::ConvertValueStringFormat(value) : "");
        showLine(labels.titles[i], hasStat);
    }
    const int lines = CommonUtil::GetOptionNum(item.grade);
    for (int i = 0; i < std::ssize(labels.options); ++i) {
        const StatusLabel& line = labels.options[i];
        line.name->SetActive(i < lines);
        line.value->SetActive(i < lines);
        showLine(line.name, i < lines);
        // Lines that the grade does not have are hidden above and skipped here, so no option is
        // read that the item lacks.
        if (i >= lines) continue;
        const int type = item.GetSubOptionType(i);
        line.name->SetText(CommonUtil::GetAttributeText(type));
        line.value->SetText(CommonUtil::ConvertValueStringFormat(item.GetSubOptionValue(i),
                                                                 CommonUtil::GetAttributeTextFormatType(type)));
    }
    // Without a column the lines are still filled; the heading, the divider and the layout are
    // left alone.
    if (!labels.column) return;
    for (const char* name : {"OptionsDivider", "OptionsHeading"}) {
        if (const Ref<Node> node = labels.column->Find(name)) node->SetActive(lines > 0);
    }
    // Laid out last, because lines have been switched on or off above and the rest has to close up
    // around them.
    labels.column->Get<Widget>()->Reflow();
}

}  // namespace halcyra
