#include "sandbox/features/pk.h"

#include <algorithm>

#include "net/protocol/social_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<Pk> kPk;

constexpr int kTauntCostColumn = 5;
constexpr int kRevengeCostColumn = 7;
constexpr int kRevengeCountColumn = 8;
constexpr float kBesideMetres = 2;

Packet EntryPacket(PK_PROTOCOL code, const PkRecord& record) {
    return Packet(G2C_PK)
        .Byte(code)
        .Int32(record.pid)
        .Byte(record.kind)
        .String(record.name)
        .Byte(record.pcClass)
        .Int32(record.guildMark)
        .Long(record.time)
        .Int32(record.teleports);
}

}  // namespace

void PkRecord::Describe(Type<PkRecord>& type) {
    type.Field("pid", &PkRecord::pid);
    type.Field("kind", &PkRecord::kind);
    type.Field("name", &PkRecord::name);
    type.Field("pcClass", &PkRecord::pcClass);
    type.Field("guildMark", &PkRecord::guildMark);
    type.Field("time", &PkRecord::time);
    type.Field("teleports", &PkRecord::teleports);
}

void PkLog::Describe(Type<PkLog>& type) {
    type.Field("records", &PkLog::records);
}

Pk::Pk(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_PK, PKP_MODE_TYPE_FLAG, &Pk::SetMode);
    On(C2G_PK, PKP_MOCK, &Pk::Taunt);
    On(C2G_PK, PKP_REVENGE_TELEPORT, &Pk::RevengeTeleport);
}

void Pk::OnLoad(Player& player) {
    for (const PkRecord& record : LogOf(player.character).records) player.Send(EntryPacket(PKP_LOAD, record));
    player.Send(Packet(G2C_PK).Byte(PKP_LOAD_COMPLETE));
}

void Pk::OnDeath(Actor& victim, Actor* killer) {
    Player* const loser = victim.AsPlayer();
    Player* const winner = killer ? killer->AsPlayer() : nullptr;
    if (!loser || !winner || loser == winner) return;
    Record(*loser, *winner, 0);
    Record(*winner, *loser, 1);
}

void Pk::Record(Player& owner, const Player& other, int kind) {
    std::vector<PkRecord>& records = LogOf(owner.character).records;
    const auto found = std::ranges::find_if(
        records, [&](const PkRecord& r) { return r.pid == other.character.pid && r.kind == kind; });
    const bool isNew = found == records.end();
    PkRecord& record = isNew ? records.emplace_back() : *found;
    record.pid = other.character.pid;
    record.kind = kind;
    record.name = other.character.name;
    record.pcClass = other.character.pcClass;
    record.guildMark = other.character.standing.guildMark;
    record.time = server.WireNow();
    record.teleports = 0;
    owner.Send(EntryPacket(isNew ? PKP_INSERT : PKP_UPDATE, record));
}

// The server's answer carries the object, so that other clients could hear of it too.
void Pk::SetMode(Player& player, PacketReader& request) {
    player.character.standing.pkMode = request.ReadInt32();
    player.Send(Packet(G2C_PK).Byte(PKP_MODE_TYPE_FLAG).Int32(player.oid).Int32(player.character.standing.pkMode));
}

void Pk::Taunt(Player& player, PacketReader& request) {
    const int target = request.ReadInt32();
    if (!Get<Inventory>().Take(player, kGold, server.Constant("gct_general_1", kTauntCostColumn))) return;
    taunts.emplace_back(player.character.pid, target);
}

// Only an opponent who is in the world can be reached; the teleport lands beside it.
void Pk::RevengeTeleport(Player& player, PacketReader& request) {
    const int target = request.ReadInt32();
    std::vector<PkRecord>& records = LogOf(player.character).records;
    const auto record =
        std::ranges::find_if(records, [&](const PkRecord& r) { return r.pid == target && r.kind == 0; });
    Player* const opponent = world.FindPlayer(target);
    if (record == records.end() || !opponent || !opponent->isPresent) return;
    if (record->teleports >= server.Constant("gct_general_1", kRevengeCountColumn)) return;
    if (!Get<Inventory>().Take(player, kRedDiamond, server.Constant("gct_general_1", kRevengeCostColumn))) return;
    ++record->teleports;
    player.Send(EntryPacket(PKP_UPDATE, *record));
    Get<Teleports>().Send(player, opponent->zone, opponent->position + Vec3(kBesideMetres, 0, 0));
}

}  // namespace halcyra::sandbox
