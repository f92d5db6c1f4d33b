// The party raid: the sandbox starts one for a party, spawns the monsters of each trigger step, moves the step on at
// the leader's word and tells the whole party. A scripted member reports each kill in party chat, as a member's client
// would.
#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/spawn_tables.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/feature.h"
#include "sandbox/features/raid.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {

using namespace TXGameTable;

const Registration<Raid> kRaid;

Raid::Raid(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_TRIGGER_EXECUTE, &Raid::Execute);
}

bool Raid::Start(const std::vector<Player*>& party, int raidIndex) {
    const auto& raids = Table<XML_GameData_Table>().RaidDungeons();
    const auto raid = std::ranges::find(raids, raidIndex, &XML_GameData_raid_dungeonData::index);
    const Row<XML_Trigger> trigger =
        raid != raids.end() ? Table<XML_Trigger_Table>().Find(raid->trigger_index) : nullptr;
    if (party.empty() || !trigger) return false;
    party_ = party;
    trigger_ = trigger.Get();
    step_ = 0;
    zone_ = Zone{raid->map_index, 0};
    for (Player* member : party_) {
        Get<Teleports>().Send(*member, zone_, kEntrance);
        member->Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_RAID_DUNGEON_START).Byte(raidIndex));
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

void Raid::OnDeath(Actor& victim, Actor*) {
    const Npc* npc = victim.AsNpc();
    if (!trigger_ || victim.zone != zone_ || !npc) return;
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

}  // namespace halcyra::sandbox
