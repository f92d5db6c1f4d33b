/*
 * Raises an item's enchant level with scrolls and, if ticked, protection stones. A first tap puts
 * the main item in; later taps gather scroll stacks of one sub-type in temp_list_scroll, from
 * which _CheckScrollCount works out the stacks to send. OnEnchant_Request does all its checks,
 * then sets isRecv to false, keeps the item in requested_ and locks the workshop. EnchantOK undoes
 * these three, shows the result, and either keeps the item for another try or empties the tab.
 */
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"

#include <fmt/format.h>

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/item_rules.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_item_enchant_infoData;

constexpr int kWrongScrollText = 6003;
constexpr int kTooFewScrollsText = 6004;
constexpr int kTooFewStonesText = 6001;
constexpr int kNoStonesNeededText = 20038;
constexpr int kTooLittleGoldText = 5004;
constexpr int kHighestPreviewLevel = CommonUtil::DEF_MAX_ENCHANT_LEVEL;
// The rates are in millionths; the player reads hundredths of a percent.
constexpr double kRatePerPercent = 10000;
constexpr std::string_view kProtectionStone = "isc_maphr";
constexpr std::string_view kNoScrollText = "강화주문서";
constexpr std::string_view kNoMainItemText = "메인";

// Any type other than armor and accessory counts as a weapon.
std::string FamilyOf(INVEN_TAB_TYPE type) {
    if (type == INVEN_TAB_TYPE::ARMOR) return "armor";
    return type == INVEN_TAB_TYPE::ACCESSORY ? "accessory" : "weapon";
}

// The three kinds of scroll that fit an item: normal, blessed and ancient.
bool IsScrollFor(std::string_view subType, INVEN_TAB_TYPE type) {
    // For armor this gives "isc_armor_enchant_scroll", with "_bless" or "_ancient" added for the
    // other two. The match is exact, so a weapon scroll is refused for armor.
    const std::string normal = "isc_" + FamilyOf(type) + "_enchant_scroll";
    return subType == normal || subType == normal + "_bless" || subType == normal + "_ancient";
}

bool IsAncient(std::string_view subType) {
    return subType.find("ancient") != std::string_view::npos;
}

// The scroll's sub-type alone decides the kind of request; a name with neither word is a normal
// enchant.
ITEM_PROTOCOL RequestKindOf(std::string_view subType) {
    if (subType.find("bless") != std::string_view::npos) return IP_ENCHANT_BLESS;
    return IsAncient(subType) ? IP_ENCHANT_ANCIENT : IP_ENCHANT;
}

// An item at level 4 looks for the row of level 5. The result is null when the table ends before
// that, and each caller tests for it.
Row<XML_GameData_item_enchant_infoData> NextLevelRow(const ItemData& item) {
    return FindRow(GetTable<XML_GameData_Table>()->ItemEnchants(), &XML_GameData_item_enchant_infoData::enchant_level,
                   item.itemEnchat_Level + 1);
}

// Gathers every stack of protection stones from the player's items as they are now; empty when
// there is no player.
ItemList OwnedStones() {
    ItemList stones;
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (item->maintype == INVEN_TAB_TYPE::GENERAL && item->sub_type == kProtectionStone) stones.push_back(item);
        }
    }
    return stones;
}

int CountOf(const ItemList& stacks) {
    int total = 0;
    for (const Shared<ItemData>& stack : stacks) total += stack->itemCount;
    return total;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Enchant);

void UIBlackSmith_Enchant::Describe(Type<UIBlackSmith_Enchant>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_Enchant::goWindow);
    type.Field("goDesc", &UIBlackSmith_Enchant::goDesc);
    type.Field("goNextInfo", &UIBlackSmith_Enchant::goNextInfo);
    type.Field("goResult", &UIBlackSmith_Enchant::goResult);
    type.Field("tr_src", &UIBlackSmith_Enchant::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_Enchant::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_Enchant::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_Enchant::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_Enchant::btn_RemoveRaws);
    type.Field("label_scroll_count", &UIBlackSmith_Enchant::label_scroll_count);
    type.Field("label_enchant_rate", &UIBlackSmith_Enchant::label_enchant_rate);
    type.Field("label_need_cost", &UIBlackSmith_Enchant::label_need_cost);
    type.Field("label_saveitem_count", &UIBlackSmith_Enchant::label_saveitem_count);
    type.Field("spr_icon_check_maprh", &UIBlackSmith_Enchant::spr_icon_check_maprh);
    type.Field("label_stat_title", &UIBlackSmith_Enchant::label_stat_title);
    type.Field("label_stat_value", &UIBlackSmith_Enchant::label_stat_value);
    type.Field("label_next_value", &UIBlackSmith_Enchant::label_next_value);
    type.Field("ResultItemIcon", &UIBlackSmith_Enchant::ResultItemIcon);
    type.Field("label_result_name", &UIBlackSmith_Enchant::label_result_name);
    type.Field("label_result_itemName", &UIBlackSmith_Enchant::label_result_itemName);
    type.Field("label_result_state", &UIBlackSmith_Enchant::label_result_state);
    type.Field("label_before_EnchantLv", &UIBlackSmith_Enchant::label_before_EnchantLv);
    type.Field("label_current_EnchantLv", &UIBlackSmith_Enchant::label_current_EnchantLv);
    type.Field("spr_result_status", &UIBlackSmith_Enchant::spr_result_status);
    type.Field("label_result_stat_title", &UIBlackSmith_Enchant::label_result_stat_title);
    type.Field("label_result_stat_value", &UIBlackSmith_Enchant::label_result_stat_value);
    type.Field("label_result_next_value", &UIBlackSmith_Enchant::label_result_next_value);
    type.Field("goParticle", &UIBlackSmith_Enchant::goParticle);
    type.Field("SuccessObj", &UIBlackSmith_Enchant::SuccessObj);
    type.Field("FailObj", &UIBlackSmith_Enchant::FailObj);
    type.Field("resultTweenScale", &UIBlackSmith_Enchant::resultTweenScale);
    type.Method("Release_SrcItem", &UIBlackSmith_Enchant::Release_SrcItem);
    // Bound to Release_RawItem and not to RemoveResourceItem, which the code itself uses to clear
    // the scrolls.
    type.Method("Release_RawItem", &UIBlackSmith_Enchant::Release_RawItem);
    type.Method("OnCheckMaprh", &UIBlackSmith_Enchant::OnCheckMaprh);
    type.Method("OnEnchant_Request", &UIBlackSmith_Enchant::OnEnchant_Request);
}

void UIBlackSmith_Enchant::UIInit() {
    // Closing the popup goes through OnCloseResult, so the tutorial is also told.
    goResult->DisableHandler.Add(this, [this] { OnCloseResult(); });
}

void UIBlackSmith_Enchant::Open() {
    UIBlackSmithTab::Open();
    goResult->SetActive(false);
    goWindow->SetActive(true);
    goDesc->SetActive(true);
    goNextInfo->SetActive(false);
    Release_SrcItem();
}

void UIBlackSmith_Enchant::OnClose() {
    UIBlackSmithTab::OnClose();
}

void UIBlackSmith_Enchant::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!m_IsEnchant) return AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    // One tap on a scroll already picked drops all picked stacks, not just that one.
    if (row->m_IsUsed) return RemoveResourceItem();
    AddResourceItem(row);
}

// Starts the second stage, in which taps pick scrolls.
void UIBlackSmith_Enchant::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    // MainItem answers from this slot, so it must be filled before the stone count and the scroll
    // list below, which would otherwise find no main item.
    m_uiSource = PutInSlot(tr_src, row->data);
    m_IsEnchant = true;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(row->data->item_name);
    UpdateSaveStone();
    SetUIRawsitemList();
}

// Adds one more stack of scrolls to the pick and refreshes cost, rate and counts. Several stacks
// may go in, as long as they share the first one's sub-type, because a request has a single kind.
void UIBlackSmith_Enchant::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    const Shared<ItemData> main = MainItem();
    if (!main || !row->data) return;
    if (!temp_list_scroll.empty()) {
        const std::string& first = temp_list_scroll.front()->sub_type;
        if (!IsScrollFor(first, main->maintype)) return;
        if (row->data->sub_type != first) return CommonUtil::OpenWarningMsg(kWrongScrollText);
    }
    PutInSlot(tr_raw, row->data);
    row->SetSelect(true);
    m_uiRawItem = row;
    btn_RemoveRaws->SetActive(true);
    // Copies are kept, so IsPicked compares UIDs and not pointers.
    temp_list_scroll.push_back(row->data->CreateCloneData());

    const auto next = NextLevelRow(*main);
    if (!next) return;
    nNeedCost = next->cost_gold;
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(nNeedCost));
    const bool isAncient = IsAncient(row->data->sub_type);
    // Ancient scrolls have their own rate and number of scrolls; blessed ones share the normal
    // columns. The gold is the same for all three.
    const int rate = isAncient ? next->ancient_enchant_prob : next->enchant_prob;
    m_nNeedScrollCount = isAncient ? next->cost_scroll_ancient : next->cost_scroll;
    // A rate of 125000 divided by 10000 reads as 12.50%.
    label_enchant_rate->SetText(fmt::format("{:.2f}%", rate / kRatePerPercent));
    // Comes after m_nNeedScrollCount is set, since the counter shows that number beside the amount
    // held.
    ShowScrollCount();
    goNextInfo->SetActive(true);
    _UIUpdateItemStat();
    UpdateSaveStone();
    goDesc->SetActive(false);
}

// Drops all scrolls and everything worked out from them, but keeps the main item, so that new
// scrolls can be picked for it at once.
void UIBlackSmith_Enchant::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    for (const auto* lines : {&label_stat_title, &label_stat_value, &label_next_value}) {
        for (const Ref<Label>& label : *lines) label->SetText("");
    }
    label_enchant_rate->SetText("");
    m_uiRawItem = nullptr;
    temp_list_scroll.clear();
    list_scroll.clear();
    list_maprh.clear();
    m_nNeedScrollCount = 0;
    label_scroll_count->SetText(std::string(kNoScrollText));
    goNextInfo->SetActive(false);
    goDesc->SetActive(true);
}

void UIBlackSmith_Enchant::Release_RawItem() {
    RemoveResourceItem();
    isRecv = true;
}

// While a request is in flight the main item stays: its result is about to come.
void UIBlackSmith_Enchant::Release_SrcItem() {
    if (!isRecv && requested_) return;
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    RemoveResourceItem();
    m_IsEnchant = false;
    m_uiSource = nullptr;
    label_src_name->SetText(std::string(kNoMainItemText));
    label_enchant_rate->SetText("");
    m_nNeedScrollCount = 0;
    goNextInfo->SetActive(false);
    goDesc->SetActive(true);
    // Filled only after m_IsEnchant and m_uiSource are cleared, so the tab is back in its first
    // stage by then.
    SetUISourceitemList();
    isRecv = true;
}

// Switches the use of stones. Switching on needs enough of them: holding 2 where 3 are needed is
// refused with a message and leaves the tick off. Switching off does not look at the number held.
void UIBlackSmith_Enchant::OnCheckMaprh() {
    if (m_NeedSaveStoneCount < 1) return CommonUtil::OpenWarningMsg(kNoStonesNeededText);
    if (IsUseMaprh) {
        IsUseMaprh = false;
    } else if (m_TotalSaveStoneCount < m_NeedSaveStoneCount) {
        return CommonUtil::OpenWarningMsg(kTooFewStonesText);
    } else {
        IsUseMaprh = true;
    }
    spr_icon_check_maprh->SetActive(IsUseMaprh);
    UpdateSaveStone();
}

void UIBlackSmith_Enchant::OnEnchant_Request() {
    // One request at a time: isRecv stays false until the answer comes or the request is given up.
    if (!isRecv) return;
    // With no main item nothing is picked either: the scroll check refuses it.
    if (!_CheckScrollCount()) return;
    const Shared<ItemData> main = MainItem();
    if (!main) return;
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(nNeedCost, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    // The check above has refused an empty pick, so there is a first stack to read, and all stacks
    // share its sub-type.
    const ITEM_PROTOCOL kind = RequestKindOf(temp_list_scroll.front()->sub_type);
    if (IsUseMaprh) {
        // Like every check before it, this returns ahead of the direction and the lock, so a
        // refusal leaves the workshop free.
        if (!_AddSaveStone()) return;
    } else {
        // Stones gathered for an earlier try must not go out with a request made without the tick.
        list_maprh.clear();
    }
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::ENCHANT);
    if (UIBlackSmith::instance) UIBlackSmith::instance->PlayBlackSmithSound("UI_Enchant_01");
    isRecv = false;
    // Kept apart from the slot, so that the answer is applied to the item that was sent.
    requested_ = main;
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    // A false result means that no answer will come, so the item is let go and the waiting state
    // is undone right here.
    if (!Network_Send::instance->C2G_Item_Enchant_Request(kind, *main, list_maprh, list_scroll, m_nScrollListCount)) {
        requested_ = nullptr;
        LetGoUnsent();
    }
}

// Without a direction nothing else would unlock the workshop.
void UIBlackSmith_Enchant::EnchantOK(uint8_t before, uint8_t enchantLevel) {
    isRecv = true;
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    HideParticles();
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    // Taken out and emptied in one step. With isRecv already true, Release_SrcItem further down is
    // then no longer held back by its guard for requests in flight.
    const Shared<ItemData> main = std::exchange(requested_, nullptr);
    if (main) {
        // The new level is written first, because the slot, the popup and the test for another try
        // all read it from the item.
        main->itemEnchat_Level = enchantLevel;
        OpenResult(*main, before, enchantLevel);
    }
    m_nNeedScrollCount = 0;
    ClearRows(uiitemlist_raw);
    // The item stays for another try only if it is still the one in the slot, still held and below
    // the limit for its grade. Otherwise the whole tab is emptied.
    if (main && main == MainItem() && IsHeld(*main) &&
        main->itemEnchat_Level < CommonUtil::GetItemEnchant_Max(main->grade)) {
        RemoveResourceItem();
        isRecv = true;
        SetUIRawsitemList();
    } else {
        Release_SrcItem();
    }
    UpdateSaveStone();
}

// The scrolls stay picked for another try.
bool UIBlackSmith_Enchant::GiveUpRequest() {
    if (!UIBlackSmithTab::GiveUpRequest()) return false;
    // With requested_ empty, Release_SrcItem no longer refuses to take the main item out.
    requested_ = nullptr;
    return true;
}

void UIBlackSmith_Enchant::OnCloseResult() {
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    goResult->SetActive(false);
}

// Lists pieces of the shown kind that are still below their own enchant limit, without general
// items, costumes and belts. The level plays no part here.
bool UIBlackSmith_Enchant::IsCandidate(const ItemData& item) const {
    return static_cast<int>(item.maintype) == tabStatusNum && item.maintype != INVEN_TAB_TYPE::GENERAL &&
           item.maintype != INVEN_TAB_TYPE::COSTUME && item.slotType != ITEM_EQUIP_SLOT::BELT &&
           item.itemEnchat_Level < item.itemEnchantMax;
}

// Without a main item nothing fits, since the scroll's family follows from the item's kind.
bool UIBlackSmith_Enchant::IsMaterial(const ItemData& item) const {
    const Shared<ItemData> main = MainItem();
    return main && item.maintype == INVEN_TAB_TYPE::GENERAL && IsScrollFor(item.sub_type, main->maintype);
}

bool UIBlackSmith_Enchant::IsPicked(const ItemData& item) const {
    return std::ranges::any_of(temp_list_scroll,
                               [&](const Shared<ItemData>& copy) { return copy->itemUID == item.itemUID; });
}

Shared<ItemData> UIBlackSmith_Enchant::MainItem() const {
    return m_uiSource ? m_uiSource->data : nullptr;
}

// Counts the stones held and needed for the next level and shows both. It does nothing without a
// main item, and leaves the label alone when there is no row for the next level.
void UIBlackSmith_Enchant::UpdateSaveStone() {
    const Shared<ItemData> main = MainItem();
    if (!main) return;
    m_TotalSaveStoneCount = CountOf(OwnedStones());
    const auto next = NextLevelRow(*main);
    if (!next) return;
    m_NeedSaveStoneCount = next->cost_maphr;
    label_saveitem_count->GetNode().Parent()->SetActive(true);
    label_saveitem_count->SetText(Counter("", m_TotalSaveStoneCount, m_NeedSaveStoneCount));
}

// Without a row for the next level the stack is picked with no preview, and no count either.
void UIBlackSmith_Enchant::ShowScrollCount() {
    const Shared<ItemData> main = MainItem();
    if (!main || temp_list_scroll.empty() || !NextLevelRow(*main)) return;
    label_scroll_count->SetText(
        Counter(temp_list_scroll.back()->item_name + " ", HeldCount(temp_list_scroll), m_nNeedScrollCount));
}

void UIBlackSmith_Enchant::OnMaterialsChanged() {
    ShowScrollCount();
    UpdateSaveStone();
}

void UIBlackSmith_Enchant::_UIUpdateItemStat() {
    const Shared<ItemData> main = MainItem();
    if (!main) return;
    // Capped at the highest level there is a preview for. The item level is the same on both sides
    // below, so the difference shown comes from the enchant alone.
    const int next = std::min(main->itemEnchat_Level + 1, kHighestPreviewLevel);
    ShowStats(*main, {main->itemLevel, main->itemEnchat_Level}, {main->itemLevel, next}, true,
              {label_stat_title, label_stat_value, label_next_value});
}

// Fills list_scroll with what the request will use up, taken from the picked stacks. No pick at
// all and too few scrolls end in the same message.
bool UIBlackSmith_Enchant::_CheckScrollCount() {
    // Emptied first, so a failed check leaves no stacks from an earlier try.
    list_scroll.clear();
    const std::optional<ItemList> taken =
        temp_list_scroll.empty() ? std::nullopt
                                 : AllocateStacks(temp_list_scroll, m_nNeedScrollCount, StackOrder::SmallestFirst);
    if (!taken) {
        CommonUtil::OpenWarningMsg(kTooFewScrollsText);
        return false;
    }
    list_scroll = *taken;
    m_nScrollListCount = static_cast<int>(list_scroll.size());
    return true;
}

// Counts the stones again from the player's items rather than trusting the total that was last
// shown.
bool UIBlackSmith_Enchant::_AddSaveStone() {
    const ItemList owned = OwnedStones();
    if (CountOf(owned) < m_NeedSaveStoneCount) {
        CommonUtil::OpenWarningMsg(kTooFewStonesText);
        return false;
    }
    list_maprh.clear();
    // A level that needs no stones goes through with an empty list, even if the tick is still on.
    if (m_NeedSaveStoneCount < 1) return true;
    list_maprh = AllocateStacks(owned, m_NeedSaveStoneCount, StackOrder::AsListed).value_or(ItemList{});
    return true;
}

void UIBlackSmith_Enchant::OpenResult(const ItemData& item, uint8_t before, uint8_t after) {
    // Going from 5 to 6 is a success; an unchanged or lower level is a failure.
    const bool isRaised = after > before;
    goResult->SetActive(true);
    goParticle->SetActive(isRaised);
    SuccessObj->SetActive(isRaised);
    FailObj->SetActive(!isRaised);
    // The level on the item has changed by now, so the icon in the main slot is drawn again.
    if (m_uiSource) m_uiSource->RefresUIInfo();
    label_result_state->SetText(isRaised ? "강화성공" : "강화실패");
    if (!isRaised) label_result_itemName->SetText(item.item_name);
    label_before_EnchantLv->SetText(std::to_string(before));
    label_current_EnchantLv->SetText(std::to_string(after));
    label_current_EnchantLv->SetColor(isRaised ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    label_result_name->SetText(item.item_name);
    // The popup gets a copy, so it does not share its record with the main slot.
    ResultItemIcon->SetItemData(item.CreateCloneData());
    // The old level comes from the answer, because the item itself already carries the new one.
    ShowStats(item, {item.itemLevel, before}, {item.itemLevel, after}, false,
              {label_result_stat_title, label_result_stat_value, label_result_next_value});
    // An arrow stands only beside a stat.
    for (size_t i = 0; i < spr_result_status.size(); ++i) {
        spr_result_status[i]->SetSprite(isRaised ? "icon_arrow_up" : "icon_arrow_down");
        // Reads the titles that ShowStats has just written, so this loop has to follow it. The
        // size test covers arrows that have no title label.
        spr_result_status[i]->SetActive(i < label_result_stat_title.size() &&
                                        !label_result_stat_title[i]->Text().empty());
    }
}

}  // namespace halcyra
