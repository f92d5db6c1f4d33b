/*
 * Checks how mail packets change the local player's MailList and which mails are claimed without
 * the player asking. The Mail helper builds the body shared by selector 00, which loads a mail,
 * and 01, which announces a new one.
 */
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

class MailAnswers : public WireTest {
protected:
    MailAnswers() {
        UseSampleContent();
        local = AddLocalPlayer();
    }

    // From player 9 "A", text "H", expiring at second 0.
    static std::string Mail(std::string_view mid, std::string_view item, std::string_view count) {
        return std::string(mid) + " 00 09000000 4100 0000 4800 0000 " + std::string(item) + " " + std::string(count) +
               " 00 00 0000000000000000";
    }

    Shared<PlayerData> local;
};

TEST_F(MailAnswers, MailIsListedOnceAndLeavesWhenDeleted) {
    // 1,500 gold in mail 1, loaded twice, the second time with 2,000.
    Receive(G2C_MAIL, "00 " + Mail("01000000", "b1360000", "dc050000"));
    Receive(G2C_MAIL, "00 " + Mail("01000000", "b1360000", "d0070000"));
    Receive(G2C_MAIL, "01 " + Mail("02000000", "b1360000", "01000000"));
    ASSERT_EQ(local->MailList.size(), 2u);
    EXPECT_EQ(local->MailList[0]->ItemNum, 2000);
    EXPECT_EQ(local->MailList[0]->SName, "A");
    EXPECT_TRUE(Sent(""));

    Receive(G2C_MAIL, "02 01000000");
    // 0x63 is mail 99, which is not listed; deleting it must leave mail 2 alone.
    Receive(G2C_MAIL, "02 63000000");
    ASSERT_EQ(local->MailList.size(), 1u);
    EXPECT_EQ(local->MailList[0]->MID, 2);
}

TEST_F(MailAnswers, MileageAndItemsOpenedOnArrivalAreTakenAtOnce) {
    // Mail 5 holds item 11561, mail 6 mileage.
    Receive(G2C_MAIL, "01 " + Mail("05000000", "292d0000", "01000000"));
    Receive(G2C_MAIL, "00 " + Mail("06000000", "b6360000", "0a000000"));
    EXPECT_TRUE(local->MailList.empty());
    // Each claim is an 8-byte frame ending in the mail id, sent in order of arrival, whether the
    // mail was new or loaded.
    EXPECT_TRUE(Sent("0800 1e 08 05000000 0800 1e 08 06000000"));
}

}  // namespace
}  // namespace halcyra::test
