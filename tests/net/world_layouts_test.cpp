// The world's answers that no other test writes out byte by byte, through a real connection.
#include "characters/char_animator.h"
#include "data/tables/buff_table.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

class WorldLayouts : public WireTest {
protected:
    WorldLayouts() { UseTable<XML_Buff_Table>(R"(<buff index="7"/>)"); }

    Shared<PlayerData> local = AddLocalPlayer();
    Shared<PlayerData> other = AddPlayer(2);
    Shared<ObjectData> monster = AddMonster(3);
};

TEST_F(WorldLayouts, EachAnswerLandsWhereItsFieldsSay) {
    // Object 2 runs to (12.3, 1.5, -7.8), facing 270.
    Receive(G2C_PCMOVE, "02000000 0000 7b000000 b2ffffff 96000000 0e01");
    EXPECT_EQ(other->objectData->orgPos.pos, Vec3(12.3f, 1.5f, -7.8f));

    // Player 2 targets object 3, then nothing.
    Receive(G2C_TARGET, "02000000 03000000");
    EXPECT_EQ(other->objectData->animator->targetDataID, 3);
    EXPECT_EQ(other->objectData->animator->targetData(), monster);
    Receive(G2C_TARGET, "02000000 00000000");
    EXPECT_FALSE(other->objectData->animator->targetData());

    // The settled HP of object 3 drops to 50 while the shown HP waits for the hit.
    Receive(G2C_UPDATEATTR, "03000000 12 32000000 01000000");
    EXPECT_EQ(std::tuple(monster->status.cur_hp, monster->status.real_hp), std::tuple(100, 50));
    // Its maximum HP, with the two base figures that may follow.
    Receive(G2C_UPDATEATTR, "03000000 14 c8000000 00000000 0a000000 0b000000");
    EXPECT_EQ(std::tuple(monster->status.max_hp(), monster->status.hp_base, monster->status.hp_base_per),
              std::tuple(200, 10, 11));

    // Object 3 dies at the hands of no one, so at once.
    Receive(G2C_GSTATE_OPTION, "03000000 00 00 0100000000000000 00000000");
    EXPECT_TRUE(monster->isDead());
    EXPECT_EQ(monster->serverState, CGSF_DEAD);

    // Buff 7 for 30 s at level 2 on object 2, then its end.
    Receive(G2C_BUFF, "00 02000000 07000000 1e000000 02");
    EXPECT_TRUE(other->objectData->isHaveBuff(7));
    Receive(G2C_BUFF, "02 02000000 07000000");
    EXPECT_FALSE(other->objectData->isHaveBuff(7));

    Receive(G2C_REMOVEPC, "02000000");
    EXPECT_FALSE(registry->GetObject(2));
}

}  // namespace
}  // namespace halcyra::test
