/*
 * Records kills between players and sells revenge for them. A death writes one record into the log
 * of each side, and the loser can then pay to teleport to the killer. Guild revenge is a separate
 * path over revenges_, which belongs to this object and not to a character: a member lists a
 * target, one player accepts it, and only the accepter may teleport, until the entry runs out in
 * OnTick. Both kinds of teleport make all their checks before taking payment, then count the use
 * and move the player.
 */
#include "sandbox/features/pk.h"

#include <algorithm>

#include "net/protocol/social_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<Pk> kPk;

constexpr int kTauntCostColumn = 5;
// Personal and guild revenge teleports share this price and the limit in the next column, so
// changing either affects both.
constexpr int kRevengeCostColumn = 7;
constexpr int kRevengeCountColumn = 8;
// Added along the world's x axis, whichever way the opponent faces.
constexpr float kBesideMetres = 2;
constexpr int kAcceptsPerDay = 1;

// Loading, inserting and updating share this layout, and only the code tells the client which it
// is.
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
    On(C2G_PK_REVENGE, PKP_REVENGE_INSERT, &Pk::RevengeInsert);
    On(C2G_PK_REVENGE, PKP_REVENGE_ACCEPT, &Pk::RevengeAccept);
    On(C2G_PK_REVENGE, PKP_PKREVENGE_TELEPORT, &Pk::RevengeTeleportToTarget);
}

void Pk::OnLoad(Player& player) {
    for (const PkRecord& record : LogOf(player.character).records) player.Send(EntryPacket(PKP_LOAD, record));
    // Sent even when the log is empty, so the client still learns that nothing more follows.
    player.Send(Packet(G2C_PK).Byte(PKP_LOAD_COMPLETE));
}

void Pk::OnDeath(Actor& victim, Actor* killer) {
    Player* const loser = victim.AsPlayer();
    Player* const winner = killer ? killer->AsPlayer() : nullptr;
    // Deaths without a killer, by a monster or by one's own hand leave no record.
    if (!loser || !winner || loser == winner) return;
    Record(*loser, *winner, 0);
    Record(*winner, *loser, 1);
}

// A record is found by pid and kind together, so one opponent can appear twice in a log: once as
// the winner and once as the loser. A repeated kill renews the record instead of adding another.
void Pk::Record(Player& owner, const Player& other, int kind) {
    std::vector<PkRecord>& records = LogOf(owner.character).records;
    const auto found = std::ranges::find_if(
        records, [&](const PkRecord& r) { return r.pid == other.character.pid && r.kind == kind; });
    // Settled before emplace_back, which may move the records and leave the found iterator
    // invalid.
    const bool isNew = found == records.end();
    PkRecord& record = isNew ? records.emplace_back() : *found;
    record.pid = other.character.pid;
    record.kind = kind;
    // Name, class and guild mark are copied again each time, so the record shows the opponent as
    // of the latest fight.
    record.name = other.character.name;
    record.pcClass = other.character.pcClass;
    record.guildMark = other.character.standing.guildMark;
    record.time = server.WireNow();
    // A new kill gives back the teleports already spent on this opponent.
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
    // Without enough gold the request ends here, so taunts holds only those that were paid for.
    if (!Get<Inventory>().Take(player, kGold, server.Constant("gct_general_1", kTauntCostColumn))) return;
    taunts.emplace_back(player.character.pid, target);
}

// Only an opponent who is in the world can be reached; the teleport lands beside it.
void Pk::RevengeTeleport(Player& player, PacketReader& request) {
    const int target = request.ReadInt32();
    std::vector<PkRecord>& records = LogOf(player.character).records;
    // Only kind 0 counts: revenge is for those who beat this player, not for those it beat.
    const auto record =
        std::ranges::find_if(records, [&](const PkRecord& r) { return r.pid == target && r.kind == 0; });
    Player* const opponent = world.FindPlayer(target);
    if (record == records.end() || !opponent || !opponent->isPresent) return;
    // With a limit of 3, say, counts 0, 1 and 2 pass and the fourth attempt is refused.
    if (record->teleports >= server.Constant("gct_general_1", kRevengeCountColumn)) return;
    // Payment is the last check, so a refused teleport costs nothing.
    if (!Get<Inventory>().Take(player, kRedDiamond, server.Constant("gct_general_1", kRevengeCostColumn))) return;
    ++record->teleports;
    player.Send(EntryPacket(PKP_UPDATE, *record));
    Get<Teleports>().Send(player, opponent->zone, opponent->position + Vec3(kBesideMetres, 0, 0));
}

// Serves insertion, acceptance and each teleport alike, so clients get the whole entry each time.
// The accepter is empty until somebody takes it.
Packet Pk::RevengePacket(int code, const RevengeEntry& entry) const {
    return Packet(G2C_PK_REVENGE)
        .Byte(code)
        .Int32(0)
        .Int32(entry.pid)
        .String(entry.name)
        .String(entry.accepter)
        .Byte(entry.pcClass)
        .Int32(entry.level)
        .Long(GameServer::WireTime(entry.expires))
        .Int32(entry.teleports);
}

// Reaches only members who are in the world at this moment.
void Pk::TellGuild(int guildId, const Packet& packet) const {
    for (Player* member : world.Players()) {
        if (member->character.standing.guildId == guildId) member->Send(packet);
    }
}

void Pk::RevengeInsert(Player& player, PacketReader& request) {
    const int guildId = request.ReadInt32();
    // Read and dropped, to bring the reader to the target that follows.
    request.ReadInt32();
    const int target = request.ReadInt32();
    // Looked up in the roster and not in the world, as the teleport does, since listing a target
    // doesn't need it to be present.
    const Character* offender = server.roster.Find(target);
    // The same target may stand on the lists of several guilds, but only once on each.
    const bool isListed =
        std::ranges::any_of(revenges_, [&](const RevengeEntry& e) { return e.guildId == guildId && e.pid == target; });
    // Guild 0 is refused by itself, because a player whose own guild id is 0 would pass the
    // comparison after it.
    if (!offender || guildId == 0 || guildId != player.character.standing.guildId || isListed) {
        return player.Send(Packet(G2C_PK_REVENGE).Byte(PKP_REVENGEINSERT_FAIL));
    }
    const RevengeEntry& entry =
        revenges_.emplace_back(RevengeEntry{.guildId = guildId,
                                            .pid = target,
                                            .name = offender->name,
                                            .pcClass = offender->pcClass,
                                            .level = offender->level,
                                            .expires = server.Now().AddSeconds(revengeSeconds)});
    TellGuild(guildId, RevengePacket(PKP_REVENGEINSERT_SUCCESS, entry));
}

void Pk::RevengeAccept(Player& player, PacketReader& request) {
    const int guildId = request.ReadInt32();
    request.ReadInt32();
    const int target = request.ReadInt32();
    const auto entry =
        std::ranges::find_if(revenges_, [&](const RevengeEntry& e) { return e.guildId == guildId && e.pid == target; });
    // An empty accepter marks an entry as free; the first to accept keeps it.
    if (entry == revenges_.end() || !entry->accepter.empty())
        return player.Send(Packet(G2C_PK_REVENGE).Byte(PKP_REVENGE_ACCEPT_FAIL));
    entry->accepter = player.character.name;
    TellGuild(guildId, RevengePacket(PKP_REVENGE_ACCEPT_SUCCESS, *entry));
    player.Send(Packet(G2C_PK_REVENGE).Byte(PKP_REVENGE_ACCEPTCNT).Byte(kAcceptsPerDay));
}

void Pk::RevengeTeleportToTarget(Player& player, PacketReader& request) {
    const int guildId = request.ReadInt32();
    request.ReadInt32();
    const int target = request.ReadInt32();
    const auto entry =
        std::ranges::find_if(revenges_, [&](const RevengeEntry& e) { return e.guildId == guildId && e.pid == target; });
    Player* const offender = world.FindPlayer(target);
    // The accepter is matched by name, the same value that RevengeAccept stored.
    if (entry == revenges_.end() || entry->accepter != player.character.name || !offender || !offender->isPresent)
        return;
    if (entry->teleports >= server.Constant("gct_general_1", kRevengeCountColumn)) return;
    if (!Get<Inventory>().Take(player, kRedDiamond, server.Constant("gct_general_1", kRevengeCostColumn))) return;
    ++entry->teleports;
    // The whole guild sees the new count, whereas a personal revenge teleport is reported only to
    // the player.
    TellGuild(guildId, RevengePacket(PKP_REVENGE_UPDATE, *entry));
    Get<Teleports>().Send(player, offender->zone, offender->position + Vec3(kBesideMetres, 0, 0));
}

// An entry that runs out leaves every member's list.
void Pk::OnTick() {
    const DateTime now = server.Now();
    // The predicate also sends the notice, which works because erase_if asks once per entry and
    // TellGuild leaves revenges_ alone. An entry made at 12:00:00 with 3600 seconds goes at the
    // first tick at or after 13:00:00.
    std::erase_if(revenges_, [&](const RevengeEntry& entry) {
        if (entry.expires > now) return false;
        TellGuild(entry.guildId, Packet(G2C_PK_REVENGE).Byte(PKP_REVENGE_DELETE).Int32(entry.pid));
        return true;
    });
}

}  // namespace halcyra::sandbox
