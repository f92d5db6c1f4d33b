#include "sandbox/features/pk.h"

#include <algorithm>

#include "net/protocol/social_protocols.h"

namespace halcyra::sandbox {
namespace {

const Registration<Pk> kPk;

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

}  // namespace halcyra::sandbox
