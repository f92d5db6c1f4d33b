/*
 * Draws one day of an attendance track and keeps its claimed look up to date. OnStart takes the
 * day number from the node's name, then the reward comes from the attendance tables and the
 * claimed state from ConnectRewardData. Update asks for the claimed state again until isSetDone is
 * set. The item rows stored while drawing are handed to UIConnectReward when the cell or its bonus
 * is touched.
 */
#include "ui/screens/progress/ui_connect_reward_cell.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/records/connect_reward_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_connect_reward.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_attendance;
using TXGameTable::XML_GameData_Table;

constexpr int kWeekBonusDay = 7;
constexpr int kMonthBonusEvery = 7;

// The lists hold day 1 at position 0, so day 7 reads element 6. Day 0, the number of a cell whose
// name does not parse, would be position -1 and gives null, as does a missing ConnectRewardData.
// The pointer leads into the live list, so use it at once and do not keep it.
const ConnectRewardData::RewardInfo* EntryOf(int track, int day) {
    const Ref<ConnectRewardData> data = ConnectRewardData::instance;
    if (!data) return nullptr;
    const auto at = [day](const auto& list) -> const ConnectRewardData::RewardInfo* {
        return InRange(list, day - 1) ? &list[static_cast<size_t>(day - 1)] : nullptr;
    };
    if (track == UIConnectRewardCell::kConnectionTrack) return at(data->dayRewardInfoList);
    if (track == UIConnectRewardCell::kWeekTrack) return at(data->weekRewardInfoList);
    return at(data->monthRewardInfoList);
}

// Looks the day up by its index field, not by its position, so the rows may have gaps or any
// order. The template lets the tracks' different row types share one search and come back as their
// common base.
template <class Row>
const XML_GameData_attendance* FindDay(const std::vector<Row>& rows, int day) {
    const auto found = std::ranges::find(rows, day, &XML_GameData_attendance::index);
    return found != rows.end() ? &*found : nullptr;
}

// Whether the reward is an item that the cell now shows.
bool ShowItem(Sprite& icon, Label& count, Row<TXGameTable::XML_Item>& stored, int itemIndex, int itemCount) {
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(itemIndex);
    // An unknown item leaves the icon, the count and the stored row as they were.
    if (!item) return false;
    stored = item;
    if (UIGame::instance) icon.SetAtlas(UIGame::instance->GetAtlas(item->atlas));
    icon.SetSprite(item->itemicon);
    count.SetText(CommonUtil::ConvertValueStringFormat(itemCount, STRINGFORMATTYPE::NUMBERING));
    return true;
}

}  // namespace

// The hours are left out below 60 minutes and the minutes when they are zero: 120 gives " 2시간",
// and 0 gives the leading space alone.
std::string ConnectionTimeText(int minutes) {
    std::string text = minutes < 60 ? " " : Format(" {0}시간", minutes / 60);
    if (minutes % 60 > 0) text += Format("{0}분", minutes % 60);
    return text;
}

HALCYRA_COMPONENT(UIConnectRewardCell);

void UIConnectRewardCell::Describe(Type<UIConnectRewardCell>& type) {
    type.Field("track", &UIConnectRewardCell::track);
    type.Field("itemIconSprite", &UIConnectRewardCell::itemIconSprite);
    type.Field("itemCountLabel", &UIConnectRewardCell::itemCountLabel);
    type.Field("dayLabel", &UIConnectRewardCell::dayLabel);
    type.Field("completeObj", &UIConnectRewardCell::completeObj);
    type.Field("effectObj", &UIConnectRewardCell::effectObj);
    type.Field("bonusItemIconSprite", &UIConnectRewardCell::bonusItemIconSprite).Optional();
    type.Field("bonusItemCountLabel", &UIConnectRewardCell::bonusItemCountLabel).Optional();
    type.Method("RewardButtonClick", &UIConnectRewardCell::RewardButtonClick);
    type.Method("BonusRewardButtonClick", &UIConnectRewardCell::BonusRewardButtonClick);
}

// On the month track these are days 7, 14, 21 and so on. The check above zero keeps out an
// unparsed day, since 0 % 7 is also 0. The connection track has none.
bool UIConnectRewardCell::IsBonusDay() const {
    if (track == kWeekTrack) return myDayName == kWeekBonusDay;
    return track == kMonthTrack && myDayName > 0 && myDayName % kMonthBonusEvery == 0;
}

void UIConnectRewardCell::OnStart() {
    myDayName = ParseNumber<int>(GetNode().Name()).value_or(0);
    ShowClaimed();
    // Sets no colours and does not switch the item icon back on, so a claimed look applied just
    // before survives.
    SetRewardUI();
}

void UIConnectRewardCell::Update() {
    // A claim can be recorded while the cell is on screen, so the state is polled. Nothing in this
    // class clears isSetDone, so a greyed cell stays grey.
    if (!isSetDone) ShowClaimed();
}

void UIConnectRewardCell::ShowClaimed() {
    const ConnectRewardData::RewardInfo* entry = EntryOf(track, myDayName);
    // Both flags are needed; with only one set the cell stays as it is and the next Update looks
    // again.
    if (!entry || !entry->isClickDone || !entry->isRewardDone) return;
    // The received mark takes the reward's place: drawn over it, a taller icon would stick out around it.
    completeObj->SetActive(true);
    itemIconSprite->GetNode().SetActive(false);
    itemCountLabel->SetColor(kClaimedGrey);
    dayLabel->SetColor(kClaimedGrey);
    if (bonusItemCountLabel && IsBonusDay()) bonusItemCountLabel->SetColor(kClaimedGrey);
    isSetDone = true;
}

void UIConnectRewardCell::SetRewardUI() {
    const XML_GameData_Table& data = *GetTable<XML_GameData_Table>();
    const XML_GameData_attendance* row = track == kConnectionTrack ? FindDay(data.ConnectionRewards(), myDayName)
                                         : track == kWeekTrack     ? FindDay(data.WeekAttendance(), myDayName)
                                                                   : FindDay(data.MonthAttendance(), myDayName);
    // A day without a table row keeps the template's look.
    if (!row) return;
    // Slot 0 of the row is the day's own reward, slot 1 the bonus.
    ShowItem(*itemIconSprite, *itemCountLabel, xml_item, row->reward_item_index[0], row->reward_item_num[0]);
    if (IsBonusDay() && bonusItemIconSprite && bonusItemCountLabel) {
        // A bonus day whose second slot is empty shows no badge: the template's picture would promise a reward
        // that the day does not pay, and its touch would open a bare tooltip.
        const bool paid = ShowItem(*bonusItemIconSprite, *bonusItemCountLabel, xml_item2, row->reward_item_index[1],
                                   row->reward_item_num[1]);
        if (const Ref<Node> bonus = bonusItemIconSprite->GetNode().Parent()) bonus->SetActive(paid);
    }
    if (track == kConnectionTrack) {
        // The row found above has the type common to the tracks, so the time is read from the
        // connection track's own row.
        const auto connection = FindRow(data.ConnectionRewards(),
                                        &TXGameTable::XML_GameData_attendance_keep_connection_info::index, myDayName);
        if (connection) dayLabel->SetText(ConnectionTimeText(connection->time));
    }
}

void UIConnectRewardCell::RewardButtonClick() {
    // The label's text is passed on, so the tooltip repeats the count exactly as the cell formats
    // it.
    if (UIConnectReward::instance) UIConnectReward::instance->ToolTipButtonClick(itemCountLabel->Text(), xml_item);
}

void UIConnectRewardCell::BonusRewardButtonClick() {
    if (UIConnectReward::instance && bonusItemCountLabel) {
        UIConnectReward::instance->ToolTipButtonClick(bonusItemCountLabel->Text(), xml_item2);
    }
}

}  // namespace halcyra
