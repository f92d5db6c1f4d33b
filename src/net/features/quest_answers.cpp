// The answers about quests and system guides: the quest records for the quest model, and the guide states.
#include "app/halcyra_manager.h"
#include "data/records/account_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "engine/platform/platform.h"
#include "modes/quests/quest_manager.h"
#include "net/features/quest_announcements.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/progress_protocols.h"
#include "net/protocol/session_codes.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_System_Guide_Data;
using TXGameTable::XML_GameData_Table;

constexpr int kRewarded = 1;
constexpr int kGuideUnderWay = 0;
// Values of a guide's restart column. With 1 the tutorial opens when the guide begins and again
// when it is loaded still under way; with 2 it opens at the beginning but not on loading.
constexpr uint8_t kOpensTutorial = 1;
constexpr uint8_t kReopensTutorial = 2;
constexpr float kMailedRewardSeconds = 1.5F;

struct QuestRecord {
    int index = 0;
    int step = 0;
    bool isComplete = false;
    int value = 0;
    int reward = 0;
};

// Reads one field per statement because the wire order matters: C++ does not fix the order in
// which function arguments are evaluated, so folding the reads into a call could mix up the
// fields.
QuestRecord ReadQuestRecord(PacketReader& packet) {
    QuestRecord record;
    record.index = packet.ReadInt32();
    record.step = packet.ReadInt32();
    record.isComplete = packet.ReadByte() != 0;
    record.value = packet.ReadInt32();
    record.reward = packet.ReadByte();
    return record;
}

void ApplyQuest(const QuestRecord& record) {
    QuestManager::instance->UpdateQuest(record.index, true, record.isComplete, record.reward != 0, record.step,
                                        record.value, true);
}

// Still reports when something is absent: the time becomes an empty text without a HalcyraManager,
// and PID becomes 0 without a local player.
void ReportQuestRewarded(int questIndex) {
    const Shared<PlayerData> player = LocalPlayer();
    const std::string time =
        HalcyraManager::instance ? HalcyraManager::instance->systemTime.ToString("yyyy/MM/dd HH:mm:ss") : "";
    Platform::instance->analytics->Send("Quest", {{"TIME", time},
                                                  {"ID", AccountManager::instance->userID},
                                                  {"PID", std::to_string(player ? player->nPID : 0)},
                                                  {"NUM", std::to_string(questIndex)}});
}

// The result may be empty for an index that the table lacks, so callers test it before use.
Row<XML_GameData_System_Guide_Data> FindGuide(int index) {
    return FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, index);
}

// Event guides take a different path: their reward is requested as soon as they complete, and the
// player is told that it came by mail. Empty rows of the event list are skipped.
bool IsEventGuide(int index) {
    const auto& events = GetTable<XML_GameData_Table>()->eventDataList;
    return std::ranges::any_of(events, [index](const auto& row) { return row && row->index == index; });
}

void LoadGuide(int index, int state) {
    auto& guides = ObjectManager::instance->SystemGuideList;
    // The first state loaded for an index wins. A repeated load neither overwrites a newer state
    // nor resumes the tutorial a second time.
    if (guides.Contains(index)) return;
    guides.Add(index, state);
    const auto guide = FindGuide(index);
    // State 0 with restart 1 resumes the tutorial, unless the guide's event code is EVENT_OPEN.
    // State 0 with restart 2 is stored and nothing more.
    if (state == kGuideUnderWay && guide && guide->event_code != EVENT_OPEN && guide->restart == kOpensTutorial) {
        QuestAnnouncements::GuideResumed(index);
    }
}

// Unlike LoadGuide, this overwrites a known state, since an insert is news and not a replay of the
// list. The state is stored even when the table has no such guide; only what follows needs the
// row.
void InsertGuide(int index, int state) {
    ObjectManager::instance->SystemGuideList.Set(index, state);
    const auto guide = FindGuide(index);
    if (state != kGuideUnderWay || !guide) return;
    // A guide of this kind has no step for the player: it is reported complete at once and never
    // announced as started. The server's SGP_COMPLETE answer then carries it on in
    // G2C_R_System_Guide.
    if (guide->event_code == EVENT_OPEN) {
        Network_Send::instance->C2G_SYSTEM_GUIDE_COMPLETE(guide->index);
        return;
    }
    QuestAnnouncements::GuideStarted(index, guide->restart == kOpensTutorial || guide->restart == kReopensTutorial);
}

void RewardGuide(int index, int state) {
    ObjectManager::instance->SystemGuideList.Set(index, state);
    if (IsEventGuide(index)) {
        CommonUtil::SendMSGObject(Messages::Refresh);
        UIMessageBox_NonBtn::Open("보상이 우편으로 지급됐습니다.", kMailedRewardSeconds);
        // Leaves before GuideRewarded, so an event guide gets the refresh and the short notice
        // instead.
        return;
    }
    QuestAnnouncements::GuideRewarded(index);
}

}  // namespace

void Network_Recv::G2C_R_Quest_Packet(PacketReader& packet) {
    switch (static_cast<QUEST_PROTOCOL>(packet.ReadByte())) {
        case QP_LOAD: {
            packet.ReadByte();  // the quest type, which the table knows
            return ApplyQuest(ReadQuestRecord(packet));
        }
        case QP_UPDATE_VALUE: {
            // These fields are read and dropped: this answer changes no quest record. Stored
            // progress moves with QP_LOAD and QP_UPDATE.
            packet.ReadByte();
            packet.ReadInt32();
            packet.ReadInt32();
            packet.ReadByte();
            packet.ReadInt32();
            return;
        }
        case QP_UPDATE: {
            // An update puts an integer and a byte ahead of the record, where a load has just one
            // byte. Both must be skipped, or every field of the record would be read from the
            // wrong place.
            packet.ReadInt32();
            packet.ReadByte();
            const QuestRecord record = ReadQuestRecord(packet);
            // Runs before ApplyQuest, so the guide check happens while the quest manager still
            // holds the quest's earlier state.
            if (record.reward == kRewarded) {
                ObjectManager::instance->CheckSystemGuideQuest(record.index);
                ReportQuestRewarded(record.index);
            }
            return ApplyQuest(record);
        }
        case QP_LOAD_COMPLETE: return QuestManager::instance->initQuest();
        default: return;
    }
}

void Network_Recv::G2C_R_System_Guide(PacketReader& packet) {
    const auto code = static_cast<SYSTEM_GUIDE_PROTOCOL>(packet.ReadByte());
    // Handled ahead of the shared reads below because no index or state is read for this code. The
    // list is announced once here, not for each loaded guide.
    if (code == SGP_LOAD_COMPLETE) {
        QuestAnnouncements::GuideListChanged();
        if (ObjectManager::instance) ObjectManager::instance->RefreshLevelEvent();
        return;
    }
    // Turns away other codes before anything more is read, so the two reads below can serve all
    // four remaining cases.
    if (code != SGP_LOAD && code != SGP_INSERT && code != SGP_COMPLETE && code != SGP_REWARD) return;
    const int index = packet.ReadInt32();
    const int state = packet.ReadInt32();
    switch (code) {
        case SGP_LOAD: return LoadGuide(index, state);
        case SGP_INSERT: return InsertGuide(index, state);
        case SGP_COMPLETE: {
            ObjectManager::instance->SystemGuideList.Set(index, state);
            // The next step of an event guide is automatic: completion asks for the reward, and
            // the SGP_REWARD answer ends in RewardGuide. Other guides just keep the new state.
            if (IsEventGuide(index)) Network_Send::instance->C2G_SYSTEM_GUIDE_REWARD(index);
            return;
        }
        case SGP_REWARD: return RewardGuide(index, state);
        default: return;
    }
}

}  // namespace halcyra
