// The answers about guardians: the local player's collection, and the guardians summoned beside any player.
#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/util/item_kinds.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/guardian_announcements.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The details of the guardian achievements.
constexpr int kGained = 1;
constexpr int kSummoned = 2;
constexpr int kLevelled = 3;

// The card that a new character is given; it is registered by itself at the first sign-in.
constexpr int kStarterCard = 12055;
// The byte of a dismissal that lets the guardian be summoned again; with another value it is
// simply dismissed.
constexpr uint8_t kSummonAgain = 1;
// Compared with an item's sub_type, so it matches a kind of item rather than one item index.
constexpr std::string_view kSummonTicket = "isc_guardian_summon_ticket";

// The three numbers that load, insert and level-up share, read by ReadGuardian in this order.
struct GuardianRecord {
    int index = 0;
    int level = 0;
    int exp = 0;
};

struct SummonRecord {
    int pid = 0;
    int index = 0;
    int level = 0;
};

struct DismissRecord {
    int pid = 0;
    int index = 0;
    uint8_t summonAgain = 0;
};

GuardianRecord ReadGuardian(PacketReader& packet) {
    GuardianRecord record;
    record.index = packet.ReadInt32();
    record.level = packet.ReadInt32();
    record.exp = packet.ReadInt32();
    return record;
}

void Achieve(int needIndex) {
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::GUARDIAN, needIndex, 1);
}

// Goes by the loadout's list of indexes, not by the guardian's own isSlotEquip, which callers set
// from this result.
bool IsSlotted(const PlayerData& player, int index) {
    return std::ranges::count(player.UseGuardianList, index) > 0;
}

// A load or an insert of a guardian that is held already replaces its record. Empty for a guardian without a row.
Shared<GuardianData> Keep(PlayerData& player, const GuardianRecord& record) {
    // A fresh record is built each time, so isSlotEquip does not carry over from the one it
    // replaces; Load and Insert set it afterwards. The index is tried first, and a guardian
    // without a row returns before anything is stored.
    auto guardian = MakeShared<GuardianData>();
    if (!guardian->SetGuardianIndex(record.index)) {
        LogWarning("There is no guardian {}", record.index);
        return {};
    }
    guardian->SetLevel(record.level);
    guardian->exp = record.exp;
    guardian->ishave = true;
    player.GuardianList.Set(record.index, guardian);
    return guardian;
}

// One item of the kind is enough, whatever its count; an empty bag gives false.
bool HasTicket(const PlayerData& player) {
    return std::ranges::any_of(player.itemList,
                               [](const auto& entry) { return entry.second->sub_type == kSummonTicket; });
}

// The starter card is used for the player when its guardian is not held yet; only the first such card is looked at.
void UseStarterCard(const PlayerData& player) {
    const auto card =
        std::ranges::find_if(player.itemList, [](const auto& entry) { return entry.second->index() == kStarterCard; });
    if (card == player.itemList.end()) return;
    const ItemData& item = *card->second;
    // A guardian that is already held keeps its card unused, so signing in again does not spend
    // another one.
    if (player.GuardianList.Contains(GuardianOf(item))) return;
    Network_Send::instance->C2G_ITEM_USE_Packet(item.itemUID, item.inventory(), item.slotNum, item.index());
}

// Unlike Insert, a load counts for no achievement and announces nothing. The slot mark follows the
// loadout as it stands now; LoadComplete loads the loadout and marks its guardians again.
void Load(PacketReader& packet) {
    const GuardianRecord record = ReadGuardian(packet);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Shared<GuardianData> guardian = Keep(*player, record);
    if (guardian) guardian->isSlotEquip = IsSlotted(*player, record.index);
}

void Insert(PacketReader& packet) {
    const GuardianRecord record = ReadGuardian(packet);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Shared<GuardianData> guardian = Keep(*player, record);
    // A guardian without a row was not stored, so it neither counts as gained nor reaches the
    // screens.
    if (!guardian) return;
    // A new guardian sits in no slot; one inserted again keeps the slot that it holds, as the load does.
    guardian->isSlotEquip = IsSlotted(*player, record.index);
    Achieve(kGained);
    GuardianAnnouncements::Gained(guardian);
}

// Changes the held record in place, so those who share it see the new level. The old level must be
// taken before SetLevel: a rise from 4 to 5 is announced with 4 as `before` and 5 in the record.
// The achievement counts even when the guardian is not held.
void LevelUp(PacketReader& packet) {
    const GuardianRecord record = ReadGuardian(packet);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (const Shared<GuardianData> guardian = player->GuardianList.Get(record.index)) {
        const int before = guardian->level();
        guardian->SetLevel(record.level);
        guardian->exp = record.exp;
        GuardianAnnouncements::LevelledUp(guardian, before);
    }
    Achieve(kLevelled);
}

// Runs for any player that the object manager knows. The record and the effect change for that
// player, while the announcement and the achievement are left to the local player's own guardian.
void Create(PacketReader& packet) {
    SummonRecord record;
    record.pid = packet.ReadInt32();
    record.index = packet.ReadInt32();
    record.level = packet.ReadInt32();
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(record.pid);
    if (!player) return;
    // The level is in the record before the guardian changes, so ChangeGuardian already finds the
    // level that belongs to the new one.
    player->SetGuardianLevel(record.level);
    player->ChangeGuardian(record.index);
    if (player->objectData && player->objectData->animator) player->objectData->animator->MakeGuardianSummonEffect();
    const Shared<PlayerData> local = LocalPlayer();
    if (!local || local->nPID != record.pid) return;
    GuardianAnnouncements::OwnGuardianSummoned(record.index);
    Achieve(kSummoned);
}

// Either asks for the same guardian again or clears it. With index 7 and summonAgain 1 for the
// local player, the automatic summon on and a ticket in the bag, a summon request for 7 goes out
// and the record keeps 7. If one of these conditions fails, guardian and level both become 0.
void Remove(PacketReader& packet) {
    DismissRecord record;
    record.pid = packet.ReadInt32();
    record.index = packet.ReadInt32();
    record.summonAgain = packet.ReadByte();
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(record.pid);
    if (!player) return;
    const Shared<PlayerData> local = LocalPlayer();
    const bool isOwn = local && local->nPID == record.pid;
    if (record.summonAgain == kSummonAgain && isOwn && player->guardian_autoSummonCheck && HasTicket(*player)) {
        Network_Send::instance->C2G_Guardian_Summon(record.index);
        // Leaves before the clearing below, so the player's record still names the guardian while
        // the new summon is under way.
        return;
    }
    player->ChangeGuardian(0);
    player->SetGuardianLevel(0);
}

void LoadComplete() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The loadout has to be loaded first, as the loop below reads UseGuardianList to mark the
    // guardians in use. The loop sets marks and clears none.
    HalcyraManager::LoadUsedGuardian();
    for (const int index : player->UseGuardianList) {
        // An index of 0 is an empty slot.
        if (index == 0) continue;
        if (const Shared<GuardianData> guardian = player->GuardianList.Get(index)) guardian->isSlotEquip = true;
    }
    // Waits for the end of the load on purpose: before it, a held guardian might still be missing
    // from GuardianList, and its card would be used for nothing.
    UseStarterCard(*player);
    GuardianAnnouncements::CollectionLoaded();
}

}  // namespace

// The first byte picks the handler, which reads the rest itself. LoadComplete takes no packet, as
// it needs no fields, and an unknown code is ignored.
void Network_Recv::G2C_R_Guardian_Packet(PacketReader& packet) {
    switch (packet.ReadByte()) {
        case GDP_LOAD: Load(packet); break;
        case GDP_INSERT: Insert(packet); break;
        case GDP_LEVEL_UP: LevelUp(packet); break;
        // A grade-up changes no record here; it just passes on the index.
        case GDP_GRADE_UP: GuardianAnnouncements::GradedUp(packet.ReadInt32()); break;
        case GDP_CREATE_GUARDIAN: Create(packet); break;
        case GDP_REMOVE_GUARDIAN: Remove(packet); break;
        case GDP_LOAD_COMPLETE: LoadComplete(); break;
        default: break;
    }
}

}  // namespace halcyra
