// The party raid: the sandbox starts one for a party, spawns the monsters of each trigger step, moves the step on at
// the leader's word, tells the whole party and pays each member on the clear. A scripted member reports each kill in
// party chat, as a member's client would, and a stand-in runs after the leader.
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/spawn_tables.h"
#include "net/protocol/dungeon_codes.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_codes.h"
#include "sandbox/feature.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/party.h"
#include "sandbox/features/raid.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {

using namespace TXGameTable;

const Registration<Raid> kRaid;

// The leader comes in at the entrance, and the others beside him and a step ahead, so that nobody stands in another.
Vec3 Aside(size_t member) {
    constexpr Vec3 kPlaces[] = {{0, 0, 0}, {-2.5f, 0, 0}, {2.5f, 0, 0}, {-2.5f, 0, 3}, {2.5f, 0, 3}};
    return kPlaces[std::min(member, std::size(kPlaces) - 1)];
}

Raid::Raid(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_TRIGGER_EXECUTE, &Raid::Execute);
    On(C2G_ETC, ETCP_DUNGEON_RAID_MATCHING_ENTER, &Raid::EnterQueue);
    On(C2G_ETC, ETCP_DUNGEON_RAID_MATCHING_LEAVE, &Raid::LeaveQueue);
    On(C2G_ETC, ETCP_DUNGEON_RAID_DUNGEON_EXIT, &Raid::Exit);
}

bool Raid::Start(const std::vector<Player*>& party, int raidIndex) {
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    const auto raid = std::ranges::find(raids, raidIndex, &XML_GameData_raid_dungeonData::index);
    const Row<XML_Trigger> trigger =
        raid != raids.end() ? Table<XML_Trigger_Table>().Find(raid->trigger_index) : nullptr;
    if (party.empty() || !trigger) return false;
    party_ = party;
    raidIndex_ = raidIndex;
    trigger_ = trigger.Get();
    step_ = 0;
    isOver_ = false;
    endsAt_ = 0;
    isMatched_ = false;
    zone_ = Zone{raid->map_index, 0};
    for (size_t i = 0; i < party_.size(); ++i) {
        TakeEntry(*party_[i]);
        Get<Teleports>().Send(*party_[i], zone_, kEntrance + Aside(i));
        party_[i]->Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_DUNGEON_START).Byte(raidIndex));
    }
    SpawnStep();
    return true;
}

void Raid::Execute(Player& player, PacketReader& request) {
    const int index = request.ReadInt32();
    const int step = request.ReadInt32();
    // Only the leader moves the raid on, and only to the step after the current one.
    if (!trigger_ || &player != party_.front() || index != trigger_->index || step != step_ + 1) {
        LogWarning("sandbox: trigger {} step {} refused", index, step);
        return;
    }
    step_ = step;
    ++confirmations;
    for (Player* member : party_) member->Send(Packet(G2C_ETC).Byte(ETCP_TRIGGER_EXECUTE).Int32(index).Int32(step));
    SpawnStep();
}

// The clock starts as the first player who is not scripted comes into the hall: his client counts from there too.
void Raid::OnArrive(Player& player) {
    if (!trigger_ || isOver_ || endsAt_ != 0 || player.IsScripted() || player.zone != zone_) return;
    if (std::ranges::find(party_, &player) == party_.end()) return;
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    const auto raid = std::ranges::find(raids, raidIndex_, &XML_GameData_raid_dungeonData::index);
    if (raid != raids.end() && raid->limit_play_time > 0) endsAt_ = server.Seconds() + raid->limit_play_time;
}

void Raid::OnDeath(Actor& victim, Actor*) {
    const Npc* npc = victim.AsNpc();
    if (!trigger_ || victim.zone != zone_ || !npc) return;
    if (!isOver_) ClearIfDone();
    for (Player* reporter : party_) {
        if (!reporter->IsScripted()) continue;
        const std::string line = Format("RAID_KILL {0} {1} {2}", npc->row.index, reporter->oid, npc->oid);
        for (Player* listener : party_) {
            if (!listener->IsScripted()) {
                listener->Send(Packet(G2C_R_CHAT).Byte(CT_PARTY).String(reporter->character.name).String(line));
            }
        }
    }
}

void Raid::SpawnStep() {
    const auto& steps = trigger_->Steps();
    const auto step = std::ranges::find(steps, step_, &XML_Step_Info::step);
    if (step == steps.end()) return;
    for (const XML_Execute& execute : step->Actions()) {
        for (Npc* npc : world.Spawn(execute, zone_)) npc->respawnSeconds = 0;
    }
}

// The last step's monsters are all down: every member is paid the raid's rewards and hears of the clear. The
// creatures that the members' skills call up are none of them.
void Raid::ClearIfDone() {
    if (step_ + 1 < trigger_->max_step) return;
    const std::vector<Npc*> npcs = world.Npcs();
    const bool anyLeft = std::ranges::any_of(
        npcs, [&](const Npc* npc) { return npc->zone == zone_ && npc->owner == 0 && !npc->IsDead(); });
    if (anyLeft) return;
    for (Player* member : party_) {
        PayRewards(*member);
        member->Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_DUNGEON_CLEAR).Byte(raidIndex_));
    }
    isOver_ = true;
}

// What the result shows: the row's items up to its first empty column.
void Raid::PayRewards(Player& member) {
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    const auto raid = std::ranges::find(raids, raidIndex_, &XML_GameData_raid_dungeonData::index);
    if (raid == raids.end()) return;
    for (size_t n = 0; n < raid->reward_item_index.size() && raid->reward_item_index[n] != 0; ++n) {
        Get<Inventory>().Give(member, raid->reward_item_index[n], raid->reward_item_num[n],
                              DLL_ITEM_RAID_DUNGEON_REWARD);
    }
}

bool Raid::MayEnter(const Player& player) const {
    return player.character.standing.entries[Standing::Raid] < server.Constant("gct_raid_dungeon") ||
           Inventory::Count(player.character, kTicket) > 0;
}

void Raid::TakeEntry(Player& member) {
    int& used = member.character.standing.entries[Standing::Raid];
    if (used < server.Constant("gct_raid_dungeon")) {
        ++used;
        member.Send(
            Packet(G2C_ETC).Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_TIMES).Int32(member.oid).Byte(DT_RAID).Byte(used));
    } else if (!Get<Inventory>().Take(member, kTicket, 1) && !member.IsScripted()) {
        LogWarning("sandbox: {} enters a raid with neither a free entry nor a ticket", member.character.name);
    }
}

void Raid::EnterQueue(Player& player, PacketReader& request) {
    const int raidIndex = request.ReadByte();
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    if (std::ranges::find(raids, raidIndex, &XML_GameData_raid_dungeonData::index) == raids.end()) return;
    if (!MayEnter(player)) {
        LogWarning("sandbox: {} has neither a free raid entry nor a ticket", player.character.name);
        return;
    }
    queue_ = {&player};
    standIns_.clear();
    queuedRaid_ = raidIndex;
    standInAt_ = server.Seconds() + kStandInSeconds;
    player.Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_MATCHING_ENTER).Byte(raidIndex));
}

void Raid::LeaveQueue(Player& player, PacketReader& request) {
    request.ReadByte();
    ++leaves;
    if (queue_.empty() || queue_.front() != &player) return;
    queue_.clear();
    for (Player* standIn : std::exchange(standIns_, {})) server.Leave(*standIn);
}

void Raid::JoinQueue(Player& mate) {
    if (queue_.empty()) return;
    queue_.push_back(&mate);
    standInAt_ = server.Seconds() + kStandInSeconds;
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    const auto raid = std::ranges::find(raids, queuedRaid_, &XML_GameData_raid_dungeonData::index);
    for (Player* queued : queue_) {
        queued->Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_MATCHING_STATE).Byte(queuedRaid_).Int32(queue_.size()));
    }
    if (raid == raids.end() || std::ssize(queue_) < raid->max_party_member) return;
    const std::vector<Player*> party = std::exchange(queue_, {});
    for (size_t i = 1; i < party.size(); ++i) Get<Party>().Invite(*party.front(), *party[i]);
    isMatched_ = Start(party, queuedRaid_);
}

// The time is up before the clear: every member hears of the failure and leaves by his result's OK.
void Raid::FailIfOutOfTime() {
    if (!trigger_ || isOver_ || endsAt_ == 0 || server.Seconds() < endsAt_) return;
    isOver_ = true;
    for (Player* member : party_) member->Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_DUNGEON_FAIL).Byte(raidIndex_));
}

void Raid::OnTick() {
    TakeInStandIn();
    KeepUp();
    FailIfOutOfTime();
}

void Raid::OnLeave(Player& player) {
    std::erase(queue_, &player);
    std::erase(party_, &player);
    std::erase(standIns_, &player);
}

void Raid::TakeInStandIn() {
    if (queue_.empty() || queue_.front()->IsScripted() || server.Seconds() < standInAt_) return;
    const auto isQueued = [this](const XML_DummyPlayer& row) {
        return std::ranges::any_of(queue_, [&](const Player* queued) { return queued->character.name == row.name; });
    };
    for (const XML_DummyPlayer& row : Table<XML_DummyPlayer_Table>().pvpdummy) {
        if (isQueued(row)) continue;
        Player& standIn = server.AddScriptedPlayer(row.name, static_cast<int>(row._class));
        Get<Attributes>().SetLevel(standIn, row.level);
        // He waits out of the way, at the raid's door rather than in the player's place.
        const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
        const auto raid = std::ranges::find(raids, queuedRaid_, &XML_GameData_raid_dungeonData::index);
        if (raid != raids.end()) Get<Teleports>().Send(standIn, Zone{raid->map_index, 0}, kEntrance);
        standIns_.push_back(&standIn);
        return JoinQueue(standIn);
    }
    standInAt_ = server.Seconds() + kStandInSeconds;
}

// The stand-ins do not fight; each runs to his place beside the leader once he falls behind.
void Raid::KeepUp() {
    if (!trigger_ || party_.empty()) return;
    const Player& leader = *party_.front();
    for (size_t i = 1; i < party_.size(); ++i) {
        Player& member = *party_[i];
        const bool isStandIn = std::ranges::find(standIns_, &member) != standIns_.end();
        if (!isStandIn || member.IsDead() || member.zone != leader.zone || member.goal) continue;
        if (member.DistanceTo(leader.position) <= kFollowDistance) continue;
        member.goal = leader.position + Aside(i);
        member.gait = MF_RUN;
    }
}

// The mates the queue found go their own way, as matched players do when the raid is over, and the stand-ins, whom
// nobody plays, leave the world.
void Raid::Disband() {
    for (Player* mate : std::vector(party_)) {
        if (mate->IsScripted()) Get<Party>().Leave(*mate);
    }
    for (Player* standIn : std::vector(standIns_)) server.Leave(*standIn);
    standIns_.clear();
    isMatched_ = false;
}

// Out of the raid and back to where the player was before it.
void Raid::Exit(Player& player, PacketReader& request) {
    const int raidIndex = request.ReadByte();
    player.Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_MATCHING_LEAVE).Byte(raidIndex));
    std::erase(party_, &player);
    if (isMatched_ && !player.IsScripted()) Disband();
    Get<Teleports>().SendBack(player);
}

}  // namespace halcyra::sandbox
