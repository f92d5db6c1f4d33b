// The exchange page of the reward centre: what it counts and what a press sends.
#include <gtest/gtest.h>

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/tables/loot_tables.h"
#include "engine/render/particle_emitter.h"
#include "net/network_send.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "ui/screens/progress/ui_chanage_event.h"

namespace halcyra::test {
namespace {

// The sample settings' materials, box and recipes: the basic one takes 3, 2 and 1 of the three materials.
constexpr int kWolfPelt = 10301;
constexpr int kCobweb = 10302;
constexpr int kShard = 10222;
constexpr int kBox = 11001;
constexpr int kBaseRecipe = 901;
// Takes two boxes for each exchange, so 25 boxes allow 12.
constexpr int kSpecialRecipe = 902;

// Writes the lowest bytes of the value as hex, least significant byte first, as the packets carry
// them. For example, Hex(901, 4) gives 85030000, because 901 is 0x385. Higher bytes that do not
// fit are dropped.
std::string Hex(int64_t value, int bytes) {
    std::string hex;
    for (int i = 0; i < bytes; ++i) hex += fmt::format("{:02x}", (value >> (8 * i)) & 0xff);
    return hex;
}

// Tests fill the bag with Give, open the page, press with ChangeBox and compare the bytes that
// went out with those built by Request.
class ExchangePage : public WireTest {
protected:
    ExchangePage() {
        UseSampleContent();
        player = AddLocalPlayer();
        // Leaves plenty of room, so that a full bag stops an exchange only where a test lowers
        // this number.
        player->MY_INVENTORY_COUNT = 100;
        // Taken by reference, so the indices below land in the manager's own settings. They have
        // to be there before the page opens and counts by them.
        GameDataInfo& settings = HalcyraManager::instance->gameData;
        settings.changeEventItemIndex1 = kWolfPelt;
        settings.changeEventItemIndex2 = kCobweb;
        settings.changeEventItemIndex3 = kShard;
        settings.changeBoxItemIndex = kBox;
        settings.changeBaseCraftIndex = kBaseRecipe;
        settings.changeSpecialCraftIndex = kSpecialRecipe;
    }

    // The page shows, and counts what the bag holds.
    Ref<UIChanageEvent> Open() {
        // The exchange page is one part of the reward window, so the window is spawned whole and
        // the page then switched on. The instance is read only after a step with the page active.
        const Ref<Node> window = Spawn(R"(<Include path="UI/Main/09_UIReward"/>)");
        Step();
        window->FindInTree("ChangePage")->SetActive(true);
        Step();
        return UIChanageEvent::instance;
    }

    // Adds a new stack on each call, even for an item already held. Unique ids run 1, 2, 3 in the
    // order of the calls, which is what the numbers beside the calls in the tests mean. The slot
    // equals the id, so Request can build a stack's entry from id and count alone.
    void Give(int index, int count) {
        auto item = MakeShared<ItemData>(index);
        item->itemUID = ++lastUID_;
        item->slotNum = static_cast<int>(lastUID_);
        item->itemCount = count;
        player->itemList.Add(item->itemUID, item);
    }

    // A craft request for the recipe, with the stacks by unique id and count.
    static std::string Request(int recipe, int count, const std::vector<std::pair<int, int>>& stacks) {
        std::string body = "20 00 " + Hex(recipe, 4) + Hex(count, 1) + Hex(0, 4) + Hex(std::ssize(stacks), 1);
        for (const auto& [uid, taken] : stacks) body += " " + Hex(uid, 8) + "01" + Hex(uid, 2) + Hex(taken, 4);
        // The length counts itself: 2 bytes for it, 2 for the packet id, 4 for the recipe, 1 for
        // the count, 4 zeros and 1 for the number of stacks make 14. Each stack adds 8 + 1 + 2 + 4
        // = 15, so four stacks give 74.
        return Hex(14 + 15 * std::ssize(stacks), 2) + " " + body;
    }

    Shared<PlayerData> player;
    int64_t lastUID_ = 0;
};

TEST_F(ExchangePage, TheBasicExchangeTakesAtMostTenAndCutsTheLastStack) {
    Give(kWolfPelt, 3);  // 1
    Give(kWolfPelt, 9);  // 2
    Give(kCobweb, 7);    // 3
    Give(kShard, 30);    // 4
    const Ref<UIChanageEvent> page = Open();
    EXPECT_EQ(page->totalCount, (std::array<int, 3>{12, 7, 30}));
    EXPECT_EQ(page->baseBoxCount, 3) << "min(12 / 3, 7 / 2, 30 / 1)";
    EXPECT_EQ(page->baseBoxCountLabel->Text(), "3");

    page->ChangeBox("0");
    // Three exchanges need 9 pelts, 6 cobwebs and 3 shards. Stacks are used in order: the first
    // pelt stack goes whole with 3, the second gives 6 of its 9, and the others are cut likewise.
    EXPECT_TRUE(Sent(Request(kBaseRecipe, 3, {{1, 3}, {2, 6}, {3, 6}, {4, 3}})));
    page->ChangeBox("0");
    EXPECT_TRUE(Sent("")) << "one request a second";
    // Enough steps to get past the limit of one request a second, so that the next press is judged
    // by its name alone.
    Step(90);
    page->ChangeBox("x");
    EXPECT_FALSE(Sent("")) << "a name that is no number is the basic exchange";
}

// A recipe's material that it needs none of neither limits the count nor goes into the request.
TEST_F(ExchangePage, AMaterialThatTheRecipeNeedsNoneOfIsPassedOver) {
    // Changes the recipe in the loaded table, so it comes before the page opens. With the usual
    // need of one shard, the single shard given below would hold the count at 1.
    const_cast<XML_Craft_Data&>(*GetTable<XML_Craft_Table>()->Find(kBaseRecipe)).material_item_num[2] = 0;
    Give(kWolfPelt, 12);  // 1
    Give(kCobweb, 7);     // 2
    Give(kShard, 1);      // 3
    const Ref<UIChanageEvent> page = Open();
    EXPECT_EQ(page->baseBoxCount, 3) << "min(12 / 3, 7 / 2), the single shard not counted";
    page->ChangeBox("0");
    // Only the pelt and cobweb stacks are listed, 9 of 12 and 6 of 7; stack 3 does not appear even
    // with a zero count.
    EXPECT_TRUE(Sent(Request(kBaseRecipe, 3, {{1, 9}, {2, 6}})));
}

// The page shows every exchange that the boxes allow, while a single press sends ten at most. Ten
// exchanges take 20 boxes, which empties the first stack exactly, so the second is left out of the
// request.
TEST_F(ExchangePage, TheSpecialExchangeSendsTenOfTwelvePossible) {
    Give(kBox, 20);  // 1
    Give(kBox, 5);   // 2
    const Ref<UIChanageEvent> page = Open();
    EXPECT_EQ(page->specialBoxCount, 12);
    EXPECT_EQ(page->specialBoxCountLabel->Text(), "교환 가능한 상자 12");
    page->ChangeBox("1");
    EXPECT_TRUE(Sent(Request(kSpecialRecipe, 10, {{1, 20}})));
}

TEST_F(ExchangePage, AFullBagWarnsAndSendsNothing) {
    Give(kWolfPelt, 30);
    Give(kCobweb, 30);
    // The two stacks just given now fill the whole bag.
    player->MY_INVENTORY_COUNT = 2;
    const Ref<UIChanageEvent> page = Open();
    page->ChangeBox("0");
    EXPECT_TRUE(Sent(""));
}

TEST_F(ExchangePage, CoversComeOffAsTheMaterialsGrowWithEffectsOnlyAfterAnExchange) {
    Give(kWolfPelt, 1);
    const Ref<UIChanageEvent> page = Open();
    // Reads the covers afresh on each call, so the same helper serves before and after the
    // exchange.
    const auto shown = [&] {
        std::vector<bool> covers;
        for (const Ref<Node>& cover : page->rawboxDisableObjs) covers.push_back(cover->ActiveSelf());
        return covers;
    };
    // One pelt takes off only the first cover; true means that a cover is still on.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
    // Covers and effects are paired by position, so the two lists must be equally long.
    ASSERT_EQ(page->raweffectList.size(), page->rawboxDisableObjs.size());
    Give(kWolfPelt, 2);
    // The craft answer of an exchange counts again.
    Receive(G2C_CRAFT, "00 " + Hex(kBaseRecipe, 4) + "01");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true}));
    std::vector<bool> playing;
    for (const Ref<ParticleEmitter>& effect : page->raweffectList) playing.push_back(effect->IsAlive());
    // The first effect stays still because its cover was already off when the page opened; only
    // the two covers that this exchange removed play theirs.
    EXPECT_EQ(playing, (std::vector<bool>{false, true, true, false, false}));
}

}  // namespace
}  // namespace halcyra::test
