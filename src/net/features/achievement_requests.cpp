/*
 * Builds the requests for achievement progress, attendance rewards and rune raises. The
 * achievement ones send nothing before the tracker's loadComplete is set, and they leave the
 * record they are given unchanged: a step or flag asked for here enters the tracker only when
 * Network_Recv::G2C_R_Achievement stores the server's answer.
 */
#include "base/log.h"
#include "data/records/achievement_data.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"

namespace halcyra {
namespace {

// Only the server counts the progress of events.
constexpr int kCountedByServer = XML_Achievement::kEvent;

// What a request claims, which may be ahead of the record it is about.
struct Progress {
    int step;
    int value;
    bool isComplete;
    bool isReward;
};

bool AchievementsLoaded() {
    return ClientAchievementManager::instance->loadComplete;
}

void SendProgress(ACHIEVEMENT_PROTOCOL code, const AchievementData& data, Progress progress) {
    if (!AchievementsLoaded()) return;
    Request request(C2G_ACHIEVEMENT, code);
    request.Int32(data.index()).Byte(data.mainType);
    request.Int32(progress.step).Int32(progress.value).Byte(progress.isComplete).Byte(progress.isReward).Send();
}

void ClaimPeriodReward(ACHIEVEMENT_PROTOCOL code, int completeCount, int totalCount) {
    // Each count travels as a single byte, so it has to lie within 0 to 255.
    if (AchievementsLoaded()) Request(C2G_ACHIEVEMENT, code).Byte(completeCount).Byte(totalCount).Send();
}

}  // namespace

void Network_Send::C2G_Achievement_Update_Value(const AchievementData& data) {
    // Only a count above the confirmed one is worth sending: 5 over 3 goes out, 3 over 3 does not.
    if (data.hunt == kCountedByServer || data.tempValue <= data.Value) return;
    SendProgress(AP_UPDATE_VALUE, data, {data.step, data.tempValue, data.isComplete, data.isReward});
}

void Network_Send::C2G_Achievement_Update_Step(const AchievementData& data) {
    SendProgress(AP_UPDATE_STEP, data, {data.step + 1, data.tempValue, data.isComplete, data.isReward});
}

void Network_Send::C2G_Achievement_Update_NotAdd_Step(const AchievementData& data) {
    // Shares its code with C2G_Achievement_Update_Step but names the step the record is at: at
    // step 2 this sends 2, the other 3.
    SendProgress(AP_UPDATE_STEP, data, {data.step, data.tempValue, data.isComplete, data.isReward});
}

void Network_Send::C2G_Achievement_Complete(const AchievementData& data) {
    if (data.hunt == kCountedByServer || data.isComplete) return;
    // Sends the confirmed Value, not tempValue, with the completion flag already raised.
    SendProgress(AP_COMPLETE, data, {data.step, data.Value, true, data.isReward});
}

void Network_Send::C2G_Achievement_Reward(const AchievementData& data) {
    SendProgress(AP_REWARD, data, {data.step, data.Value, true, true});
}

void Network_Send::C2G_Achievement_Daily_All_Complete(int completeCount, int totalCount) {
    ClaimPeriodReward(AP_REWARD_DAILY_ALL_COMPLETE, completeCount, totalCount);
}

void Network_Send::C2G_Achievement_Weekly_All_Complete(int completeCount, int totalCount) {
    ClaimPeriodReward(AP_REWARD_WEEKLY_ALL_COMPLETE, completeCount, totalCount);
}

void Network_Send::C2G_Achievement_Monthly_All_Complete(int completeCount, int totalCount) {
    ClaimPeriodReward(AP_REWARD_MONTHLY_ALL_COMPLETE, completeCount, totalCount);
}

void Network_Send::C2G_ATTENDANCE(int type, int count, int reward) {
    // The id is qualified because its bare name would mean this method here.
    Request(RZ_Network::C2G_ATTENDANCE, ATTP_REWARD).Int32(type).Int32(count).Int32(reward).Send();
}

void Network_Send::C2G_Request_Rune_Level_Up(int rune_index, int nextlevel, const ItemList& itemList) {
    // A count byte and a frame of 1024 bytes hold 67 stacks of 15 bytes behind the rune's numbers; a longer list would
    // be cut, so none of it goes.
    constexpr size_t kMaxStacks = 67;
    // The two numbers and the count byte take 9 bytes: 67 stacks make 1005 + 9 = 1014, while 68
    // would make 1029 and pass 1024.
    if (itemList.size() > kMaxStacks) {
        LogWarning("A rune's raise names {} stacks, more than a request holds", itemList.size());
        return;
    }
    Request request(C2G_RUNE, RUNEP_LEVEL_UP);
    request.Int32(rune_index).Int32(nextlevel);
    request.CountedStacks(itemList).Send();
}

}  // namespace halcyra
