/*
 * Keeps one item in the main slot, shows its sub-options with their ranges, and sends the request
 * to draw them again. A tapped row goes through ClickRow to AddSourceItem, which fills
 * m_source_data, the costs and the lines; Release_SrcItem takes the choice back. The OnRequest
 * methods check money and choice, then open a box that is given the name of a SendChange method,
 * which tests the choice again, starts the popup and sends. For an item kept by InsideItem,
 * OnTypeTab raises a flag on a switch of type and OnListLaid uses it up.
 */
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"

#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith_popup_option_effect.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_sub_attr_infoData;

constexpr int kTooFewDiamondsText = 5002;
constexpr int kNothingChosenText = 6002;
constexpr int kNoSlotText = 6006;
constexpr int kConfirmSlotText = 6007;
constexpr int kConfirmAllText = 6008;
constexpr int kOptionGuide = 8;
// Caps the slots that _CheckAttribute switches on, however many nodes goAttrSlot holds.
constexpr int kSlotCount = 5;
constexpr int kEveryClassItem = 6;

// A row for every class fits every item, and an item for every class fits every row.
bool ClassFits(E_CLASS rowClass, int itemClass) {
    // The cast compares the two class numbers directly, so E_CLASS and the item's userclass have
    // to keep the same numbering.
    return rowClass == E_CLASS::all || itemClass == kEveryClassItem || static_cast<int>(rowClass) == itemClass;
}

// A range row has to match in equip slot, class and attribute. The table names its attribute, so
// the name is turned into the index that the item stores before the two are compared. The result
// tests false when no row fits.
Row<XML_GameData_item_sub_attr_infoData> RangeRowOf(const ItemData& item, uint8_t type) {
    return FindRow(GetTable<XML_GameData_Table>()->ItemOptions(), [&](const XML_GameData_item_sub_attr_infoData& row) {
        return CommonUtil::CheckEquipSlot(row.slot_type) == item.slotType && ClassFits(row._class, item.userclass) &&
               CommonUtil::GetAttributeTextIndex(row.attr) == type;
    });
}

std::string SystemText(int index) {
    return CommonUtil::GetSystemStr(index);
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_OptionChange);

// The names SendChange_Slot and SendChange_All are also passed as strings to the confirm box, so a
// rename has to be made in both places.
void UIBlackSmith_OptionChange::Describe(Type<UIBlackSmith_OptionChange>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_OptionChange::goWindow);
    type.Field("goDesc", &UIBlackSmith_OptionChange::goDesc);
    type.Field("goNextInfo", &UIBlackSmith_OptionChange::goNextInfo);
    type.Field("goAttrSlot", &UIBlackSmith_OptionChange::goAttrSlot);
    type.Field("goSpr_Check", &UIBlackSmith_OptionChange::goSpr_Check);
    type.Field("tr_src", &UIBlackSmith_OptionChange::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_OptionChange::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_OptionChange::label_src_name);
    type.Field("StatusLabels", &UIBlackSmith_OptionChange::StatusLabels);
    type.Field("label_need_cost_all", &UIBlackSmith_OptionChange::label_need_cost_all);
    type.Field("label_need_cost_select", &UIBlackSmith_OptionChange::label_need_cost_select);
    type.Field("popupOptionEffect", &UIBlackSmith_OptionChange::popupOptionEffect);
    type.Method("OnSelectSlot", &UIBlackSmith_OptionChange::OnSelectSlot);
    type.Method("OnRequest_OptionChange_Select", &UIBlackSmith_OptionChange::OnRequest_OptionChange_Select);
    type.Method("OnRequest_OptionChange_All", &UIBlackSmith_OptionChange::OnRequest_OptionChange_All);
    type.Method("SendChange_Slot", &UIBlackSmith_OptionChange::SendChange_Slot);
    type.Method("SendChange_All", &UIBlackSmith_OptionChange::SendChange_All);
    type.Method("Release_SrcItem", &UIBlackSmith_OptionChange::Release_SrcItem);
}

void UIBlackSmith_OptionChange::Open() {
    UIBlackSmithTab::Open();
    goWindow->SetActive(true);
    goDesc->SetActive(true);
    goNextInfo->SetActive(false);
    Release_SrcItem();
    // Release_SrcItem clears the marks but does not lay the grid, so the list is laid here.
    SetUISourceitemList();
    if (popupOptionEffect->ActiveSelf()) popupOptionEffect->SetActive(false);
}

// The copy in the main slot is no list row: a tap on it means nothing.
void UIBlackSmith_OptionChange::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!row->data || row == m_uiClone) return;
    // The row that is already checked works as a switch: a second tap empties the main slot.
    if (row->IsChecked()) return Release_SrcItem();
    AddSourceItem(row);
    row->SetCheckColor_Source();
}

// Takes the row as the one chosen item. The old marks are cleared first, because a choice may
// still stand when another row is tapped. The copy that PutInSlot returns is kept so that ClickRow
// can tell it from the list rows.
void UIBlackSmith_OptionChange::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    ClearRows(uiitemlist_source);
    row->SetSelect(true);
    row->m_IsBaseItem = true;
    m_uiSource = row;
    m_uiClone = PutInSlot(tr_src, row->data);
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(row->data->item_name);
    m_source_data = row->data;
    // A slot number picked for the previous item must not carry over, as the new one may have
    // fewer sub-options.
    m_nSlotNumber = 0;
    goDesc->SetActive(false);
    goNextInfo->SetActive(true);
    // The order matters: _CheckAttribute hides every option line, and _UISourceItemInfo then shows
    // those that the item has. The other way round, the lines would stay hidden.
    _CheckAttribute(*m_source_data);
    _UISourceItemInfo(*m_source_data);
    m_IsChange = true;
    // Costs depend on both grade and main type. Without a matching row the costs and their labels
    // stay as they were.
    const auto grade = FindRow(GetTable<XML_GameData_Table>()->ItemGrades(), [&](const auto& info) {
        return info.grade == m_source_data->grade && info.item_main_type == m_source_data->mainTypeStr;
    });
    if (grade) {
        // A negative cost is raised to 0 before the cast. Cast as it is, -1 would become
        // 18446744073709551615, a price that no balance could meet.
        m_NeedCost_all = static_cast<uint64_t>(std::max(grade->sub_option_change_all_cost_diamond, 0));
        m_NeedCost_select = static_cast<uint64_t>(std::max(grade->sub_option_change_select_cost_diamond, 0));
        label_need_cost_all->SetText(CommonUtil::ConvertValueStringFormat(m_NeedCost_all));
        label_need_cost_select->SetText(CommonUtil::ConvertValueStringFormat(m_NeedCost_select));
    }
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kOptionGuide);
}

// The costs stay: they are those of the last item chosen.
void UIBlackSmith_OptionChange::Release_SrcItem() {
    // This also runs with nothing chosen, from Open and on a switch of type, so no step relies on
    // an item being there. The slot check marks are left alone; _CheckAttribute hides them when
    // the next item is chosen.
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    label_src_name->SetText("메인");
    m_uiSource = nullptr;
    m_uiClone = nullptr;
    m_source_data = nullptr;
    goNextInfo->SetActive(false);
    goDesc->SetActive(true);
    m_IsChange = false;
    m_nSlotNumber = 0;
    ClearRows(uiitemlist_source);
}

// A second tap on the chosen slot lets it go.
void UIBlackSmith_OptionChange::OnSelectSlot(Ref<Node> goSlot) {
    if (!goSlot) return;
    for (const Ref<Node>& check : goSpr_Check) check->SetActive(false);
    // The slot's number is its node's name, counted from 1: a node named 3 gives 3 and lights
    // goSpr_Check[2]. A name that is no number counts as 0, which leaves no slot chosen.
    const int number = ParseNumber<int>(goSlot->Name()).value_or(0);
    // The marks are already off at this point, so letting the slot go needs no more than the 0.
    if (number == m_nSlotNumber) {
        m_nSlotNumber = 0;
        return;
    }
    m_nSlotNumber = number;
    // The number less one may fall outside the marks, as -1 does for slot 0, so the index is
    // tested before use.
    if (InRange(goSpr_Check, number - 1)) goSpr_Check[number - 1]->SetActive(true);
}

// The checks run in order and the first that fails gives the warning. Money comes first, measured
// against the last cost read, which is 0 until an item has been chosen. A balance equal to the
// cost passes: 50 against 50 goes on, 49 does not.
void UIBlackSmith_OptionChange::OnRequest_OptionChange_Select() {
    if (MyCharacter::Money(IMT_DIAMOND_RED) < m_NeedCost_select) return CommonUtil::OpenWarningMsg(kTooFewDiamondsText);
    if (!m_source_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    if (m_nSlotNumber <= 0) return CommonUtil::OpenWarningMsg(kNoSlotText);
    // The box gets a method name and this node, not the item or the slot. What is sent is
    // therefore what is chosen when SendChange_Slot runs.
    UIMessageBox_TwoButton::Open(SystemText(kConfirmSlotText), "SendChange_Slot", &GetNode());
}

// Needs no slot; one that happens to be chosen plays no part in a draw of all lines.
void UIBlackSmith_OptionChange::OnRequest_OptionChange_All() {
    if (MyCharacter::Money(IMT_DIAMOND_RED) < m_NeedCost_all) return CommonUtil::OpenWarningMsg(kTooFewDiamondsText);
    if (!m_source_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    UIMessageBox_TwoButton::Open(SystemText(kConfirmAllText), "SendChange_All", &GetNode());
}

// The reels start before the request goes.
void UIBlackSmith_OptionChange::SendChange_Slot() {
    // The choice is tested again because it can change between the opening of the box and this
    // call.
    if (!m_source_data || m_nSlotNumber <= 0) return;
    // StartEffect sets isRecv to false. If it ran after the answer had been noted, that answer
    // would be wiped out and the reels would go on waiting.
    popupOptionEffect->StartEffect(m_source_data->itemUID, static_cast<uint8_t>(m_nSlotNumber));
    Network_Send::instance->C2G_Item_OptionChange_Select(*m_source_data, m_nSlotNumber);
}

void UIBlackSmith_OptionChange::SendChange_All() {
    if (!m_source_data) return;
    // Slots count from 1, which leaves 0 free to mean every line.
    popupOptionEffect->StartEffect(m_source_data->itemUID, 0);
    Network_Send::instance->C2G_Item_OptionChange_All(*m_source_data);
}

// Takes the record as an argument because the popup also calls this, with the record it has just
// read again after a draw. It changes neither the chosen slot nor the costs.
void UIBlackSmith_OptionChange::_UISourceItemInfo(const ItemData& data) {
    goDesc->SetActive(false);
    goNextInfo->SetActive(true);
    const int lines = CommonUtil::GetOptionNum(data.grade);
    for (int i = 0; i < std::ssize(StatusLabels); ++i) {
        const StatusLabel& line = StatusLabels[i];
        line.name->SetActive(i < lines);
        // A line beyond the item's options is hidden and skipped, so no option type or value is
        // asked for that the item lacks.
        if (i >= lines) continue;
        line.name->SetText(OptionName(data, i));
        line.value->SetText(OptionValue(data, i));
    }
}

// OptionName uses this as a test of whether the grade is known: grades 1 to 6 give letters, while
// 0 or 7 gives an empty string and so a name without a range.
std::string UIBlackSmith_OptionChange::getSubAttrInfoName(int grade) {
    switch (grade) {
        case 1: return "c";
        case 2: return "b";
        case 3: return "a";
        case 4: return "s";
        case 5: return "r";
        case 6: return "sr";
        default: return "";
    }
}

std::string UIBlackSmith_OptionChange::OptionName(const ItemData& item, int line) {
    const uint8_t type = item.GetSubOptionType(line);
    std::string name = CommonUtil::GetAttributeText(type);
    if (getSubAttrInfoName(item.grade).empty()) return name;
    // The range is joined to the name without a space: limits of 5 and 12 in a plain format add (5
    // ~ 12). If no row fits, the name stands alone.
    if (const auto range = RangeRowOf(item, type)) {
        const STRINGFORMATTYPE format = CommonUtil::GetAttributeTextFormatType(type);
        name += Format("({0} ~ {1})", CommonUtil::ConvertValueStringFormat(range->Min(item.grade), format),
                       CommonUtil::ConvertValueStringFormat(range->Max(item.grade), format));
    }
    return name;
}

std::string UIBlackSmith_OptionChange::OptionValue(const ItemData& item, int line) {
    const uint8_t type = item.GetSubOptionType(line);
    // The format is the one OptionName uses for the range, so the value and its limits read alike.
    return CommonUtil::ConvertValueStringFormat(item.GetSubOptionValue(line),
                                                CommonUtil::GetAttributeTextFormatType(type));
}

void UIBlackSmith_OptionChange::InsideItem(const Shared<ItemData>& data) {
    // A null hand-over still reaches the base class, but the item kept earlier is not lost.
    if (data) handedOver_ = data;
    UIBlackSmithTab::InsideItem(data);
}

void UIBlackSmith_OptionChange::OnTypeTab() {
    if (tabStatusNum != shownTab_) {
        // shownTab_ starts at 0, so the first call with another type counts as a switch. The flag
        // is raised only on a switch, and only if an item was handed over.
        Release_SrcItem();
        choosesHandedOver_ = static_cast<bool>(handedOver_);
    }
    shownTab_ = tabStatusNum;
}

void UIBlackSmith_OptionChange::OnListLaid() {
    // The exchange lowers the flag whatever follows, so laying the same list again, as after a
    // sort, does not choose the item a second time.
    if (!std::exchange(choosesHandedOver_, false) || !handedOver_) return;
    const auto found = std::ranges::find_if(uiitemlist_source, [&](const Ref<UIBlackSmith_Item>& row) {
        // Matched by id, so the row may hold another copy of the record. If the type does not list
        // the item, nothing is chosen.
        return row->data && row->data->itemUID == handedOver_->itemUID;
    });
    if (found != uiitemlist_source.end()) (*found)->ClickItem();
}

// The tab number is compared with the item's main type as a number. Grade 1 is left out because
// such an item has no sub-option to draw.
bool UIBlackSmith_OptionChange::IsCandidate(const ItemData& item) const {
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT && item.grade > 1;
}

bool UIBlackSmith_OptionChange::IsPicked(const ItemData& item) const {
    // Compared by id, so the mark survives when the list holds another object for the same item.
    return m_source_data && m_source_data->itemUID == item.itemUID;
}

// An item of grade g has g - 1 sub-options, and as many slots.
void UIBlackSmith_OptionChange::_CheckAttribute(const ItemData& data) {
    for (const StatusLabel& line : StatusLabels) line.name->SetActive(false);
    for (const Ref<Node>& check : goSpr_Check) check->SetActive(false);
    // With grade 4 the slots at 0, 1 and 2 are shown, since 3 + 1 is not below 4. Grade 1 shows
    // none and grade 6 shows all five.
    for (int i = 0; i < std::ssize(goAttrSlot) && i < kSlotCount; ++i) goAttrSlot[i]->SetActive(i + 1 < data.grade);
}

}  // namespace halcyra
