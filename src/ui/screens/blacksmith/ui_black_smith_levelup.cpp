/*
 * Raises the level of one piece of equipment by using up other items, in two phases told apart by
 * MODE_LEVELUP. The first tap picks the main item; later taps add materials to list_backup or take
 * them out. Changes to that list end in RefreshPreview, which works out the reached level, the
 * left-over experience and the gold that OnLevelUpClick then checks and sends. StartEffect plays
 * the effect and waits for isRecv, which RecvData raises with the answer. LevelUpOK then shows the
 * result and either keeps the piece for another round or returns to the choice of a main item.
 */
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/common/count_steps.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kAtTheCapText = 20002;
constexpr int kTooManyText = 6005;
constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
constexpr int kNoMaterialText = 20077;
// The preview counts materials in grades 1 to 6; RefreshPreview clamps a grade outside that range
// into the nearest bucket.
constexpr int kGradeBuckets = 6;
// The stat preview stops at this level.
constexpr int kHighestPreviewLevel = 50;
// The highest grade that is still picked by a plain tap: grade 4 goes straight in, grade 5 opens
// the information popup first.
constexpr int kHighGrade = 4;
constexpr std::string_view kNoMainItemText = "메인";

// True for the stones of all three kinds; IsMaterial narrows this down to the one kind that fits
// the main item.
bool IsFloatStone(const ItemData& item) {
    return item.sub_type == "isc_floatstone_weapon" || item.sub_type == "isc_floatstone_armor" ||
           item.sub_type == "isc_floatstone_accessory";
}

// Other item kinds have no stone and get an empty view, which IsMaterial takes as a refusal of
// general items.
std::string_view FloatStoneOf(INVEN_TAB_TYPE type) {
    switch (type) {
        case INVEN_TAB_TYPE::WEAPON: return "isc_floatstone_weapon";
        case INVEN_TAB_TYPE::ARMOR: return "isc_floatstone_armor";
        case INVEN_TAB_TYPE::ACCESSORY: return "isc_floatstone_accessory";
        default: return {};
    }
}

// What a pick by grade takes of that grade: equipment, not a float stone, and no piece that is shown only on a
// confirmation.
bool FitsGradePick(const ItemData& item, int grade) {
    // Float stones are general items, and IsMaterial lets in no other general ones, so the test of
    // maintype is enough to leave them out.
    return item.maintype != INVEN_TAB_TYPE::GENERAL && item.iconeffect != 1 && item.grade == grade;
}

// A piece with neither levels nor enchant of its own, whose use as material loses nothing of that.
bool IsFresh(const ItemData& item) {
    return item.itemLevel <= 1 && item.itemEnchat_Level == 0;
}

// Shown only after the player has seen its information and confirmed.
bool IsHighGrade(const ItemData& item) {
    return item.grade > kHighGrade || item.iconeffect == 1;
}

// A count as typed or as written back with digit grouping; what is no number, or below nothing, counts as none.
int ParseCount(std::string_view text) {
    // Grouping is stripped before parsing, so "1,250" reads as 1250, while "-3" ends as 0.
    std::string digits;
    for (const char c : text) {
        if (c != ',' && c != ' ') digits += c;
    }
    // Parsed in 64 bits and then cut to the int range, so 3,000,000,000 becomes 2,147,483,647
    // instead of wrapping to a negative count.
    const auto number = ParseNumber<int64_t>(digits);
    if (!number || *number < 0) return 0;
    return static_cast<int>(std::min<int64_t>(*number, std::numeric_limits<int>::max()));
}

void OpenInfoPopup(const Ref<UIBlackSmith_Item>& row) {
    if (const auto popup = UIGameMenu::instance->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO)) {
        popup->SetBlackSmithItemInfo(row);
    }
}

void PlaySound(std::string_view name) {
    if (UIBlackSmith::instance) UIBlackSmith::instance->PlayBlackSmithSound(name);
}

// Raised on the workshop window at the start of StartEffect and lowered just before the result
// opens.
void SetLock(bool isLocked) {
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = isLocked;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Levelup);

// The strings repeat the members' spelling, odd ones such as ResultIemIcon included. They are
// separate from the C++ names, so renaming a member does not rename its string.
void UIBlackSmith_Levelup::Describe(Type<UIBlackSmith_Levelup>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_Levelup::goWindow);
    type.Field("goDesc", &UIBlackSmith_Levelup::goDesc);
    type.Field("goNextInfo", &UIBlackSmith_Levelup::goNextInfo);
    type.Field("goResult", &UIBlackSmith_Levelup::goResult);
    type.Field("tr_src", &UIBlackSmith_Levelup::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Levelup::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Levelup::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Levelup::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Levelup::btn_RemoveRaws);
    type.Field("label_level", &UIBlackSmith_Levelup::label_level);
    type.Field("Value_Gauge", &UIBlackSmith_Levelup::Value_Gauge);
    type.Field("label_rawsCount", &UIBlackSmith_Levelup::label_rawsCount);
    type.Field("label_need_cost", &UIBlackSmith_Levelup::label_need_cost);
    type.Field("label_inven_count", &UIBlackSmith_Levelup::label_inven_count);
    type.Field("label_item_grade", &UIBlackSmith_Levelup::label_item_grade);
    type.Field("label_stat_title", &UIBlackSmith_Levelup::label_stat_title);
    type.Field("label_stat_value", &UIBlackSmith_Levelup::label_stat_value);
    type.Field("label_next_value", &UIBlackSmith_Levelup::label_next_value);
    type.Field("ResultIemIcon", &UIBlackSmith_Levelup::ResultIemIcon);
    type.Field("label_result_name", &UIBlackSmith_Levelup::label_result_name);
    type.Field("label_result_before_level", &UIBlackSmith_Levelup::label_result_before_level);
    type.Field("label_result_next_level", &UIBlackSmith_Levelup::label_result_next_level);
    type.Field("label_result_stat_title", &UIBlackSmith_Levelup::label_result_stat_title);
    type.Field("label_result_value", &UIBlackSmith_Levelup::label_result_value);
    type.Field("label_result_next_value", &UIBlackSmith_Levelup::label_result_next_value);
    type.Field("resultTweenScale", &UIBlackSmith_Levelup::resultTweenScale);
    type.Field("effectAnim", &UIBlackSmith_Levelup::effectAnim);
    type.Field("endParticle", &UIBlackSmith_Levelup::endParticle);
    type.Field("levelupBtnCollider", &UIBlackSmith_Levelup::levelupBtnCollider);
    type.Field("bundleBtnCollier", &UIBlackSmith_Levelup::bundleBtnCollier);
    type.Field("goPopup_count", &UIBlackSmith_Levelup::goPopup_count);
    type.Field("label_count", &UIBlackSmith_Levelup::label_count);
    type.Field("label_maxCount", &UIBlackSmith_Levelup::label_maxCount);
    type.Field("_uiSlider", &UIBlackSmith_Levelup::_uiSlider);
    type.Field("input_count", &UIBlackSmith_Levelup::input_count);
    type.Field("bundlePopupObj", &UIBlackSmith_Levelup::bundlePopupObj);
    type.Method("Release_SrcItem", &UIBlackSmith_Levelup::Release_SrcItem);
    type.Method("Release_AllRawItems", &UIBlackSmith_Levelup::Release_AllRawItems);
    type.Method("OnLevelUpClick", &UIBlackSmith_Levelup::OnLevelUpClick);
    type.Method("ChangeStoneInput", &UIBlackSmith_Levelup::ChangeStoneInput);
    type.Method("ChangeStoneValue", &UIBlackSmith_Levelup::ChangeStoneValue);
    type.Method("ClickCountBtn", &UIBlackSmith_Levelup::ClickCountBtn);
    type.Method("Confirm_StoneCount", &UIBlackSmith_Levelup::Confirm_StoneCount);
    type.Method("Cancel_PopupCount", &UIBlackSmith_Levelup::Cancel_PopupCount);
    type.Method("openBundlePopup", &UIBlackSmith_Levelup::openBundlePopup);
}

void UIBlackSmith_Levelup::UIInit() {
    // Tied to the popup being disabled rather than to one close button, so OnCloseResult does not
    // depend on how the result was dismissed.
    goResult->DisableHandler.Add(this, [this] { OnCloseResult(); });
}

void UIBlackSmith_Levelup::Open() {
    UIBlackSmithTab::Open();
    goResult->SetActive(false);
    goWindow->SetActive(true);
    // goDesc and goNextInfo trade places: the first stands while there is no main item, the second
    // from AddSourceItem until Release_SrcItem.
    goDesc->SetActive(true);
    goNextInfo->SetActive(false);
    goPopup_count->SetActive(false);
    Release_SrcItem();
    endParticle->SetActive(false);
    effectAnim->SetActive(false);
    bundlePopupObj->SetActive(false);
    // OnLevelUpClick and Release_SrcItem return at once while this is false, so the tab needs it
    // raised before it can be used.
    isRecv = true;
}

// The order of the tests matters. A picked row is let go before its grade is looked at, so taking
// back a high-grade piece asks for no confirmation. Stones are tested before the grade, so a stone
// goes to the count popup whatever its grade. The row must hold data, which is read at once.
void UIBlackSmith_Levelup::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    const ItemData& item = *row->data;
    if (!MODE_LEVELUP) return IsHighGrade(item) ? OpenInfoPopup(row) : AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return IsFloatStone(item) ? RemoveAllStone(row) : RemoveResourceItem(row);
    }
    if (IsFloatStone(item)) return OpenPopupCount(row);
    if (IsHighGrade(item)) return OpenInfoPopup(row);
    AddResourceItem(row);
}

void UIBlackSmith_Levelup::ClickSort() {
    Release_AllRawItems();
    UIBlackSmithTab::ClickSort();
}

void UIBlackSmith_Levelup::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    // MainItem reads the piece from this slot copy, so it has to exist before RefreshPreview,
    // which does nothing without a main item, and before the material list is laid, since
    // IsMaterial refuses every item until then.
    m_uiCloneSource = PutInSlot(tr_src, row->data);
    m_uiCloneSource->GetNode().SetName("Clone_" + m_uiCloneSource->GetNode().Name());
    MODE_LEVELUP = true;
    btn_RemoveSrc->SetActive(true);
    list_backup.clear();
    label_src_name->SetText(row->data->item_name);
    m_nLevel = row->data->itemLevel;
    RefreshPreview();
    goDesc->SetActive(false);
    goNextInfo->SetActive(true);
    SetUIRawsitemList();
    UpdateInvenCount();
}

void UIBlackSmith_Levelup::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    // m_nLevel is the level that the chosen materials already reach, not the piece's present one,
    // so picking stops as soon as the preview arrives at the cap.
    if (m_nLevel >= LevelCap()) return CommonUtil::OpenWarningMsg(kAtTheCapText);
    if (std::ssize(list_backup) >= kMostMaterials) {
        return CommonUtil::OpenWarningMsg(kTooManyText, std::to_string(kMostMaterials), false);
    }
    btn_RemoveRaws->SetActive(true);
    row->SetSelect(true);
    // The list holds a copy of the item, so RemoveResourceItem finds the entry by its slot number
    // and not by comparing pointers.
    list_backup.push_back(row->data->CreateCloneData());
    _UILastItem();
    RefreshPreview();
}

void UIBlackSmith_Levelup::RemoveResourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->SetSelect(false);
    std::erase_if(list_backup, [&](const Shared<ItemData>& entry) { return entry->slotNum == row->data->slotNum; });
    // The slot is emptied first because _UILastItem fills it only if a material is left. With A, B
    // and C picked, removing C shows B; removing the last one leaves the slot empty and hides the
    // button.
    ClearSlot(tr_raw);
    _UILastItem();
    RefreshPreview();
}

// With the list empty, RefreshPreview falls back to the main item's own level and experience.
// Without a main item it returns early and the labels stay as they are.
void UIBlackSmith_Levelup::Release_AllRawItems() {
    ClearRows(uiitemlist_raw);
    list_backup.clear();
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    _UILastItem();
    RefreshPreview();
}

// While a request is in flight the main item stays: its result is about to come.
void UIBlackSmith_Levelup::Release_SrcItem() {
    if (!isRecv) return;
    ClearSlot(tr_src);
    ClearSlot(tr_raw);
    btn_RemoveSrc->SetActive(false);
    btn_RemoveRaws->SetActive(false);
    list_backup.clear();
    // From here MainItem finds nothing and RefreshPreview would return early, which is why the
    // labels, the gauge and the cost are reset by hand below.
    m_uiCloneSource = nullptr;
    MODE_LEVELUP = false;
    m_nLevel = 0;
    nTotalCost = 0;
    label_need_cost->SetText("0");
    for (const Ref<Label>& label : label_item_grade) label->SetText("0");
    Value_Gauge->SetFillAmount(0);
    label_src_name->SetText(std::string(kNoMainItemText));
    label_level->SetText("");
    label_rawsCount->SetText(Format("0 / {0}", kMostMaterials));
    for (const auto* lines : {&label_stat_title, &label_stat_value, &label_next_value}) {
        for (const Ref<Label>& label : *lines) label->SetText("");
    }
    for (const Ref<Label>& label : label_next_value) label->SetActive(false);
    goDesc->SetActive(true);
    goNextInfo->SetActive(false);
    // MODE_LEVELUP is already false here, so HasMainItem answers no while the list of main items
    // is being laid.
    SetUISourceitemList();
    UpdateInvenCount();
}

void UIBlackSmith_Levelup::OnLevelUpClick() {
    if (!isRecv) return;
    const Shared<ItemData> main = MainItem();
    // The cost is held at 0 or above before the cast, as a negative one would turn into a huge
    // unsigned sum. With nothing chosen the cost is 0, so that case passes here and gets its own
    // message below.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(nTotalCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    if (!main || list_backup.empty()) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    // Kept aside so that the result can show the old level, whatever the item's own itemLevel says
    // by then.
    beforeLevel = main->itemLevel;
    // If the request is not sent, no effect starts and requested_ stays as it was, so the button
    // can be pressed again.
    if (!Network_Send::instance->C2G_Item_Levelup_Request(*main, m_nLevel, m_EtcExp, list_backup)) return;
    requested_ = main;
    currRoutine = RestartRoutine("StartEffect", StartEffect());
    PlaySound("UI_Enchant_01");
}

// Stores the answer and raises isRecv without opening the result. StartEffect does that once its
// animation is over, so a quick answer does not cut the effect short and a slow one holds it at
// its end.
void UIBlackSmith_Levelup::RecvData(int64_t id, uint8_t newLevel, int newExp) {
    itemIID = id;
    level = newLevel;
    exp = newExp;
    isRecv = true;
}

// The effect stops where it is; the materials stay chosen for another try. Once the answer is in, the effect plays
// on to its result.
bool UIBlackSmith_Levelup::GiveUpRequest() {
    // The base class is asked only while a request is in flight. Its refusal leaves the effect and
    // requested_ untouched.
    if (isRecv || !UIBlackSmithTab::GiveUpRequest()) return false;
    requested_ = nullptr;
    StopRoutine("StartEffect");
    isPlayEffectAnim = false;
    effectAnim->SetActive(false);
    endParticle->SetActive(false);
    // StartEffect gives the buttons back at its end, which a stopped routine does not reach, so it
    // is done here.
    levelupBtnCollider->SetTouchable(true);
    bundleBtnCollier->SetTouchable(true);
    return true;
}

void UIBlackSmith_Levelup::OnCloseResult() {
    // The tutorial moves on when the result is closed, not when the answer arrives.
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    goResult->SetActive(false);
}

void UIBlackSmith_Levelup::OpenPopupCount(const Ref<UIBlackSmith_Item>& row) {
    if (std::ssize(list_backup) >= kMostMaterials) {
        return CommonUtil::OpenWarningMsg(kTooManyText, std::to_string(kMostMaterials), false);
    }
    if (m_nLevel >= LevelCap()) return CommonUtil::OpenWarningMsg(kAtTheCapText);
    const Shared<ItemData> main = MainItem();
    const ItemData& stone = *row->data;
    // A stone that gives nothing would never reach the cap.
    if (!main || stone.item_levelup_exp <= 0) return CommonUtil::OpenWarningMsg(kNoMaterialText);
    ui_stoneItem = row;
    goPopup_count->SetActive(true);
    input_count->SetText("0");
    _uiSlider->SetValue(0);
    label_count->SetText("0");
    label_maxCount->SetText("0");
    m_nStoneCount = 0;

    const std::vector<int> table = ReadExpTable();
    float chosen = 0;
    for (const Shared<ItemData>& entry : list_backup)
        chosen += static_cast<float>(entry->item_levelup_exp * entry->itemCount);
    // The first entry is enough, because ReadExpTable fills the table with one and the same value.
    const int perLevel = table.empty() ? 0 : table.front();
    // The experience still missing up to the cap, divided by what one stone gives and rounded up.
    // At level 3 of 10 with 100 per level, 50 experience held and 250 already chosen, 700 - 300 =
    // 400 is missing; stones of 150 give 2 with 100 left over, so 3. A stack of 2 limits that to
    // 2, and a negative need ends as 0.
    const int need = std::abs(main->itemLevel - LevelCap()) * perLevel - Truncate<int>(main->itemExp + chosen);
    m_nMaxCount = need / stone.item_levelup_exp + (need % stone.item_levelup_exp > 0 ? 1 : 0);
    m_nMaxCount = std::clamp(m_nMaxCount, 0, stone.itemCount);
    // A stack of one leaves nothing to choose, so the popup confirms itself at once.
    if (stone.itemCount == 1) {
        label_count->SetText(std::to_string(m_nMaxCount));
        input_count->GetLabel()->SetText(std::to_string(m_nMaxCount));
        _uiSlider->SetValue(1);
        m_nStoneCount = 1;
        return Confirm_StoneCount();
    }
    label_maxCount->SetText(CommonUtil::ConvertValueStringFormat(m_nMaxCount));
}

// Takes back the whole chosen count. To change a count the player taps once to drop it and again
// to choose anew.
void UIBlackSmith_Levelup::RemoveAllStone(const Ref<UIBlackSmith_Item>& row) {
    ClearSlot(tr_raw);
    const auto last =
        std::ranges::find(list_backup.rbegin(), list_backup.rend(), row->data->itemUID, &ItemData::itemUID);
    // The base of a reverse iterator points one element past the one it shows, so stepping on by
    // one first makes erase hit the entry that was found.
    if (last != list_backup.rend()) list_backup.erase(std::next(last).base());
    _UILastItem();
    RefreshPreview();
    if (const auto stack = uiitemlist_raw.Find(&UIBlackSmith_Item::data, row->data)) stack->Clear();
}

void UIBlackSmith_Levelup::ChangeStoneInput() {
    int typed = ParseCount(input_count->Text());
    if (typed >= m_nMaxCount) {
        typed = m_nMaxCount;
        const std::string capped = CommonUtil::ConvertValueStringFormat(m_nMaxCount);
        // Written only if the text differs, so that a change reported back to this method by
        // SetText settles after one round. With a maximum of 30, a typed 120 becomes 30.
        if (input_count->Text() != capped) input_count->SetText(capped);
    }
    // With a maximum of 0 there is no share to show, and the division is skipped.
    if (m_nMaxCount > 0) _uiSlider->SetValue(static_cast<float>(typed) / static_cast<float>(m_nMaxCount));
    m_nStoneCount = typed;
}

void UIBlackSmith_Levelup::ChangeStoneValue(float value) {
    // The slider gives a share of the maximum, and halves go to the even number: half of 7 is 3.5
    // and gives 4, half of 5 is 2.5 and gives 2.
    m_nStoneCount = RoundHalfEven(m_nMaxCount * value);
    const std::string text = CommonUtil::ConvertValueStringFormat(m_nStoneCount);
    label_count->SetText(text);
    // Writes to the field's label and not through the input's own SetText, so the slider's move
    // does not go round by way of the input.
    input_count->GetLabel()->SetText(text);
}

void UIBlackSmith_Levelup::ClickCountBtn(const std::string& name) {
    const int typed = ParseCount(input_count->Text());
    const std::optional<int> count = SteppedCount(name, typed, m_nMaxCount);
    // m_nStoneCount is not set here; ChangeStoneInput is what turns the field's text into the
    // chosen count. An unknown step or an unchanged count leaves the field alone.
    if (count && *count != typed) input_count->SetText(std::to_string(*count));
}

void UIBlackSmith_Levelup::Confirm_StoneCount() {
    goPopup_count->SetActive(false);
    if (m_nLevel >= LevelCap()) return CommonUtil::OpenWarningMsg(kAtTheCapText);
    // A confirmed count of 0 just closes the popup and adds no entry.
    if (m_nStoneCount != 0) AddResourceStone();
}

// One entry of the chosen count, which carries the stack's place.
void UIBlackSmith_Levelup::AddResourceStone() {
    const Shared<ItemData>& stack = ui_stoneItem->data;
    ui_stoneItem->SetSelect(true);
    ui_stoneItem->SetRaisedCount(m_nStoneCount);
    btn_RemoveRaws->SetActive(true);
    // A new record and not the stack itself, since its itemCount is the chosen count that
    // multiplies experience and gold. It keeps the stack's itemUID, by which IsPicked and
    // RemoveAllStone find it. However many stones it stands for, it takes one of the ten places.
    const auto entry = MakeShared<ItemData>(stack->index());
    entry->grade = stack->grade;
    entry->SetInventory(stack->inventory());
    entry->slotNum = stack->slotNum;
    entry->itemUID = stack->itemUID;
    entry->itemCount = m_nStoneCount;
    list_backup.push_back(entry);
    PutInSlot(tr_raw, stack);
    RefreshPreview();
}

void UIBlackSmith_Levelup::Cancel_PopupCount() {
    m_nStoneCount = 0;
    goPopup_count->SetActive(false);
}

void UIBlackSmith_Levelup::openBundlePopup() {
    if (uiitemlist_raw.empty()) return CommonUtil::OpenWarningMsg(kNoMaterialText);
    bundlePopupObj->SetActive(true);
}

// Two passes spend the least valuable pieces first: fresh ones in the order of gradeList, then
// those with levels or enchant in the same order. For grades 1 and 2, a fresh piece of grade 2
// goes before a levelled one of grade 1.
void UIBlackSmith_Levelup::BundleSelect(const std::vector<int>& gradeList) {
    Release_AllRawItems();
    // A copy of the rows, so the taps below cannot disturb the loop over them.
    const std::vector<Ref<UIBlackSmith_Item>> rows = uiitemlist_raw.Rows();
    const int cap = LevelCap();
    std::vector<Ref<UIBlackSmith_Item>> worked;
    for (const int grade : gradeList) {
        for (const Ref<UIBlackSmith_Item>& row : rows) {
            if (!row->data || !FitsGradePick(*row->data, grade)) continue;
            // Once the cap is reached, fresh pieces land in this list too, but the second pass
            // taps nothing while the level stands at the cap.
            if (!IsFresh(*row->data) || m_nLevel >= cap) {
                worked.push_back(row);
                continue;
            }
            // The tap takes the same way as the player's own, through ClickRow, and the
            // RefreshPreview it ends in updates the m_nLevel tested on the next turn.
            row->ClickItem();
            // Stopping at the limit keeps a further tap from raising the warning about too many
            // materials.
            if (std::ssize(list_backup) >= kMostMaterials) return;
        }
    }
    for (const Ref<UIBlackSmith_Item>& row : worked) {
        if (m_nLevel < cap) row->ClickItem();
        if (std::ssize(list_backup) > kMostMaterials - 1) return;
    }
}

Ref<UIBlackSmith_Item> UIBlackSmith_Levelup::FreshMaterialRow(int grade) const {
    if (!MODE_LEVELUP) return nullptr;
    // The same tests as the first pass of BundleSelect, plus one for pieces already picked; the
    // two have to change together for this row to stay the one taken first.
    for (const Ref<UIBlackSmith_Item>& row : ListedRows()) {
        if (row->data && !IsPicked(*row->data) && FitsGradePick(*row->data, grade) && IsFresh(*row->data)) return row;
    }
    return nullptr;
}

bool UIBlackSmith_Levelup::IsCandidate(const ItemData& item) const {
    // The tab number is compared with the enum's numeric value, so the order of the tabs and of
    // INVEN_TAB_TYPE must agree.
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT &&
           item.itemLevel < item.itemLevelMAX;
}

bool UIBlackSmith_Levelup::IsMaterial(const ItemData& item) const {
    const Shared<ItemData> main = MainItem();
    // The lock is tested before the kind, so a locked stone stack is refused just as a locked
    // piece is.
    if (!main || (item.itemBit & IB_LOCKED) != 0) return false;
    if (item.maintype == INVEN_TAB_TYPE::GENERAL) {
        const std::string_view stone = FloatStoneOf(main->maintype);
        return !stone.empty() && item.sub_type == stone;
    }
    // Worn pieces are kept out, and the itemUID test keeps the main item from being its own
    // material.
    return !item.IsWorn() && item.itemUID != main->itemUID && item.maintype == main->maintype;
}

// A stone stack counts as picked while any count of it is chosen.
bool UIBlackSmith_Levelup::IsPicked(const ItemData& item) const {
    return std::ranges::any_of(list_backup,
                               [&](const Shared<ItemData>& entry) { return entry->itemUID == item.itemUID; });
}

Shared<ItemData> UIBlackSmith_Levelup::MainItem() const {
    // The piece of a request in flight comes before the one in the slot, so the level, cap and
    // cost keep referring to what was sent. Callers must expect null when neither is there.
    if (requested_) return requested_;
    return m_uiCloneSource ? m_uiCloneSource->data : nullptr;
}

int UIBlackSmith_Levelup::LevelCap() const {
    const Shared<ItemData> main = MainItem();
    // Without a main item the cap is 0, which a level of 0 already meets, so AddResourceItem
    // refuses the pick.
    return main ? CommonUtil::GetItemLevel_Max(main->grade, main->itemTrans_Count) : 0;
}

std::vector<int> UIBlackSmith_Levelup::ReadExpTable() const {
    const Shared<ItemData> main = MainItem();
    if (!main) return {};
    // One entry for each level up to the cap, with the same need throughout: a cap of 20 and a
    // need of 100 give twenty entries of 100.
    return std::vector<int>(LevelCap(), CommonUtil::GetNeedExpOfLvUp(main->grade, main->mainTypeStr));
}

void UIBlackSmith_Levelup::CalculateValue() {
    const Shared<ItemData> main = MainItem();
    if (!main) return;
    const std::vector<int> table = ReadExpTable();
    int reached = main->itemLevel;
    float total = static_cast<float>(main->itemExp);
    for (const Shared<ItemData>& entry : list_backup)
        total += static_cast<float>(entry->item_levelup_exp * entry->itemCount);
    // Pays one level after another from the piece's own and the materials' experience. At level 3
    // with 50 held, 270 added and 100 per level, 320 buys three levels: m_nLevel becomes 6,
    // m_EtcExp 20 and the gauge share 0.2.
    for (const int entry : table) {
        if (total >= static_cast<float>(entry)) {
            total -= static_cast<float>(entry);
            ++reached;
            continue;
        }
        m_EtcExp = Truncate<int>(total);
        m_fRemain = total / static_cast<float>(entry);
        break;
    }
    m_nLevel = reached;
    // At the cap there is no next level to fill towards, so the gauge is shown empty.
    Value_Gauge->SetFillAmount(m_nLevel >= LevelCap() ? 0 : m_fRemain);
}

void UIBlackSmith_Levelup::RefreshPreview() {
    const Shared<ItemData> main = MainItem();
    if (!main) return;
    // Must come first, as the labels below read the m_nLevel it sets.
    CalculateValue();
    const int cap = LevelCap();
    label_rawsCount->SetText(Format("{0} / {1}", list_backup.size(), kMostMaterials));
    // CalculateValue does not hold m_nLevel to the cap, so the label takes the lower of the two.
    label_level->SetText(Format("Lv.{0} / {1}", std::min(m_nLevel, cap), cap));
    const int previewLevel =
        m_nLevel >= kHighestPreviewLevel ? kHighestPreviewLevel : std::min<int>(m_nLevel, main->itemLevelMAX);
    ShowStats(*main, {main->itemLevel, main->itemEnchat_Level}, {previewLevel, main->itemEnchat_Level}, true,
              {label_stat_title, label_stat_value, label_next_value});
    std::array<int, kGradeBuckets> grades{};
    // Counts entries and not pieces: a stone entry of 200 adds 1 to its grade.
    for (const Shared<ItemData>& entry : list_backup) ++grades[std::clamp(entry->grade, 1, kGradeBuckets) - 1];
    for (size_t i = 0; i < label_item_grade.size() && i < grades.size(); ++i)
        label_item_grade[i]->SetText(std::to_string(grades[i]));
    nTotalCost = 0;
    // Here the count does matter: a stone entry of 4 at 50 gold adds 200.
    for (const Shared<ItemData>& entry : list_backup) nTotalCost += entry->item_levelup_gold * entry->itemCount;
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(nTotalCost));
}

// Shows the newest material in the slot. On an empty list it hides the button but does not clear
// the slot, so callers that remove materials clear it beforehand.
void UIBlackSmith_Levelup::_UILastItem() {
    if (list_backup.empty()) {
        btn_RemoveRaws->SetActive(false);
        return;
    }
    PutInSlot(tr_raw, list_backup.back());
}

// The counter beside the bag icon counts the bag, as the bag's own counter does: the material rows are only what one
// piece can take, and there are none before a piece is chosen.
void UIBlackSmith_Levelup::UpdateInvenCount() {
    const Shared<PlayerData> player = LocalPlayer();
    label_inven_count->SetText(
        Format("{0}/{1}", player ? player->itemList.size() : 0, player ? player->MY_INVENTORY_COUNT : 0));
}

Routine UIBlackSmith_Levelup::StartEffect() {
    SetLock(true);
    PlaySound("UI_Gacha_01");
    // From here until RecvData, a second press of the level-up button and a release of the main
    // item are both ignored.
    isRecv = false;
    levelupBtnCollider->SetTouchable(false);
    bundleBtnCollier->SetTouchable(false);
    effectAnim->SetActive(true);
    isPlayEffectAnim = true;
    // Nothing in this routine lowers the flag, so it has to be cleared from outside once the
    // animation is done.
    co_await Until([this] { return !isPlayEffectAnim; });
    endParticle->SetActive(true);
    endParticle->Stop();
    endParticle->Play();
    PlaySound("UI_item_level_up_01");
    co_await Until([this] { return !endParticle->IsAlive(); });
    // The answer is awaited last, so the effect plays in full and LevelUpOK finds the new level in
    // place.
    co_await Until([this] { return isRecv; });
    effectAnim->SetActive(false);
    SetLock(false);
    LevelUpOK();
    levelupBtnCollider->SetTouchable(true);
    bundleBtnCollier->SetTouchable(true);
}

void UIBlackSmith_Levelup::LevelUpOK() {
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    // Cleared before OpenResult, so that MainItem there tells whether the slot still holds a
    // piece. The local pointer keeps the item alive while the result is filled.
    const Shared<ItemData> main = std::exchange(requested_, nullptr);
    if (main) OpenResult(*main, beforeLevel, level);
    ClearSlot(tr_raw);
    ClearRows(uiitemlist_raw);
    list_backup.clear();
    btn_RemoveRaws->SetActive(false);
    // Brings the preview to the piece's state with no materials. If OpenResult has released the
    // main item, this does nothing.
    RefreshPreview();
}

void UIBlackSmith_Levelup::OpenResult(const ItemData& item, int before, int nextLevel) {
    PlaySound("UI_item_level_up_02");
    goResult->SetActive(true);
    label_result_before_level->SetText(std::to_string(before));
    label_result_next_level->SetText(std::to_string(nextLevel));
    label_result_name->SetText(item.item_name);
    ResultIemIcon->SetItemData(item.CreateCloneData());
    // The enchant level is the same on both sides, so the compared stats differ by the level
    // alone.
    ShowStats(item, {before, item.itemEnchat_Level}, {nextLevel, item.itemEnchat_Level}, false,
              {label_result_stat_title, label_result_value, label_result_next_value});
    FitResult();
    if (m_uiCloneSource) m_uiCloneSource->RefresUIInfo();
    // A piece that can still rise, is still in the slot and is still held stays chosen for another
    // round. Otherwise the tab returns to the choice of a main item, which Release_SrcItem allows
    // because isRecv is true again.
    if (item.itemLevel < item.itemLevelMAX && MainItem() && IsHeld(item)) {
        SetUIRawsitemList();
        UpdateInvenCount();
    } else {
        Release_SrcItem();
    }
}

// The lines of stats that the piece lacks are left out, and the window ends under the last one it has.
void UIBlackSmith_Levelup::FitResult() {
    for (const Ref<Label>& title : label_result_stat_title) {
        // The title's parent is the whole line, so hiding it takes the values along. ShowStats
        // must have written the titles before this runs.
        if (const Ref<Node> line = title->GetNode().Parent()) line->SetActive(!title->Text().empty());
    }
    const Ref<Node> dialog = goResult->GetNode().Find("Popup");
    const Ref<Widget> window = dialog ? dialog->Get<Widget>() : nullptr;
    // Comes after the lines are switched, since the new size depends on which of them are still
    // shown.
    if (window) window->Reflow();
}

}  // namespace halcyra
