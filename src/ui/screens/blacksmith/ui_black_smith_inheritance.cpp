/*
 * Runs a two-step pick and then one request at a time. The first clicked row becomes the main item
 * and the next one the material, which fills the preview and prices the request from the enchant
 * table. ClickInheritance checks scrolls and gold, RequestInheritance starts the direction and
 * sends, and OpenResult shows the item as the player's list then holds it. These steps share
 * isRecv: while it is false a request is in flight, and neither a second request nor a release of
 * the main item goes through.
 */
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_enchant_infoData;

constexpr int kLockedText = 20208;
constexpr int kTooFewScrollsText = 20205;
constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
constexpr int kConfirmText = 20206;
constexpr int kInfoText = 20207;
constexpr std::string_view kScroll = "isc_inheritance_scroll";

// Levels 0 and 1 both count as unworked, as long as there is no enchant. Such an item cannot serve
// as material, and as main item it is sent without the confirmation.
bool IsFresh(const ItemData& item) {
    return item.itemLevel < 2 && item.itemEnchat_Level == 0;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Inheritance);

void UIBlackSmith_Inheritance::Describe(Type<UIBlackSmith_Inheritance>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_Inheritance::goWindow);
    type.Field("goDesc", &UIBlackSmith_Inheritance::goDesc);
    type.Field("goDescNextInfo", &UIBlackSmith_Inheritance::goDescNextInfo);
    type.Field("tr_src", &UIBlackSmith_Inheritance::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Inheritance::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Inheritance::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Inheritance::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Inheritance::btn_RemoveRaws);
    type.Field("label_raws_count", &UIBlackSmith_Inheritance::label_raws_count);
    type.Field("scrolliconObj", &UIBlackSmith_Inheritance::scrolliconObj);
    type.Field("scrollCountLabel", &UIBlackSmith_Inheritance::scrollCountLabel);
    type.Field("costGoldLabel", &UIBlackSmith_Inheritance::costGoldLabel);
    type.Field("levelChangeLabel", &UIBlackSmith_Inheritance::levelChangeLabel);
    type.Field("enchantChangeLabel", &UIBlackSmith_Inheritance::enchantChangeLabel);
    type.Field("priviewitemicon", &UIBlackSmith_Inheritance::priviewitemicon);
    type.Field("infotextLabel", &UIBlackSmith_Inheritance::infotextLabel);
    type.Field("goResult", &UIBlackSmith_Inheritance::goResult);
    type.Field("resulticon", &UIBlackSmith_Inheritance::resulticon);
    type.Field("resultItemLabel", &UIBlackSmith_Inheritance::resultItemLabel);
    type.Field("resultStatLabels", &UIBlackSmith_Inheritance::resultStatLabels);
    type.Field("blocObj", &UIBlackSmith_Inheritance::blocObj);
    type.Method("Release_SrcItem", &UIBlackSmith_Inheritance::Release_SrcItem);
    type.Method("RemoveResourceItem", &UIBlackSmith_Inheritance::RemoveResourceItem);
    type.Method("ClickInheritance", &UIBlackSmith_Inheritance::ClickInheritance);
    // The confirmation box is given this method by its name as a string, so the name here and the
    // one in ClickInheritance must stay the same.
    type.Method("RequestInheritance", &UIBlackSmith_Inheritance::RequestInheritance);
}

void UIBlackSmith_Inheritance::OnCreate() {
    instance = this;
    infotextLabel->SetText(CommonUtil::GetSystemStr(kInfoText));
}

void UIBlackSmith_Inheritance::UIInit() {
    // Ties the clean-up to the popup's being hidden, whatever hides it, so the tab gets its panels
    // and its list back.
    goResult->DisableHandler.Add(this, [this] { CloseResult(); });
}

void UIBlackSmith_Inheritance::Open() {
    UIBlackSmithTab::Open();
    // If the result was still shown, hiding it runs CloseResult through the handler from UIInit;
    // the lines below then set the final state of the panels.
    goResult->SetActive(false);
    goWindow->SetActive(true);
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    scrolliconObj->SetActive(false);
    blocObj->SetActive(false);
    Release_SrcItem();
    priviewitemicon->SetActive(false);
    isRecv = true;
}

void UIBlackSmith_Inheritance::OnClose() {
    UIBlackSmithTab::OnClose();
    blocObj->SetActive(false);
}

// What a click means depends on the state: without a main item the row becomes it, the main item's
// own row does nothing, the picked material is let go, and another row replaces the material. The
// lock is checked for materials alone, so a locked item can still be the main item.
void UIBlackSmith_Inheritance::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!m_uiSource) return AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return RemoveResourceItem();
    }
    if ((row->data->itemBit & IB_LOCKED) != 0) return CommonUtil::OpenWarningMsg(kLockedText);
    AddResourceItem(row);
    // Comes after AddResourceItem, whose SetSelect shows the tick but does not choose its sprite.
    row->SetCheckColor_Raws();
}

void UIBlackSmith_Inheritance::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    m_uiSource = row;
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    PutInSlot(tr_src, row->data);
    // IsMaterial rejects everything while m_source_data is null, and HasMainItem reads
    // m_bIsInheritance, so both are set before the list of materials is built.
    m_source_data = row->data;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(m_source_data->item_name);
    m_bIsInheritance = true;
    SetUIRawsitemList();
}

void UIBlackSmith_Inheritance::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    priviewitemicon->SetActive(true);
    scrolliconObj->SetActive(true);
    // Clears the list's marks before this row is selected, so that a material picked earlier does
    // not stay ticked beside the new one.
    ClearRows(uiitemlist_raw);
    goDescNextInfo->SetActive(true);
    goDesc->SetActive(false);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    // Must be set before RefreshScrollData, which reads the material's enchant level without a
    // null check.
    m_raw_data = row->data;
    label_raws_count->SetText(m_raw_data->item_name);
    btn_RemoveRaws->SetActive(true);
    RefreshScrollData();
    // The main item as it would be.
    const auto preview = m_source_data->CreateCloneData();
    // The changes go to a clone, so the main item keeps its values for the left side of the
    // labels. Both values are taken from the material, even a lower one: a main item at Lv.3 +2
    // with a material at Lv.10 +0 shows "Lv.3 ▶ Lv.10" and "+2 ▶ +0".
    preview->itemLevel = m_raw_data->itemLevel;
    preview->itemEnchat_Level = m_raw_data->itemEnchat_Level;
    priviewitemicon->SetItemData(preview);
    levelChangeLabel->SetText(Format("Lv.{0} ▶ Lv.{1}", int{m_source_data->itemLevel}, int{preview->itemLevel}));
    enchantChangeLabel->SetText(
        Format("+{0} ▶ +{1}", int{m_source_data->itemEnchat_Level}, int{preview->itemEnchat_Level}));
}

void UIBlackSmith_Inheritance::RemoveResourceItem() {
    priviewitemicon->SetActive(false);
    scrolliconObj->SetActive(false);
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    goDescNextInfo->SetActive(false);
    goDesc->SetActive(true);
    m_raw_data = nullptr;
    label_raws_count->SetText("아이템재료");
}

// While a request is in flight the items stay: its result is about to come.
void UIBlackSmith_Inheritance::Release_SrcItem() {
    if (!isRecv) return;
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    RemoveResourceItem();
    label_src_name->SetText("계승아이템");
    // RemoveResourceItem has just written its own placeholder into this label, so the order
    // decides which text stays.
    label_raws_count->SetText("재료아이템");
    m_uiSource = nullptr;
    m_source_data = nullptr;
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    m_bIsInheritance = false;
    SetUISourceitemList();
}

void UIBlackSmith_Inheritance::ClickInheritance() {
    if (!m_source_data || !m_raw_data) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    // Takes the scrolls from the stacks in the order RefreshScrollData listed them; an empty
    // result means that they do not cover the cost. The choice is kept in tempScrollList because
    // the request may be sent later, from the confirmation box.
    const std::optional<ItemList> scrolls = AllocateStacks(scrollDataList, costScrollCount, StackOrder::AsListed);
    if (!scrolls) return CommonUtil::OpenWarningMsg(kTooFewScrollsText);
    tempScrollList = *scrolls;
    // The clamp comes before the cast: a cost of -1 would otherwise turn into a huge unsigned
    // number that no purse could meet.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(costGold, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    // A main item at Lv.1 +0 goes straight to the request; one at Lv.2 or at +1 asks first.
    if (IsFresh(*m_source_data)) return RequestInheritance();
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kConfirmText), "RequestInheritance", &GetNode(),
                                 UIMessageBox_TwoButton::TwoButtonType::OK, "계승 알림");
}

void UIBlackSmith_Inheritance::RequestInheritance() {
    // Checked again because the call can come from the confirmation box, after the state that
    // ClickInheritance saw has changed.
    if (!isRecv || !m_source_data || !m_raw_data) return;
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::INHERITANCE);
    // Lowered before the send, so that Release_SrcItem already leaves the main item in place when
    // the call goes out.
    isRecv = false;
    if (!Network_Send::instance->C2G_Request_Item_Inheritance(*m_source_data, *m_raw_data, tempScrollList)) {
        LetGoUnsent();
    }
}

void UIBlackSmith_Inheritance::OpenResult(int64_t itemuid) {
    // Must come first: Release_SrcItem below returns at once while isRecv is false, and the main
    // item would stay in its slot.
    isRecv = true;
    // Without a direction nothing else would unlock the workshop.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    blocObj->SetActive(false);
    goResult->SetActive(true);
    RemoveResourceItem();
    Release_SrcItem();
    const Shared<PlayerData> player = LocalPlayer();
    // Looked up by its id in the player's list, since the tab's own references were dropped just
    // above. If the item is not there, the popup closes again.
    const Shared<ItemData> item = player ? player->itemList.Get(itemuid) : nullptr;
    if (!item) return CloseResult();
    resulticon->SetItemData(item);
    resultItemLabel->SetText(item->item_name);
    // Blanked first because the loop below skips options with value 0, and those lines would keep
    // the text of an earlier result.
    for (const StatusLabel& line : resultStatLabels) {
        line.name->SetText(" ");
        line.value->SetText(" ");
    }
    // The index is both the line and the option, so gaps stay: values 5, 0 and 7 fill the first
    // and third lines and leave the second blank.
    for (int i = 0; i < std::ssize(resultStatLabels); ++i) {
        const int value = item->GetSubOptionValue(i);
        if (value == 0) continue;
        const int type = item->GetSubOptionType(i);
        resultStatLabels[i].name->SetText(CommonUtil::GetAttributeText(type));
        resultStatLabels[i].value->SetText(
            CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(type)));
    }
    RestartTweens(&goResult->GetNode());
}

void UIBlackSmith_Inheritance::CloseResult() {
    // Hiding the popup calls this method again through its disable handler; the check keeps that
    // call from hiding it once more.
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    goWindow->SetActive(true);
    goDesc->SetActive(true);
    goDescNextInfo->SetActive(false);
    scrolliconObj->SetActive(false);
    priviewitemicon->SetActive(false);
    SetUISourceitemList();
    isRecv = true;
}

bool UIBlackSmith_Inheritance::IsCandidate(const ItemData& item) const {
    return !item.IsWorn() && static_cast<int>(item.maintype) == tabStatusNum &&
           item.maintype != INVEN_TAB_TYPE::GENERAL && item.maintype != INVEN_TAB_TYPE::COSTUME &&
           item.slotType != ITEM_EQUIP_SLOT::BELT;
}

// A material must lead in level or enchant, not in both, and its grade may not exceed the main
// item's. For a main item at Lv.5 +3, one at Lv.1 +4 passes on its enchant; one at Lv.5 +3 does
// not. Locked items pass here and are refused in ClickRow.
bool UIBlackSmith_Inheritance::IsMaterial(const ItemData& item) const {
    const Shared<ItemData>& main = m_source_data;
    if (!main) return false;
    const bool isAhead = item.itemLevel > main->itemLevel || item.itemEnchat_Level > main->itemEnchat_Level;
    return item.itemUID != main->itemUID && !item.IsWorn() && item.maintype == main->maintype &&
           item.slotType != ITEM_EQUIP_SLOT::BELT && item.user_class == main->user_class && item.grade <= main->grade &&
           isAhead && !IsFresh(item) && item.slotType == main->slotType;
}

void UIBlackSmith_Inheritance::RefreshScrollData() {
    scrollDataList.clear();
    int owned = 0;
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (item->sub_type != kScroll) continue;
            scrollDataList.push_back(item);
            owned += item->itemCount;
        }
    }
    // Reset first, so that a missing table row leaves both costs at 0 instead of those of the
    // material picked before.
    costGold = costScrollCount = 0;
    // A material at +0 is priced by the row for enchant level 1; from +1 on, its own level picks
    // the row.
    const int enchant = std::max<int>(m_raw_data->itemEnchat_Level, 1);
    const auto cost = FindRow(GetTable<XML_GameData_Table>()->ItemEnchants(),
                              &XML_GameData_item_enchant_infoData::enchant_level, enchant);
    if (cost) {
        costGold = cost->cost_gold_inheritance;
        costScrollCount = cost->cost_scroll_inheritance;
    }
    // Owning exactly the cost counts as enough: 3 of 5 gives "[FF0005]3 / 5[-]", while 5 of 5
    // starts with "[00FF00]".
    scrollCountLabel->SetText(
        Format("{0}{1} / {2}[-]", owned < costScrollCount ? "[FF0005]" : "[00FF00]", owned, costScrollCount));
    costGoldLabel->SetText(CommonUtil::ConvertValueStringFormat(costGold));
}

}  // namespace halcyra
