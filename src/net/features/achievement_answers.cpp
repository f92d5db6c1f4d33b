// The answers about achievements, missions and hunting quests: the confirmed progress goes into the tracker's records.
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/achievement_announcements.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr uint8_t kMainAchievement = 1;
constexpr int kAllMissionsClaimedText = 15;
// The detail of a rewarded event record in the count of cleared missions.
constexpr int kEventCleared = 4;

struct AchievementRecord {
    int index = 0;
    uint8_t mainType = 0;
    int step = 0;
    int value = 0;
    bool isComplete = false;
    bool isReward = false;
};

// The order of the reads is the wire layout, 4 + 1 + 4 + 4 + 1 + 1 = 15 bytes, and the same one
// SendProgress writes for the requests.
AchievementRecord ReadRecord(PacketReader& packet) {
    AchievementRecord record;
    record.index = packet.ReadInt32();
    record.mainType = packet.ReadByte();
    record.step = packet.ReadInt32();
    record.value = packet.ReadInt32();
    record.isComplete = packet.ReadByte() != 0;
    record.isReward = packet.ReadByte() != 0;
    return record;
}

ClientAchievementManager& Tracker() {
    return *ClientAchievementManager::instance;
}

bool InTable(int index) {
    return static_cast<bool>(GetTable<XML_Achievement_Table>()->Find(index));
}

// The record of the index, made when there is none; `listed` tells whether it was there.
Shared<AchievementData> TakeRecord(int index, bool& listed) {
    Shared<AchievementData> record = Tracker().Find(index);
    listed = static_cast<bool>(record);
    // A new record is in none of the tracker's lists yet and is lost unless the caller hands it to
    // StoreIndex.
    return listed ? record : MakeShared<AchievementData>();
}

// Value is the count the server confirmed, tempValue the one the client reports from. Without
// `withCount` the client's count survives the answer: with tempValue 7 and an answer of 5, Value
// becomes 5 and the next C2G_Achievement_Update_Value still sends 7.
void StoreProgress(AchievementData& record, const AchievementRecord& answer, bool withCount) {
    record.mainType = answer.mainType;
    record.step = answer.step;
    record.Value = answer.value;
    if (withCount) record.tempValue = answer.value;
    record.isComplete = answer.isComplete;
    record.isReward = answer.isReward;
}

// Takes the table's fields, and lists a new record under its index and, with `inKindList`, its kind.
void StoreIndex(const Shared<AchievementData>& record, int index, bool listed, bool inKindList) {
    // Has to come before AddRecord, which is given no index and can only take it from the record.
    // A record that is already listed just has its table fields set again.
    record->SetIndex(index);
    if (!listed) Tracker().AddRecord(record, inKindList);
}

void Load(const AchievementRecord& answer) {
    // An index the table lacks is skipped here, whereas Insert keeps such a record.
    if (!InTable(answer.index)) return;
    bool listed = false;
    const Shared<AchievementData> record = TakeRecord(answer.index, listed);
    StoreProgress(*record, answer, true);
    StoreIndex(record, answer.index, listed, true);
    if (record->mainType != kMainAchievement && record->isComplete && !record->isReward) {
        AchievementAnnouncements::MissionAwaitsClaim();
    }
}

// Each AP_LOAD brings one record and this code carries none, so the work that needs the whole list
// waits for it.
void LoadComplete() {
    Tracker().StartUpdateCheck();
    Tracker().CheckRandomHunterQuest();
    AchievementAnnouncements::ListLoaded();
}

// A record whose index is not in the table is still stored, but stays out of the list of its kind.
// tempValue is left alone, so an existing record keeps what the client has counted.
void Insert(const AchievementRecord& answer) {
    bool listed = false;
    const Shared<AchievementData> record = TakeRecord(answer.index, listed);
    StoreProgress(*record, answer, false);
    StoreIndex(record, answer.index, listed, InTable(answer.index));
    AchievementAnnouncements::Inserted(answer.index, answer.mainType);
}

void UpdateStep(const AchievementRecord& answer) {
    bool listed = false;
    const Shared<AchievementData> record = TakeRecord(answer.index, listed);
    record->mainType = answer.mainType;
    record->step = answer.step;
    record->Value = record->tempValue = answer.value;
    // A hunting quest counts from one, and says so before its new step is known here.
    if (record->hunt == XML_Achievement::kHuntingQuest) {
        record->tempValue = 1;
        // Goes out only if the 1 is above the confirmed value: after an answer of 0 it is sent,
        // after an answer of 1 or more it is not.
        Network_Send::instance->C2G_Achievement_Update_Value(*record);
    }
    record->isComplete = answer.isComplete;
    record->isReward = answer.isReward;
    // A record first met here is listed by its index only, not by its kind.
    StoreIndex(record, answer.index, listed, false);
    // Follows StoreIndex, so that the type tested is the one the table gives for this index.
    if (ClientAchievementManager::CheckExceedType(record->achievement_type, record->need_index)) {
        Tracker().RefreshExccedTypeData(record->achievement_type);
    }
    AchievementAnnouncements::StepChanged(answer.index, answer.mainType);
}

void UpdateValue(const AchievementRecord& answer) {
    const Shared<AchievementData> record = Tracker().Find(answer.index);
    if (!record) return;
    StoreProgress(*record, answer, false);
    // StoreProgress has to run first, since the request carries Value and is held back once
    // isComplete is set. With a MaxValue of 10, an answer of 9 asks for nothing and one of 10 asks
    // for completion; the record itself turns complete with a later answer.
    if (record->Value >= record->MaxValue) Network_Send::instance->C2G_Achievement_Complete(*record);
    AchievementAnnouncements::ValueChanged(answer.index, answer.mainType);
}

void Complete(const AchievementRecord& answer) {
    const Shared<AchievementData> record = Tracker().Find(answer.index);
    if (!record) return;
    // Brings tempValue level with Value, so C2G_Achievement_Update_Value has nothing to report
    // until the client counts further.
    StoreProgress(*record, answer, true);
    // The record is up to date by now; only the announcement is left out for an event.
    if (answer.mainType == kMainAchievement && record->hunt == XML_Achievement::kEvent) return;
    AchievementAnnouncements::Completed(answer.index, answer.mainType);
}

void Reward(const AchievementRecord& answer) {
    const Shared<AchievementData> record = Tracker().Find(answer.index);
    if (!record) return;
    StoreProgress(*record, answer, true);
    record->SetIndex(answer.index);
    AchievementAnnouncements::Rewarded(answer.index, answer.mainType);
    if (record->hunt == XML_Achievement::kHuntingQuest) return;
    // Main types 2 to 4 give details 1 to 3, and an event gives 4. The event is tested first
    // because its record can carry main type 1, which would give 0.
    const int cleared = record->hunt == XML_Achievement::kEvent ? kEventCleared : record->mainType - 1;
    Tracker().CheckAchieveMentList(ACHIEVEMENT_TYPE::MISSION_CLEAR, cleared, 1);
}

void Reset(const AchievementRecord& answer) {
    const Shared<AchievementData> record = Tracker().Find(answer.index);
    if (!record) return;
    StoreProgress(*record, answer, true);
    // Done before the announcement, so the screens it reaches find the quest already reset.
    if (record->hunt == XML_Achievement::kHuntingQuest) Tracker().HuntQuestResetRandom(answer.index);
    AchievementAnnouncements::Reset(answer.index, answer.mainType);
}

// The member pointer lets one function serve the daily, weekly and monthly flags. The flag is
// stored only if there is a local player, but the notice depends on the value alone: 1 shows it,
// anything else is stored silently.
void StoreAllClaimed(uint8_t PlayerData::* flag, uint8_t value) {
    if (const Shared<PlayerData> player = LocalPlayer()) (*player).*flag = value;
    if (value == 1) CommonUtil::OpenWarningMsg(kAllMissionsClaimedText);
}

}  // namespace

// The first byte picks the layout of the rest. A record is read in full before its function runs,
// so a read that throws BadPacket leaves the tracker as it was.
void Network_Recv::G2C_R_Achievement(PacketReader& packet) {
    const uint8_t code = packet.ReadByte();
    switch (code) {
        case AP_LOAD: Load(ReadRecord(packet)); break;
        case AP_LOAD_COMPLETE: LoadComplete(); break;
        case AP_INSERT: Insert(ReadRecord(packet)); break;
        case AP_UPDATE_STEP: UpdateStep(ReadRecord(packet)); break;
        case AP_UPDATE_VALUE: UpdateValue(ReadRecord(packet)); break;
        case AP_COMPLETE: Complete(ReadRecord(packet)); break;
        case AP_REWARD: Reward(ReadRecord(packet)); break;
        case AP_RESET: Reset(ReadRecord(packet)); break;
        case AP_UPDATE_REWARD_DAILY_ALL_RECEIVE:
            StoreAllClaimed(&PlayerData::achievement_reward_daily_all_receive, packet.ReadByte());
            break;
        case AP_UPDATE_REWARD_WEEKLY_ALL_RECEIVE:
            StoreAllClaimed(&PlayerData::achievement_reward_weekly_all_receive, packet.ReadByte());
            break;
        case AP_UPDATE_REWARD_MONTHLY_ALL_RECEIVE:
            StoreAllClaimed(&PlayerData::achievement_reward_monthly_all_receive, packet.ReadByte());
            break;
        // An unknown code is ignored, yet the handler counts as having succeeded, so a completion
        // waiting for this packet id still runs.
        default: break;
    }
}

}  // namespace halcyra
