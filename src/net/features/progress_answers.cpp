// The answers about attendance and runes.
#include "base/log.h"
#include "data/records/connect_reward_data.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "net/features/progress_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The check value that counts as success; any other number is announced as a failed raise.
constexpr int kRuneRaised = 1;

struct AttendanceRecord {
    int type = 0;
    int index = 0;
    int reward = 0;
};

struct RuneRecord {
    int index = 0;
    int level = 0;
};

}  // namespace

// Load, update and reward share one body and are handled alike. The record is stored before the
// announcement, so a screen that reads the records when told already finds the new values.
void Network_Recv::G2C_ATTENDANCE_Packet(PacketReader& packet) {
    const uint8_t code = packet.ReadByte();
    const bool isState = code == ATTP_LOAD || code == ATTP_UPDATE || code == ATTP_REWARD;
    // Leaves before the body is read, so an unknown sub-code or a missing record store changes
    // nothing and announces nothing.
    if (!isState || !ConnectRewardData::instance) return;
    AttendanceRecord record;
    record.type = packet.ReadInt32();
    record.index = packet.ReadInt32();
    record.reward = packet.ReadInt32();
    const auto type = static_cast<ATTENDANCE_TYPE>(record.type);
    // The wire order is type, index, reward, but the store takes index, reward, type. All are
    // integers at the source, so a swap of the first two would compile unnoticed.
    ConnectRewardData::instance->SetPlayerRewardInfo(record.index, record.reward, type);
    ProgressAnnouncements::AttendanceChanged(type);
}

void Network_Recv::G2C_R_Rune_Packet(PacketReader& packet) {
    const uint8_t code = packet.ReadByte();
    switch (code) {
        case RUNEP_LOAD:
        case RUNEP_INSERT:
        case RUNEP_UPDATE: {
            RuneRecord record;
            record.index = packet.ReadInt32();
            record.level = packet.ReadInt32();
            const Shared<PlayerData> player = LocalPlayer();
            // Without a local player there is nowhere to keep the rune, and the record is dropped.
            if (!player) return;
            auto rune = MakeShared<RuneData>();
            rune->SetIndex(record.index);
            rune->level = record.level;
            player->AddRune(rune);
            break;
        }
        // Announces the outcome and leaves the player's runes untouched; a stored level changes
        // through the load, insert and update cases above. With index 5, level 3 and check 1 the
        // screens hear of a success, with check 0 of a failure.
        case RUNEP_LEVEL_UP: {
            RuneRecord record;
            record.index = packet.ReadInt32();
            record.level = packet.ReadInt32();
            const int check = packet.ReadInt32();
            ProgressAnnouncements::RuneRaised(record.index, record.level, check == kRuneRaised);
            break;
        }
        case RUNEP_LOAD_COMPLETE: LogDebug("check"); break;
        default: break;
    }
}

}  // namespace halcyra
