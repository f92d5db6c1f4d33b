/*
 * Sends the etc answers that change a single player's record and checks the field each one lands
 * in. A body starts with a sub-code, often followed by the id of the object it concerns, and its
 * numbers are little-endian, so 2c01 is 300. The second test checks that a body which cannot be
 * applied leaves the record as it was.
 */
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using EtcPlayerAnswers = WireTest;

TEST_F(EtcPlayerAnswers, EachLandsInItsRecord) {
    const Shared<PlayerData> player = AddLocalPlayer();
    const ObjectData& object = *player->objectData;

    Receive(G2C_ETC, "01 01000000 2c01");
    EXPECT_EQ(object.status.skill_point, 300);
    Receive(G2C_ETC, "10 01000000 5a00 00");
    EXPECT_NEAR(object.gameObject->Yaw(), 90, 0.01);
    Receive(G2C_ETC, "3e 03000000 40000000");
    EXPECT_EQ(std::pair(player->achievement_level, player->achievement_exp), std::pair(3, 64));
    Receive(G2C_ETC, "4e 01000000 03");
    EXPECT_EQ(player->charType.byGander, 3);
    // The time takes eight bytes; its one set bit lies above the lower 32, so a four-byte read
    // would give 0.
    Receive(G2C_ETC, "4f 07000000 04000000 0000000001000000");
    EXPECT_EQ(std::tuple(player->GID, player->G_Rank, player->GuildPenaltyTime), std::tuple(7, 4, 1LL << 32));
    Receive(G2C_ETC, "52 01000000 41000000");
    EXPECT_EQ(object.status.dec_exp_value, 65);
    EXPECT_TRUE(object.isChangeDecExp);
}

TEST_F(EtcPlayerAnswers, UnknownCodesAndObjectsAndShortBodiesChangeNothing) {
    const Shared<ObjectData> object = AddLocalPlayer()->objectData;
    // Makes the last body, a valid turn to 90 degrees, one that is ignored as well.
    object->canrot = false;
    for (const char* body :
         {"ff 01000000 0500", "4a 01", "01 09000000 0500", "01 01000000 05", "10 01000000 5a00 00"}) {
        Receive(G2C_ETC, body);
    }
    EXPECT_EQ(object->status.skill_point, 0);
    EXPECT_EQ(object->gameObject->Rotation(), kNoRotation);
}

}  // namespace
}  // namespace halcyra::test
