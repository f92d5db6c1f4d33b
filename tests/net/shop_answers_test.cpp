/*
 * Checks what two shop-related messages store: purchase limits in the shop manager and counters in
 * the local player, each looked up by its number.
 */
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "world/shop/shop_manager.h"

namespace halcyra::test {
namespace {

using ShopAnswers = WireTest;

TEST_F(ShopAnswers, ABuyLimitReplacesTheRecordOfItsGoodsWhateverItsKind) {
    Receive(G2C_ETC, "3a 00 57040000 1000000000000000 01000000");
    // 57040000 is 1111 in both bodies and just the kind byte differs, 00 and then 03. The second
    // must replace time 16 and number 1 with 32 and 0.
    Receive(G2C_ETC, "3a 03 57040000 2000000000000000 00000000");
    const ShopItem* record = ShopManager::instance->FindBuyLimit(1111);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::pair(record->BuyTime, record->BuyNumber), std::pair(int64_t{32}, 0));
    ShopManager::instance->Clear();
    EXPECT_EQ(ShopManager::instance->FindBuyLimit(1111), nullptr);
}

TEST_F(ShopAnswers, ACounterTakesItsValuesFromTheWireAndOnlyItsFourKindsOfUpdate) {
    const Shared<PlayerData> player = AddLocalPlayer();
    Receive(G2C_ETC_COUNT, "00000000 01000000 0500000000000000 02000000 00000000 07000000 08000000");
    const Shared<EtcpCountData> counter = player->GetEtc_CountData(1);
    ASSERT_TRUE(counter);
    EXPECT_EQ(std::tuple(counter->time, counter->cur_count, counter->value_1, counter->value_3),
              std::tuple(int64_t{5}, 2, 0, 8));

    // A deletion changes nothing, and the sub-code is four bytes wide.
    Receive(G2C_ETC_COUNT, "05000000 01000000 0000000000000000 00000000 00000000 00000000 00000000");
    // 00010000 is 256, whose lowest byte is 0. Read as a single byte it would pass for the code 0
    // used above and store 9.
    Receive(G2C_ETC_COUNT, "00010000 01000000 0000000000000000 09000000 00000000 00000000 00000000");
    EXPECT_EQ(player->GetEtc_CountData(1), counter);
    EXPECT_EQ(counter->cur_count, 2);
}

}  // namespace
}  // namespace halcyra::test
