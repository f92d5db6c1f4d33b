/*
 * Reads the moves of players and NPCs into one common form and starts the object towards the
 * position it names. The packet brings no speed: players take their run speed, NPCs the one that
 * fits their gait.
 */
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

struct Move {
    Shared<ObjectData> object;
    MOVE_FLAG flag = MF_LAST;
    Vec3 position;
    float facing = 0;

    // Needs an object; both handlers check for one first.
    void StartAt(float speed) const { object->orgPos.nextPos(*object, position, facing, speed, flag); }
};

Move ReadMove(PacketReader& packet) {
    Move move;
    move.object = ObjectManager::instance->GetObject(packet.ReadInt32());
    move.flag = static_cast<MOVE_FLAG>(packet.ReadShort());
    move.position = packet.ReadPosition();
    move.facing = packet.ReadFacing();
    return move;
}

bool NeverMoves(const ObjectData& npc) {
    const auto row = GetTable<XML_Npc_Table>()->Find(npc.charID);
    // An NPC without a table row counts as one that can move.
    return row && (row->lclass == "killbuff_monster_guild_raid" || row->lclass == "monsterbuff_guild_raid");
}

}  // namespace

void Network_Recv::G2C_R_PcMove_Packet(PacketReader& packet) {
    const Move move = ReadMove(packet);
    if (move.object) move.StartAt(move.object->runSpeed);
}

void Network_Recv::G2C_R_NpcMove_Packet(PacketReader& packet) {
    const Move move = ReadMove(packet);
    if (!move.object || NeverMoves(*move.object)) return;

    // The low byte of a stop is that of a run.
    const int gait = move.flag & 0xFF;
    // StartAt still passes on the whole flag. A gait that is neither run nor walk starts nothing.
    if (gait == MF_RUN) move.StartAt(move.object->runSpeed);
    if (gait == MF_WALK) move.StartAt(move.object->walkSpeed);
}

}  // namespace halcyra
