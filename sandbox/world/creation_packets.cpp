/*
 * Builds the packet that makes an actor appear on a client. Players and NPCs have their own
 * opcodes and layouts but share the runs of fields for body and buffs. The order of the calls is
 * the order of the fields on the wire, so moving one changes the format that the client has to
 * read.
 */
#include "sandbox/world/creation_packets.h"

#include <cmath>

namespace halcyra::sandbox {
namespace {

constexpr double kNewbornSeconds = 0.5;

void WriteBody(Packet& packet, const Actor& actor) {
    packet.Position(actor.position).Facing(actor.facing);
    packet.Int32(actor.hp).Int32(actor.stats[A_MAX_HP]);
    packet.Short(actor.stats[A_MOVE_SPEED]).Short(actor.stats[A_ATTACK_SPEED]);
    packet.Long(actor.state);
}

void WriteBuffs(Packet& packet, const Actor& actor, double now) {
    packet.Byte(actor.buffs.size());
    for (const Buff& buff : actor.buffs) WriteBuff(packet, buff, now);
}

Packet CreatePlayer(const Player& player, double now) {
    const Character& character = player.character;
    const Standing& standing = character.standing;
    Packet packet(G2C_CREATEPC);
    packet.Int32(player.oid).Int32(character.pid).String(character.name);
    WriteCharType(packet, character);
    packet.Byte(character.level);
    WriteBody(packet, player);
    WriteWornItems(packet, character);
    WriteBuffs(packet, player, now);
    packet.Int32(standing.guardian).Int32(standing.guardianLevel).Byte(standing.pkGrade);
    packet.Int32(player.mp).Int32(player.stats[A_MAX_MP]);
    return packet.Int32(standing.guildId)
        .Int32(standing.guildMark)
        .String(standing.guildName)
        .Int32(standing.guildRank);
}

Packet CreateNpc(const Npc& npc, double now) {
    Packet packet(G2C_CREATENPC);
    packet.Int32(npc.oid).Int32(npc.row.index).Int32(0);
    WriteBody(packet, npc);
    packet.Byte(0).Int32(npc.owner);
    WriteBuffs(packet, npc, now);
    // An NPC spawned 0.2 seconds ago sends 1. World::Populate sets bornAt to -1, so even at time 0
    // the age is a full second and the flag is 0.
    return packet.Byte(now - npc.bornAt < kNewbornSeconds);
}

}  // namespace

// Whatever is not a player is taken for an NPC without a check, so a further kind of actor would
// need a branch of its own.
Packet CreationPacket(Actor& actor, double now) {
    return actor.AsPlayer() ? CreatePlayer(*actor.AsPlayer(), now) : CreateNpc(*actor.AsNpc(), now);
}

void WriteCharType(Packet& packet, const Character& character) {
    packet.Byte(character.realm).Byte(character.race).Byte(character.gender);
    packet.Byte(character.pcClass).Byte(character.shape);
}

void WriteWornItems(Packet& packet, const Character& character) {
    const std::vector<Item> worn = character.WornItems();
    packet.Byte(worn.size());
    for (const Item& item : worn) packet.Int32(item.index).Byte(item.enchant);
}

// The time left is rounded up: 0.2 seconds is sent as 1, and 0 is reached only when the buff has
// run out.
void WriteBuff(Packet& packet, const Buff& buff, double now) {
    packet.Int32(buff.index).Int32(Truncate(std::ceil(buff.endsAt - now))).Byte(buff.level);
}

}  // namespace halcyra::sandbox
