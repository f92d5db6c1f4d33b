/*
 * Tracks which attendance rewards are earned and which are claimed. SetRewardData builds the three
 * lists, then each server answer goes through SetPlayerRewardInfo, which rebuilds the list it
 * concerns. The calendars change only with such answers, while the connection track also runs a
 * timer that marks rewards as earned between them. FixedUpdate shows the HUD mark while any reward
 * is earned but unclaimed.
 */
#include "data/records/connect_reward_data.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/platform/settings.h"
#include "engine/scene/node.h"
#include "ui/hud/ui_game.h"

namespace halcyra {
namespace {

using Calendar = std::vector<ConnectRewardData::CalendarRewardInfo>;

constexpr int kConnectionRewards = 6;
constexpr int kWeekDays = 7;
constexpr int kMonthDays = 28;
constexpr int kResetHour = 4;
constexpr std::string_view kHiddenOnKey = "oneDayShowTime";

DateTime ServerNow() {
    return HalcyraManager::instance ? HalcyraManager::instance->GetServerDateTime() : DateTime();
}

// 4 March gives 304. No date gives 0, which leaves 0 free to mean "not hidden".
int Today() {
    return ServerNow().Month() * 100 + ServerNow().Day();
}

Calendar EmptyCalendar(int days) {
    Calendar calendar(days);
    for (auto& day : calendar) day.rewardStartTime = ServerNow();
    return calendar;
}

// With 7 days and `today` 2, days 0 and 1 become earned and claimed. A `claimed` of 0 leaves day 2
// pending and the count at 2; 1 settles it and makes the count 3. On the last day a claim wraps
// the count to 0.
void ApplyDay(Calendar& calendar, int& count, int days, int today, int claimed) {
    if (today < 0 || today >= days) return;
    calendar = EmptyCalendar(days);
    for (int day = 0; day < today; ++day) calendar[day].isRewardDone = calendar[day].isClickDone = true;
    // Any other value settles the past days only and leaves today unearned and the count
    // unchanged.
    if (claimed != 0 && claimed != 1) return;

    calendar[today].isRewardDone = true;
    calendar[today].isClickDone = claimed == 1;
    count = (today + claimed) % days;
}

bool AnyPending(const auto& rewards) {
    return std::ranges::any_of(rewards, &ConnectRewardData::RewardInfo::IsPending);
}

}  // namespace

DateTime ConnectRewardData::CalendarRewardInfo::rewardResetTime() const {
    const DateTime sameDay = rewardStartTime.Date().AddHours(kResetHour);
    // A start at 03:00 resets at 04:00 the same day; a start at exactly 04:00 resets the next day.
    return rewardStartTime < sameDay ? sameDay : sameDay.AddDays(1);
}

HALCYRA_COMPONENT(ConnectRewardData);

void ConnectRewardData::Describe(Type<ConnectRewardData>& type) {
    type.Field("isOpenEventPage", &ConnectRewardData::isOpenEventPage);
}

void ConnectRewardData::OnCreate() {
    if (!instance) instance = this;
    GetNode().KeepAcrossScenes();
}

void ConnectRewardData::FixedUpdate() {
    if (!UIGame::instance || !UIGame::instance->newConnectRewardObj) return;
    const bool isPending =
        AnyPending(dayRewardInfoList) || AnyPending(weekRewardInfoList) || AnyPending(monthRewardInfoList);
    UIGame::instance->newConnectRewardObj->SetActive(isPending);
}

void ConnectRewardData::SetRewardData() {
    ResetConnectionRewards();
    weekRewardInfoList = EmptyCalendar(kWeekDays);
    monthRewardInfoList = EmptyCalendar(kMonthDays);
}

void ConnectRewardData::ResetConnectionRewards() {
    // The timer routine indexes the list, so it is stopped before the list is emptied.
    timer_.Stop();
    dayRewardInfoList.clear();
    const auto& rows = GetTable<XML_GameData_Table>()->ConnectionRewards();
    for (int number = 1; number <= kConnectionRewards; ++number) {
        const auto row = FindRow(rows, &XML_GameData_attendance::index, number);
        // Stopping at the first gap keeps list position and reward number in step: position 0 is
        // always number 1.
        if (!row) return;
        DayRewardInfo& reward = dayRewardInfoList.emplace_back();
        reward.rewardStartTime = ServerNow();
        // The table gives minutes.
        reward.totalSeconds = row->time * 60.0;
    }
}

void ConnectRewardData::SetPlayerRewardInfo(int index, int reward, ATTENDANCE_TYPE type) {
    if (type == ATTENDANCE_TYPE_MONTH) ApplyDay(monthRewardInfoList, monthRewardCount, kMonthDays, index, reward);
    if (type == ATTENDANCE_TYPE_WEEK) ApplyDay(weekRewardInfoList, weekRewardCount, kWeekDays, index, reward);
    if (type == ATTENDANCE_TYPE_KEEP_CONNECT) ApplyConnectionTime(index, reward);
}

void ConnectRewardData::ApplyConnectionTime(int secondsConnected, int claimed) {
    // A count out of range is ignored before anything is reset, so the running timer and the list
    // survive it.
    if (claimed < 0 || claimed > kConnectionRewards) return;
    ResetConnectionRewards();
    // The table may hold fewer rewards than were claimed, and the loop below must stay inside the
    // list.
    dayRewardCount = std::min<int>(claimed, std::ssize(dayRewardInfoList));
    for (int i = 0; i < dayRewardCount; ++i)
        dayRewardInfoList[i].isRewardDone = dayRewardInfoList[i].isClickDone = true;
    // The list was rebuilt just above, so its start times mark the moment this count was received;
    // later time is measured from there.
    clientTimeCount = serverTimeCount = secondsConnected;
    timer_ = StartRoutine(CheckDayRewardTime());
}

Routine ConnectRewardData::CheckDayRewardTime() {
    while (InRange(dayRewardInfoList, dayRewardCount)) {
        // Real time: the server goes on counting while a tutorial has stopped the clock.
        co_await RealSeconds(static_cast<float>(dayRewardInfoList[dayRewardCount].totalSeconds - clientTimeCount));

        DayRewardInfo& reward = At(dayRewardInfoList, dayRewardCount);
        // Recomputed from the server's clock, so errors in the waits do not add up from one reward
        // to the next.
        clientTimeCount = serverTimeCount + (ServerNow() - reward.rewardStartTime).TotalSeconds();
        reward.isRewardDone = true;
        ++dayRewardCount;
    }
}

double ConnectRewardData::SecondsConnected() const {
    if (dayRewardInfoList.empty()) return clientTimeCount;
    return serverTimeCount + (ServerNow() - dayRewardInfoList.front().rewardStartTime).TotalSeconds();
}

bool ConnectRewardData::GetOneDayShow() const {
    // A stored day stops matching when the date changes, so the popup returns without anything
    // being cleared.
    return Settings::instance->GetInt(kHiddenOnKey) == Today();
}

void ConnectRewardData::SetOneDayShow(bool isHidden) {
    Settings::instance->SetInt(kHiddenOnKey, isHidden ? Today() : 0);
}

}  // namespace halcyra
