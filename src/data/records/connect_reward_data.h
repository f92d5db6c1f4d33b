// The state of the three attendance tracks: time connected today, days of the week and days of the month.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "net/protocol/feature_codes.h"

namespace halcyra {

class ConnectRewardData : public Component {
public:
    struct RewardInfo {
        bool IsPending() const { return isRewardDone && !isClickDone; }

        bool isRewardDone = false;  // earned
        bool isClickDone = false;   // claimed
        DateTime rewardDoneTime;
        DateTime rewardStartTime;
    };

    struct DayRewardInfo : RewardInfo {
        double totalSeconds = 0;  // of connection needed
    };

    struct CalendarRewardInfo : RewardInfo {
        // The first four o'clock in the morning after the start.
        DateTime rewardResetTime() const;
    };

    static inline Ref<ConnectRewardData> instance;
    static void Describe(Type<ConnectRewardData>& type);

    // Starts all three tracks afresh; needs the tables.
    void SetRewardData();
    // Applies one answer of the server. For the calendars, `index` is today's position and `reward` is 1 when today
    // has been claimed. For the connection track they are the seconds connected and the number of rewards claimed.
    void SetPlayerRewardInfo(int index, int reward, ATTENDANCE_TYPE type);

    // Whether the player has hidden the attendance popup for today.
    bool GetOneDayShow() const;
    void SetOneDayShow(bool isHidden);
    // The seconds connected today as the server counts them: its count at the last answer and the time since.
    double SecondsConnected() const;

    bool isCharacterConnect = false;  // the popup has been opened for this character
    bool isOpenConnectReward = false;
    bool isOpenEventPage = false;

    double clientTimeCount = 0;  // seconds connected today
    double serverTimeCount = 0;
    int dayRewardCount = 0;
    int weekRewardCount = 0;
    int monthRewardCount = 0;
    std::vector<DayRewardInfo> dayRewardInfoList;
    std::vector<CalendarRewardInfo> weekRewardInfoList;
    std::vector<CalendarRewardInfo> monthRewardInfoList;

private:
    void OnCreate() override;
    void FixedUpdate() override;

    void ResetConnectionRewards();
    void ApplyConnectionTime(int secondsConnected, int claimed);
    Routine CheckDayRewardTime();

    RoutineHandle timer_;
};

}  // namespace halcyra
