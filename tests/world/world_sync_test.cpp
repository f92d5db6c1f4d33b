/*
 * Feeds server packets straight to the receive handlers and checks what they make of the world,
 * from creating and moving npcs to teleports and skill results. Packets are written as hex or
 * built field by field, wrapped in a PacketReader and handed to the Network_Recv instance without
 * a connection. The results land in the registry, the local player and the game data, where the
 * tests read them back; timed effects show only after frames have run. A packet that is cut short
 * or names an unknown map must throw BadPacket and leave the checked state as it was.
 */
#include "characters/char_animator.h"
#include "data/tables/char_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/world/network_object_npc.h"
#include "net/world/skill_execution.h"
#include "sandbox/net/packet.h"
#include "support/core/tcp_peer.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using sandbox::Packet;
using Handler = void (Network_Recv::*)(PacketReader&);

// Object 9 of row 7 at (12.3, 0.5, -4.5) facing 90, with 30 of 40 HP at half speed, no owner, and buff 3 for 60 s.
constexpr const char* kNpcBody =
    "09000000 07000000 00000000 7B000000 D3FFFFFF 32000000 5A00 1E000000 28000000 8813 1027 0000000000000000 00 "
    "00000000 01 03000000 3C000000 02";

// Object 20, player 21, "Al", a level 5 gunner at the origin wearing item 100 at +7, of guild 33 "G" with rank 2.
constexpr const char* kPlayerBody =
    "14000000 15000000 4100 6C00 0000 00 00 00 03 27 05 00000000 00000000 00000000 0000 0A000000 14000000 1027 1027 "
    "0000000000000000 01 64000000 07 00 00000000 00000000 04 1E000000 28000000 21000000 05030000 4700 0000 02000000";

class WorldSyncTest : public WorldTest {
protected:
    WorldSyncTest() {
        // The row's speeds are tenths of a unit per second and the create packet halves them:
        // running gives 40 / 10 * 0.5 = 2, walking 1. The scale is a percentage, so 200 doubles
        // the body.
        UseTable<XML_Npc_Table>(R"(<npc index="7" name_index="Wolf" hclass="monster" path="no/model" scale="200"
                                        move_speed_base_run="40" move_speed_base_walk="20"/>)");
        UseTable<XML_Buff_Table>(R"(<buff index="3"/>)");
        // Both maps use the same scene, so a teleport from 1 to 2 stays within it.
        UseTable<XML_Map_Table>(R"(<smap index="1" scene="Field"/> <smap index="2" scene="Field" type="instance"/>)");
        UseTable<XML_Skill_Table>(R"(<skill index="50" default="4"/>)");
    }

    // The handler runs before this returns, so a test can check its effect, or the exception it
    // throws, on the next line.
    static void Receive(Handler handler, const Bytes& body) {
        PacketReader reader(body);
        ((*Network_Recv::instance).*handler)(reader);
    }
    static void Receive(Handler handler, const Packet& packet) { Receive(handler, packet.Message().packetData); }

    ObjectData& CreateNpc() {
        Receive(&Network_Recv::G2C_R_CreateNpc_Packet, Hex(kNpcBody));
        return *registry->GetObject(9);
    }
    static void MoveNpc(MOVE_FLAG flag, Vec3 to) {
        Receive(&Network_Recv::G2C_R_NpcMove_Packet, Packet(G2C_NPCMOVE).Int32(9).Short(flag).Position(to).Facing(180));
    }
    static void Update(int oid, ATTRIBUTE_TYPE code, int value, int mode = 0) {
        Receive(&Network_Recv::G2C_R_UpdateAttr_Packet,
                Packet(G2C_UPDATEATTR).Int32(oid).Byte(code).Int32(value).Int32(mode));
    }
    static void SetState(int oid, uint64_t state, int killer) {
        Receive(&Network_Recv::G2C_R_Gstate_Packet,
                Packet(G2C_GSTATE_OPTION).Int32(oid).Short(0).Long(state).Int32(killer));
    }

    // Member initialisers run before the constructor's body, so the local player exists before the
    // tables are filled.
    PlayerData& player = *AddLocalPlayer();
};

TEST_F(WorldSyncTest, CreatesAnNpcFromItsRowOnTheGround) {
    LayGround();
    const ObjectData& npc = CreateNpc();
    // The packet gives a height of 0.5, but the ground lies at 0 and the npc is put on it.
    EXPECT_LT(Distance(npc.Position(), {12.3f, 0, -4.5f}), 0.02f);
    EXPECT_NEAR(npc.gameObject->Yaw(), 90, 0.01f);
    EXPECT_EQ(npc.gameObject->LocalScale(), Vec3(2));
    EXPECT_EQ(std::tuple(npc.szName, npc.isMonster, npc.status.cur_hp, npc.status.max_hp()),
              std::tuple("Wolf", true, 30, 40));
    EXPECT_EQ(npc.getBuffInfo(3)->buff_level, 2);
}

TEST_F(WorldSyncTest, ARemovedNpcGoesAfterTwoSecondsUnlessItComesBack) {
    const ObjectData& npc = CreateNpc();
    const Ref<Node> body = npc.gameObject;
    SetState(9, CGSF_DEAD, kLocalID);
    // Moved away, so that finding the body at 12.3 later shows that the second create packet
    // placed it anew.
    body->SetPosition(kZero);
    Receive(&Network_Recv::G2C_R_RemoveNpc_Packet, Hex("09000000"));
    RunFor(1.9);
    EXPECT_FALSE(body->ActiveSelf());

    EXPECT_EQ(&CreateNpc(), &npc);
    // This brings the time since the removal to 2.9 seconds, past the 2 seconds after which the
    // npc would have gone, so its return must have called the removal off. Nothing stops the
    // second removal, which ends both the object and its node.
    RunFor(1);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(npc.IsDeadOnServer());
    EXPECT_NEAR(body->Position().x, 12.3f, 0.01f);

    Receive(&Network_Recv::G2C_R_RemoveNpc_Packet, Hex("09000000"));
    RunFor(2.1);
    EXPECT_FALSE(registry->GetObject(9));
    EXPECT_FALSE(body);
}

TEST_F(WorldSyncTest, APlayerIsCreatedWholeOrNotAtAllAndOnlyOnce) {
    UseTable<XML_Char_Table>(R"(<character class_type="3" path="no/model"/>)");
    // One missing byte is enough to refuse the packet, and neither the player nor his object may
    // be left behind half made.
    Bytes cutShort = Hex(kPlayerBody);
    cutShort.pop_back();
    EXPECT_THROW(Receive(&Network_Recv::G2C_R_CreatePc_Packet, cutShort), BadPacket);
    EXPECT_FALSE(registry->GetPlayer(21));
    EXPECT_FALSE(registry->GetObject(20));

    Receive(&Network_Recv::G2C_R_CreatePc_Packet, Hex(kPlayerBody));
    const Ref<Node> firstBody = registry->GetObject(20)->gameObject;
    Receive(&Network_Recv::G2C_R_CreatePc_Packet, Hex(kPlayerBody));
    Step();
    EXPECT_FALSE(firstBody);

    const PlayerData& other = *registry->GetObject(20)->playerData();
    EXPECT_EQ(std::tuple(other.szName, other.charType.byShape, other.pkp_grade), std::tuple("Al", 0x27, 4));
    // 773 is 0x0305, the packet's bytes 05 03 read low byte first.
    EXPECT_EQ(std::tuple(other.GID, other.G_Mark, other.G_Name, other.G_Rank), std::tuple(33, 773, "G", 2));
    EXPECT_EQ(other.activeItemList.at(0)->itemEnchat_Level, 7);
    EXPECT_EQ(other.objectData->status.max_mp(), 40);

    Receive(&Network_Recv::G2C_R_RemovePc_Packet, Hex("14000000"));
    EXPECT_FALSE(registry->GetPlayer(21));
}

TEST_F(WorldSyncTest, NpcsGlideAtTheSpeedOfTheirGait) {
    ObjectData& npc = CreateNpc();
    const struct {
        MOVE_FLAG flag;
        float unitsPerSecond;
    } gaits[] = {{MF_DASH, 0}, {MF_WALK, 1}, {MF_RUN, 2}, {MF_LAST, 2}};
    for (const auto& gait : gaits) {
        const Vec3 start = npc.Position();
        MoveNpc(gait.flag, {12.3f, 0.5f, 30});
        RunFor(1);
        EXPECT_NEAR(Distance(start, npc.Position()), gait.unitsPerSecond, 0.1f) << gait.flag;
    }

    // The gaits have covered about 0 + 1 + 2 + 2 = 5 of the 34.5 units to the spot. The other 29.5
    // take about 15 seconds at 2 units per second.
    RunFor(20);
    EXPECT_FALSE(npc.networkObject->isRunning());
    npc.status.base.move_speed = 0;
    MoveNpc(MF_RUN, {12.3f, 0.5f, 30});
    Step(2);
    EXPECT_LT(Distance(npc.Position(), {12.3f, 0.5f, 30}), 0.11f);
    EXPECT_NEAR(npc.gameObject->Yaw(), 180, 0.01f);
}

// Where no path leads to the spot, the one to the nearest ground would leave the npc short of where the server has it.
TEST_F(WorldSyncTest, AnNpcGlidesToTheSpotTheServerSentOnTheGroundOrOffIt) {
    LayGround();
    // A raised floor beyond the ground's edge, over a spot where the server holds the npc beneath it.
    const Ref<Node> deck = Node::Create("Deck");
    // Switched off while its layer and triangles are set, so that the deck enters the world
    // complete.
    deck->SetActive(false);
    deck->SetLayer(Layer("BackGround"));
    deck->Add<MeshCollider>()->SetTriangles(
        {{-18, 3, 12}, {-18, 3, 15}, {-15.5f, 3, 15}, {-18, 3, 12}, {-15.5f, 3, 15}, {-15.5f, 3, 12}});
    deck->SetActive(true);
    ObjectData& npc = CreateNpc();
    const struct {
        const char* where;
        Vec3 spot;
    } spots[] = {
        {"on the ground", {-10, 0, 10}},
        {"beyond its edge", {-16.5f, 0.5f, 10}},
        {"beyond its edge under a raised floor", {-16.5f, 0.5f, 13.5f}},
        {"on ground that no path reaches", kIsland + Vec3(1, 0, 0)},
    };
    for (const auto& [where, spot] : spots) {
        MoveNpc(MF_RUN, spot);
        RunFor(30);
        // The distance includes the height: an npc lifted onto the deck at 3 would be 2.5 units
        // above the 0.5 that was sent.
        EXPECT_LT(Distance(npc.Position(), spot), 0.05f) << where;
    }
}

// A spot a little off the walkable ground, as just inside a pillar, is reached by the path round the pillar.
TEST_F(WorldSyncTest, AnNpcGoesRoundAPillarToASpotJustInsideIt) {
    std::vector<Vec3> corners;
    // Four floors leave a square gap in the middle, from -2 to 2 both ways, which is the pillar.
    for (const auto& [from, to] : {std::pair{Vec2(-15, -15), Vec2(15, -2)},
                                   {Vec2(-15, 2), Vec2(15, 15)},
                                   {Vec2(-15, -2), Vec2(-2, 2)},
                                   {Vec2(2, -2), Vec2(15, 2)}}) {
        const Vec3 a(from.x, 0, from.y), b(from.x, 0, to.y), c(to.x, 0, to.y), d(to.x, 0, from.y);
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    Node::Create("Yard")->Add<NavSurface>()->mesh = std::make_shared<NavMesh>(BakeNavMesh({{corners}}), "yard");
    ObjectData& npc = CreateNpc();
    const Vec3 spot(0, 0, 1.8f);
    MoveNpc(MF_RUN, spot);
    // How far into the pillar, whose edges lie 2 units from its middle, the npc has gone.
    float deepest = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        // The larger of the two offsets from the middle gives the depth behind the nearest edge:
        // at the spot it is 2 - 1.8 = 0.2. A straight walk from (12.3, -4.5) would cut about 0.8
        // deep, so the limit of 0.25 admits the spot but not the short cut.
        deepest = std::max(deepest, 2 - std::max(std::abs(npc.Position().x), std::abs(npc.Position().z)));
    }
    EXPECT_LT(Distance(npc.Position(), spot), 0.05f);
    EXPECT_LT(deepest, 0.25f);
}

TEST_F(WorldSyncTest, DeathWaitsForItsKillerAndHpForItsHit) {
    const ObjectData& npc = CreateNpc();
    // Mode 0 changes the shown points at once, while mode 1 changes real_hp and leaves cur_hp at
    // 25. A death that names a killer is likewise held in waitState, whereas one with killer 0 has
    // no blow to wait for and takes hold at once.
    Update(9, A_CUR_HP, 25);
    Update(9, A_CUR_HP, 0, 1);
    SetState(9, CGSF_DEAD, kLocalID);
    EXPECT_EQ(std::tuple(npc.status.cur_hp, npc.status.real_hp, npc.isDead()), std::tuple(25, 0, false));
    EXPECT_EQ(npc.waitState, CGSF_DEAD);

    SetState(9, CGSF_DEAD, 0);
    EXPECT_TRUE(npc.isDead());
}

TEST_F(WorldSyncTest, BuffsComeAndGo) {
    // The first byte tells adding, 01, from removing, 02. 0x1E is the 30 seconds and the last byte
    // the level.
    Receive(&Network_Recv::G2C_R_Buff_Packet, Hex("01 01000000 03000000 1E000000 04"));
    const auto buff = player.objectData->getBuffInfo(3);
    EXPECT_EQ(std::tuple(buff->buff_time, buff->buff_level), std::tuple(30, 4));
    Receive(&Network_Recv::G2C_R_Buff_Packet, Hex("02 01000000 03000000"));
    EXPECT_FALSE(player.objectData->isHaveBuff(3));
}

TEST_F(WorldSyncTest, AttributeBlockLandsByOffset) {
    game->gameData.elite_dungeon_count = 3;
    Bytes block(390);
    for (const auto [offset, value] :
         {std::pair{0, 4}, {1, 12}, {9, 77}, {141, 6}, {158, 9}, {226, 7}, {246, 55}, {366, 8}})
        block[offset] = value;
    // The block is taken at its full 390 bytes or not at all: with one byte fewer even the admin
    // type at offset 0 stays unset.
    EXPECT_THROW(Receive(&Network_Recv::G2C_R_Attribute_Packet, Bytes(block.begin(), block.end() - 1)), BadPacket);
    EXPECT_EQ(player.adminType, A_USER);

    Receive(&Network_Recv::G2C_R_Attribute_Packet, block);
    const CharacterStatus& status = player.objectData->status;
    EXPECT_EQ(std::tuple(player.adminType, status.level, status.real_hp, status.skill_point),
              std::tuple(A_GM, 12, 77, 6));
    // No 3 is written into the block; it matches the elite_dungeon_count set above.
    EXPECT_EQ(std::tuple(status.elite_dungeon_entrance_times.Get(), status.hp_base, status.dec_exp_value),
              std::tuple(3, 55, 8));
    EXPECT_TRUE(player.isGuildAttack);
    EXPECT_TRUE(game->isStartPacketRecv);
}

TEST_F(WorldSyncTest, TeleportWithinTheSceneClearsTheWorldAndAnUnknownMapChangesNothing) {
    player.SetMapID(1);
    CreateNpc();
    // 0x63 is map 99, which has no row, so the packet is refused before the player is moved.
    EXPECT_THROW(Receive(&Network_Recv::G2C_R_Teleport_Packet, Hex("63 64000000 32000000 00000000 0000 02 00")),
                 BadPacket);
    EXPECT_EQ(player.objectData->orgPos.pos, kZero);

    // The coordinates are tenths, x before z: 0x64 is 100 and 0x32 is 50, which gives (10, 0, 5).
    Receive(&Network_Recv::G2C_R_Teleport_Packet, Hex("02 64000000 32000000 00000000 0000 02 00"));
    EXPECT_LT(Distance(player.objectData->Position(), {10, 0, 5}), 0.01f);
    EXPECT_EQ(std::tuple(player.nMapID(), player.channel), std::tuple(2, 2));
    EXPECT_FALSE(registry->GetObject(9));
    RunFor(2);
    EXPECT_TRUE(IsSinglePlay());
}

TEST_F(WorldSyncTest, ResettingAPassiveSkillRemovesIt) {
    Receive(&Network_Recv::G2C_R_Sp_Execute_Packet, Hex("06 32000000 03"));
    EXPECT_EQ(player.PassiveSkillList.Get(50), 3);
    // A reset takes the skill out of the list instead of leaving it there at level 0.
    Receive(&Network_Recv::G2C_R_Sp_Execute_Packet, Hex("0B 32000000"));
    EXPECT_TRUE(player.PassiveSkillList.empty());
}

TEST_F(WorldSyncTest, SkillResultsAreReadBlockByBlockUpToAnUnknownOne) {
    ObjectData& npc = CreateNpc();
    npc.status.real_hp = 30;
    const std::string blocks =
        "32000000 01 01000000 09000000 "
        "09 01 AAAAAAAA  15 00 01 AAAAAAAA AAAAAAAA AAAAAAAA AAAAAAAA "  // passed over
        "14 1E000000 02 09000000 01 08000000 00 "                        // a knock-back of 3 units that takes once
        "00 01 01 09000000 11000000 2A000000 1E000000 00000000 00000000 00000000 00000000 ";  // a killing blow
    const Bytes whole = Hex(blocks + "FF");
    PacketReader reader(whole);
    const SkillExecution execution = SkillExecution::Read(reader);
    ASSERT_EQ(execution.groups.size(), 2u);
    // The knock-back block names two objects, 9 with a 1 and 8 with a 0, and only the first
    // becomes a result.
    EXPECT_EQ(execution.groups[0].results.size(), 1u);
    EXPECT_EQ(execution.groups[1].results.at(0).damage, 42);
    EXPECT_TRUE(execution.isComplete);

    // Without the closing FF the reader runs out of bytes, and the blow it has already read must
    // not touch the npc. With 05, a kind it does not know, reading stops there and the blocks
    // before it still take effect.
    EXPECT_THROW(Receive(&Network_Recv::G2C_R_Sp_Execute_Packet, Hex("03" + blocks)), BadPacket);
    EXPECT_EQ(npc.status.real_hp, 30);
    Receive(&Network_Recv::G2C_R_Sp_Execute_Packet, Hex("03" + blocks + "05 FF"));
    EXPECT_EQ(npc.status.real_hp, 0);
    EXPECT_EQ(npc.animator->finishSkill, 50);
}

}  // namespace
}  // namespace halcyra::test
