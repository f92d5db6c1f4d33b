/*
 * Feeds castle packets, written as hex, to the client and checks what the guild manager, the local
 * player and the message feed make of them. The helpers build the bodies field by field, low byte
 * first. An info packet has to come before packets that change a castle, since those tests then
 * read the stored record for castle 1. The tests cover the order of bids and results, the tax that
 * trade uses, banners for changes of state, list counts larger than the data, and repeated reports
 * of one object.
 */
#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// Writes a value as the eight hex digits of a little-endian int: the bytes are swapped because the
// format prints the highest first. Int(300) is 0x12c and gives "2c010000". The cast to unsigned
// keeps a minus sign out of the digits.
std::string Int(int value) {
    return fmt::format("{:08x}", __builtin_bswap32(static_cast<uint32_t>(value)));
}

// The same for eight bytes: Long(99) gives "6300000000000000".
std::string Long(int64_t value) {
    return fmt::format("{:016x}", __builtin_bswap64(static_cast<uint64_t>(value)));
}

// A bid of guild `gid` (unnamed, no mark) for `gold`, registered at second `at`.
std::string Bid(int gid, int gold, int64_t at) {
    return Int(gid) + " 0000 0000 00000000 " + Int(gold) + " 00000000 00000000 " + Long(at);
}

// CASTLEP_INFO_ALL of castle 1 in state 1, owned by nobody, defended by guild `defender`, with a tax of 5.
std::string Info(int defender, std::string_view bids, std::string_view ranks) {
    // `bids` and `ranks` must each begin with their own count. Info does not add or check it,
    // which lets a test announce more rows than it sends.
    return "01 " + Int(1) + " " + Int(1) + " " + Long(0) + " 00000000 0000 0000 00000000 " + Int(defender) + " " +
           Int(5) + " 00000000 00000000 " + Long(0) + " " + std::string(bids) + " " + std::string(ranks);
}

class CastleAnswers : public WireTest {
protected:
    CastleAnswers() {
        UseSampleContent();
        local = AddLocalPlayer();
        // The guild that the tests name as defender when the local player is to be on the
        // defending side.
        local->GID = 7;
        GuildManager::instance->Clear();
    }

    void Castle(std::string_view hex) { Receive(G2C_CASTLE, hex); }

    // Looked up anew on each call, and null until an info packet for castle 1 has been received.
    static Shared<CastleData> Stored() { return GuildManager::instance->CastleDataList.Get(1); }

    Shared<PlayerData> local;
};

TEST_F(CastleAnswers, BidsComeBestFirstWithSharedRanksAndTheTaxReachesTrade) {
    Castle(Info(7, Int(3) + " " + Bid(11, 500, 20) + " " + Bid(12, 500, 10) + " " + Bid(13, 300, 5),
                Int(2) + " " + Int(11) + " 0000 " + Int(10) + " " + Int(12) + " 0000 " + Int(40)));
    ASSERT_TRUE(Stored());
    std::vector<std::pair<int, int>> bids;
    for (const Castle_BidData& bid : Stored()->BidList) bids.emplace_back(bid.GID, bid.Rank);
    // More gold goes first, and for equal gold the earlier time: 12 bid 500 at second 10, before
    // 11 at second 20. Both hold rank 1, and 13 with 300 gets rank 3, as rank 2 is skipped.
    EXPECT_THAT(bids, testing::ElementsAre(std::pair(12, 1), std::pair(11, 1), std::pair(13, 3)));
    // The rank list is sorted too: guild 12 has 40 against 10, though it was sent second.
    EXPECT_EQ(Stored()->RankList.front().GID, 12);
    EXPECT_TRUE(local->IsCastleDefense);
    EXPECT_EQ(GuildManager::instance->curTradeGuildTax, 5);

    // The owner's change of the rate is stored, but trade keeps the rate it was told until it asks again.
    Castle("07 " + Int(1) + " " + Int(8) + " " + Long(99));
    EXPECT_EQ(Stored()->taxRate, 8);
    EXPECT_EQ(Stored()->taxPenaltyTime, 99);
    EXPECT_EQ(GuildManager::instance->curTradeGuildTax, 5);
    // The same fields under 06 are the answer that trade does follow.
    Castle("06 " + Int(1) + " " + Int(8) + " " + Long(99));
    EXPECT_EQ(GuildManager::instance->curTradeGuildTax, 8);

    Castle("08 " + Int(1) + " " + Int(CASTLE_STATE_WAR_READY) + " " + Long(0));
    EXPECT_EQ(Stored()->state, CASTLE_STATE_WAR_READY);
    // The defence passes from guild 7, the player's own, to guild 9. Its name is sent in two-byte
    // characters closed by a zero, so 4400 0000 is "D".
    Castle("0d " + Int(1) + " " + Int(9) + " 4400 0000 0000");
    EXPECT_FALSE(local->IsCastleDefense);
    EXPECT_EQ(Stored()->Defense_GName, "D");
    EXPECT_TRUE(GuildManager::instance->isChangeDefence());
}

TEST_F(CastleAnswers, AChangeOfStateBannersItsOwnMessageAndTheTaxNoticeBreaksItsLine) {
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
    Step();
    const Ref<Node> feed = UIIngameMsg::instance->GetNode();
    // Sets the old state directly, then sends the new one and returns the banner's sprite name.
    // The sprite is blanked first so that a name left from the case before cannot pass for a new
    // one.
    const auto bannerAfter = [&](int from, int to) {
        Stored()->state = from;
        feed->Find("Castle")->Get<Sprite>()->SetSprite(" ");
        Castle("08 " + Int(1) + " " + Int(to) + " " + Long(0));
        return feed->Find("Castle")->Get<Sprite>()->SpriteName();
    };
    // Creates the record that bannerAfter writes to; without it Stored() would be null.
    Castle(Info(0, Int(0), Int(0)));
    // Peace has two banners, and the old state picks between them: 5 after a war, 2 after the
    // bidding.
    EXPECT_EQ(bannerAfter(CASTLE_STATE_WAR, CASTLE_STATE_PEACE), "castle_message5");
    EXPECT_EQ(bannerAfter(CASTLE_STATE_BID, CASTLE_STATE_PEACE), "castle_message2");
    EXPECT_EQ(bannerAfter(CASTLE_STATE_BID, CASTLE_STATE_WAR_READY), "castle_message3");
    EXPECT_EQ(bannerAfter(CASTLE_STATE_WAR_READY, CASTLE_STATE_WAR), "castle_message4");
    EXPECT_EQ(bannerAfter(CASTLE_STATE_PEACE, CASTLE_STATE_BID), "castle_message1");

    // 40022 at 14:05 with a fee of 5 and a rate of 3, its "#n" a line break.
    HalcyraManager::instance->gameData.TradeTax = 5;
    clock.SetLocalNow(DateTime(2026, 12, 26, 14, 5, 0));
    // The notice adds the fee and the castle's rate, 5 + 3 = 8%, and names the rate again on its
    // second line.
    Castle("07 " + Int(1) + " " + Int(3) + " " + Long(0));
    EXPECT_EQ(feed->Find("Strip")->GetInTree<Label>()->Text(),
              "14시 5분부터 거래 수수료가 8%로 바뀝니다.\n(성주 길드의 세금 3%)");
}

TEST_F(CastleAnswers, CountsThatTheBytesCannotHoldAreNotBelieved) {
    // No bids and no ranks, each announced as 2^31 - 1.
    Castle(Info(0, "ffffff7f", "ffffff7f"));
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->BidList.empty());
    EXPECT_TRUE(Stored()->RankList.empty());
    // The tax comes before the two lists in the packet, so it is read whatever the counts say.
    EXPECT_EQ(GuildManager::instance->curTradeGuildTax, 5);

    // A result of one guild announced as a million, away from the siege map; the best score first.
    Castle("09 00000000 " + Int(30) + " " + Int(500) + " " + Int(2) + " " + Int(3) + " 0000 00000000 " + Int(10) + " " +
           Int(4) + " 0000 00000000 " + Int(20));
    ASSERT_EQ(GuildManager::instance->CastleResultDataList.size(), 2u);
    // Guild 4 scored 20 against 10 and moves ahead of guild 3, which was sent first.
    EXPECT_EQ(GuildManager::instance->CastleResultDataList.front().GID, 4);
    Castle("09 00000000 " + Int(30) + " " + Int(500) + " " + Int(1'000'000) + " " + Int(3) + " 0000 00000000 " +
           Int(10));
    // The one row that is present is kept, and it replaces the two from the packet before.
    EXPECT_EQ(GuildManager::instance->CastleResultDataList.size(), 1u);
    EXPECT_EQ(GuildManager::instance->reward_Gold, 500);
}

TEST_F(CastleAnswers, AnObjectIsStoredOnceAndKeepsItsDestruction) {
    // Gate 1 (index 2) of castle 1, held by guild 7, destroyed.
    const std::string gate = "04 " + Int(1) + " " + Int(2) + " " + Int(300) + " " + Int(7) + " " + Int(1) +
                             " 4700 0000 0000 " + Long(0) + " ";
    // Standing, destroyed, then destroyed again: the later packets update the one stored object
    // instead of adding more.
    Castle(gate + Int(0));
    Castle(gate + Int(1));
    Castle(gate + Int(1));
    const auto objects = GuildManager::instance->Castle_ObjDataList.Get(1);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->destoryed, 1);
    EXPECT_EQ(objects[0]->OID, 300);
    EXPECT_TRUE(GuildManager::instance->Check_Castle_DoorDestory(objects[0]->obj_type));

    Castle("05 " + Int(1) + " " + Int(7) + " 4700 0000 " + Int(10));
    Castle("05 " + Int(1) + " " + Int(8) + " 4800 0000 " + Int(20));
    Castle("05 " + Int(1) + " " + Int(7) + " 4700 0000 " + Int(30));
    // Guild 7's first score of 10 is below guild 8's 20, so its first place shows that the later
    // 30 went into its existing entry.
    EXPECT_EQ(GuildManager::instance->Get_CastleWarRankScore(1)->GID, 7);
    EXPECT_EQ(GuildManager::instance->Get_CastleWarDataList(1).size(), 2u);
}

}  // namespace
}  // namespace halcyra::test
