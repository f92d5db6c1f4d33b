/*
 * Moves a player in two halves. Send takes it out of the world, sets its new zone, place and
 * facing and tells the client; the client's C2G_R_TELEPORT then reaches Confirm, which joins it to
 * the world through Arrive. A scripted player has no client to answer, so Send calls Arrive
 * itself. The requests by index, for blue diamonds and for a quest differ in what they check and
 * charge, and all end in Send.
 */
#include "sandbox/features/teleports.h"

#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

const Registration<Teleports> kTeleports;

constexpr int kPaidTeleportPrice = 30;

Vec3 PositionOf(const XML_GameData_map_teleport& row) {
    return Vec3(row.x, row.y, row.z);
}

// A paid move is aimed a step beside the one that the player goes to, further beside a wider body: he lands facing it.
void FaceTheBodyBeside(const World& world, Zone zone, Vec3 spot, float& facing) {
    constexpr float kBesideReach = 3;
    // Three units, widened by twice the row's attack volume after its conversion from the wire
    // scale.
    const auto reach = [](const Npc& npc) {
        return kBesideReach + 2 * static_cast<float>(npc.row.attack_volume) / kWireGroundScale;
    };
    Npc* body = nullptr;
    for (Npc* npc : world.Npcs()) {
        if (npc->zone != zone || npc->IsDead() || npc->DistanceTo(spot) >= reach(*npc)) continue;
        // Of several bodies in reach the nearest wins; at equal distance the first one found
        // stays.
        if (!body || npc->DistanceTo(spot) < body->DistanceTo(spot)) body = npc;
    }
    if (body && body->DistanceTo(spot) > 0) {
        // x comes first, so 0 degrees looks along +z and 90 along +x: a body 2 further in x at the
        // same z gives 90. At distance 0 there is no direction, and the facing stays as it was.
        facing = glm::degrees(std::atan2(body->position.x - spot.x, body->position.z - spot.z));
    }
}

}  // namespace

Teleports::Teleports(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_TELEPORT_INDEX, &Teleports::RequestByIndex);
    On(C2G_ETC, ETCP_TELEPORT_CASH, &Teleports::RequestPaid);
    On(C2G_ETC, ETCP_TELEPORT_QUEST, &Teleports::RequestForQuest);
    On(C2G_R_TELEPORT, &Teleports::Confirm);
}

bool Teleports::Send(Player& player, int teleportIndex) {
    const auto row = Table<XML_GameData_Table>().FindTeleport(teleportIndex);
    if (row) Send(player, {row->map}, PositionOf(*row), static_cast<float>(row->dir));
    return static_cast<bool>(row);
}

void Teleports::Send(Player& player, Zone zone, Vec3 position, float facing) {
    // A run that the client fought by itself leaves its wounds, and a fall there, behind: the player would come back
    // hurt beside the monsters that it left.
    if (server.IsSinglePlay(player.zone) && !server.IsSinglePlay(zone) && !player.IsDead()) {
        // A dead player is passed over, so the move itself revives nobody.
        Get<Attributes>().SetHp(player, player.stats[A_MAX_HP]);
        Get<Attributes>().SetMp(player, player.stats[A_MAX_MP]);
    }
    // The pid replaces whatever copy the caller named.
    if (server.IsSinglePlay(zone)) zone.copy = player.character.pid;
    // Departs while the player still carries its old zone and position, which the next lines
    // overwrite.
    world.Depart(player);
    player.zone = zone;
    player.position = position;
    player.facing = facing;
    player.Send(Packet(G2C_TELEPORT).Byte(zone.map).Position(position).Facing(facing).Byte(0).Byte(0));
    if (player.IsScripted()) Arrive(player);
}

void Teleports::SendBack(Player& player) {
    const Character& character = player.character;
    Send(player, {character.map}, character.position, character.facing);
}

void Teleports::Arrive(Player& player) {
    world.Arrive(player);
    // Told after the world has the player, so that each feature's OnArrive finds it there.
    server.Notify(&Feature::OnArrive, player);
}

// Gives the new character a saved place, which SendBack reads.
void Teleports::OnCreate(Character& character) {
    const auto town = Table<XML_GameData_Table>().FindTeleport(kTown);
    character.map = town->map;
    character.position = PositionOf(*town);
    character.facing = static_cast<float>(town->dir);
}

void Teleports::RequestByIndex(Player& player, PacketReader& request) {
    const int index = request.ReadInt32();
    if (!Send(player, index)) LogWarning("sandbox: there is no teleport {}", index);
}

void Teleports::RequestPaid(Player& player, PacketReader& request) {
    const int map = request.ReadInt32();
    const Vec3 position = request.ReadPosition();
    const int price = Share(kPaidTeleportPrice, kWhole - player.stats[A_BLUE_DIA_DEC_FOR_NPC_TEL]);
    // The map is checked first: an unknown one ends the request before any diamond is taken.
    if (!Table<XML_Map_Table>().Find(map) || !Get<Inventory>().Take(player, kBlueDiamond, price)) return;
    const Zone zone{map};
    // Must come before the search for a body to face, which sees only the townsfolk already
    // standing in the zone.
    world.Prepare(zone);
    float facing = player.facing;
    FaceTheBodyBeside(world, zone, position, facing);
    Send(player, zone, position, facing);
}

void Teleports::RequestForQuest(Player& player, PacketReader& request) {
    const int map = request.ReadInt32();
    const Vec3 position = request.ReadPosition();
    if (Table<XML_Map_Table>().Find(map)) Send(player, {map}, position, player.facing);
}

void Teleports::Confirm(Player& player, PacketReader& request) {
    request.ReadByte();
    // Only the height is taken from the client; x and z stay as Send set them.
    player.position.y = static_cast<float>(request.ReadInt32()) / kWireHeightScale;
    Arrive(player);
}

}  // namespace halcyra::sandbox
