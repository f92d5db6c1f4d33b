// The shop state, the goods rows, the coupon's address and the item box, without a server.
#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/protocol/store_codes.h"
#include "support/screen_test.h"
#include "ui/screens/items/store_manager.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/shell/ui_object_pool.h"
#include "world/shop/shop_manager.h"

namespace halcyra::test {
namespace {

using TXGameTable::XML_Store_Goods;

constexpr int kShadowStore = 31;  // six goods
constexpr int kShadowGoods = 6;

// Fixture for the goods rows and the hourly draw. The shop manager is a shared instance, so each
// test starts by clearing it, and the player's name is fixed because it is part of the keys under
// which a draw is stored.
class ShopTest : public ScreenTest {
protected:
    void SetUp() override {
        ShopManager::instance->Clear();
        player->szName = "용사";
    }

    // The key joins the player's name, the server's hour and the slot without a separator: at 14
    // o'clock slot 0 is "ShadowStore_용사140". A new hour therefore reads other keys, which is what
    // ends a draw's life.
    std::string SlotKey(int slot) { return Format("ShadowStore_용사{0}{1}", ShopManager::ServerNow().Hour(), slot); }

    // The texts of a row for goods and a record bought `secondsAgo`.
    std::pair<std::string, bool> Draw(const XML_Store_Goods& goods, std::optional<int> bought, int secondsAgo = 0) {
        // The record of the previous call must go first, since `nullopt` stands for goods with no
        // purchase record at all, not for a record with a count of zero.
        ShopManager::instance->Clear();
        if (bought) {
            // The purchase time counts seconds from 09:00 on 1 January 1970, which is the Unix
            // epoch on a clock nine hours ahead of UTC. Subtracting `secondsAgo` then sets how
            // much of a re-buy time has already passed.
            const auto now = static_cast<int64_t>((ShopManager::ServerNow() - DateTime(1970, 1, 1, 9)).TotalSeconds());
            ShopManager::instance->OnRecvShopBuyLimitInfo(SBLI_UPDATE, {goods.index, now - secondsAgo, *bought});
        }
        // One row is taken from the pool and drawn again by every later call, so a test that calls
        // this repeatedly also checks that nothing of the earlier goods stays on the row.
        if (!row) row = UIObjectPool::instance->Open<UIStoreItem>(UI_TYPE::STOREITEM, &menu->GetNode());
        row->SetData(&goods, false);
        Step();
        std::string count;
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            // The limit's label is recognised by the " / " in its text. Goods without a limit
            // leave the string empty.
            if (label->Text().find(" / ") != std::string::npos) count = label->Text();
        }
        // The second value is true only if the row allows the purchase and no countdown is running
        // on it.
        return {count, row->isPurchase && !row->currRoutine};
    }

    Ref<UIStoreItem> row;
};

TEST_F(ShopTest, TheShadowDrawIsKeptForTheHourAndStoredPositionsOutsideTheStoreAreDrawnAgain) {
    Settings::instance->SetInt("ShadowStore_day", ShopManager::ServerNow().Day());
    // With six goods the valid positions are 0 to 5, so 5 is the highest that may be kept, and 40
    // and -3 fall outside on either side. The day above has to be today's, or none of the four
    // would be read.
    Settings::instance->SetInt(SlotKey(0), 5);
    Settings::instance->SetInt(SlotKey(1), 40);  // stored by a larger store
    Settings::instance->SetInt(SlotKey(2), -3);
    Settings::instance->SetInt(SlotKey(3), 0);

    const std::vector<int> drawn = *ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore);
    ASSERT_EQ(drawn.size(), 4u);
    // The valid positions 5 and 0 move to the front in the order of their slots. The two rejected
    // slots are filled by new draws, whose values are random, so only their range and their
    // difference from the others can be checked.
    EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + 2), (std::vector{5, 0}));
    for (const int position : drawn) EXPECT_TRUE(position >= 0 && position < kShadowGoods) << position;
    // A set drops duplicates, so a size of four means that no goods appear twice.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4u);
    EXPECT_EQ(*ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore), drawn);

    // The next visit in the same hour, after a restart, finds the same goods.
    ShopManager::instance->ShowStoreClear();
    // `ShowStoreClear` makes the manager read the settings again. An equal list shows that the two
    // replaced positions were stored as well, not just the two that were valid from the start.
    EXPECT_EQ(*ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore), drawn);
    // A store that does not exist gives a null list rather than an empty one.
    EXPECT_FALSE(ShopManager::instance->GetShadowStoreItemIndexList(999));

    // On another day the stored draw is not used.
    Settings::instance->SetInt("ShadowStore_day", ShopManager::ServerNow().Day() % 28 + 1);
    // The day stored above always differs from today's: 15 becomes 16, 28 becomes 1 and 31 becomes
    // 4. All four slots hold the same position, so a list taken over as stored would have one
    // distinct value instead of four.
    for (int slot = 0; slot < 4; ++slot) Settings::instance->SetInt(SlotKey(slot), 1);
    ShopManager::instance->ShowStoreClear();
    const std::vector<int> fresh = *ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore);
    EXPECT_EQ(std::set(fresh.begin(), fresh.end()).size(), 4u);
}

// What is left is the limit less the number bought, so 2 of 3 bought reads "1 / 3". The period
// only chooses the prefix: 1 gives the daily one, and 7 gives none.
TEST_F(ShopTest, ARowCountsWhatIsLeftOfItsLimitAndWaitsOutItsReBuyTime) {
    XML_Store_Goods daily;
    daily.index = 9001;
    daily.buy_number = 3;
    daily.duration_time = 1;
    EXPECT_EQ(Draw(daily, std::nullopt), std::pair(std::string("일일 한정 3 / 3"), true));
    EXPECT_EQ(Draw(daily, 2), std::pair(std::string("일일 한정 1 / 3"), true));
    EXPECT_FALSE(row->soldOutVeil->ActiveSelf());
    EXPECT_EQ(Draw(daily, 3), std::pair(std::string("일일 한정 0 / 3"), false));
    EXPECT_TRUE(row->soldOutVeil->ActiveSelf()) << "goods bought up read as gone";
    daily.duration_time = 7;
    EXPECT_EQ(Draw(daily, 1).first, "2 / 3") << "an unknown period has no prefix";

    // These goods set no `buy_number`, yet the row counts them as one of one. A purchase 20
    // seconds ago is inside the 60 seconds of re-buy time and leaves 0, while one 90 seconds ago
    // is past it and gives the 1 back.
    XML_Store_Goods single;
    single.index = 9002;
    single.store_type = 5;
    single.re_buy_time = 60;
    EXPECT_EQ(Draw(single, std::nullopt), std::pair(std::string("1 / 1"), true));
    EXPECT_EQ(Draw(single, 1, 20), std::pair(std::string("0 / 1"), false));
    EXPECT_TRUE(row->soldOutVeil->ActiveSelf());
    EXPECT_EQ(Draw(single, 1, 90), std::pair(std::string("1 / 1"), true));
    EXPECT_FALSE(row->soldOutVeil->ActiveSelf()) << "a reused row is on sale again";

    // The wait veils the goods and stays clear of the level condition, which the row names as well.
    XML_Store_Goods waiting;
    waiting.index = 9003;
    waiting.level = 10;
    waiting.re_buy_time = 60;
    EXPECT_FALSE(Draw(waiting, 1, 20).second) << "the countdown runs";
    // 60 seconds of re-buy time less the 20 that have passed leave 40.
    EXPECT_TRUE(Sees("남은시간 40초"));
    EXPECT_TRUE(row->soldOutVeil->ActiveSelf());
    const auto textRect = [&](std::string_view piece) {
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            if (label->Text().find(piece) != std::string::npos) return label->WorldRect();
        }
        return Rect{};
    };
    // An empty rectangle intersects nothing, so a missing label would let the next check pass
    // without proving anything. The countdown's label was already seen above.
    ASSERT_FALSE(textRect("레벨 이상 구매").Empty());
    EXPECT_TRUE(textRect("남은시간").Intersection(textRect("레벨 이상 구매")).Empty());
    // One second more than the 40 that remain. The row is not drawn again here, so the countdown
    // itself has to end, remove its text and lift the veil.
    Wait(41);
    EXPECT_FALSE(row->currRoutine);
    EXPECT_FALSE(Sees("남은시간"));
    EXPECT_FALSE(row->soldOutVeil->ActiveSelf()) << "on sale again";
}

// Rows are reused, so a picture that stepped aside for one goods' tape is whole again for goods without one.
TEST_F(ShopTest, ALimitsTapeLiesClearOfTheGoodsPicture) {
    XML_Store_Goods goods;
    goods.index = 9005;
    goods.icon = "Item_Box_Equip";
    // Only active sprites count, because a reused row may still hold a hidden tape from earlier
    // goods. No match gives an empty rectangle.
    const auto rectOf = [&](std::string_view sprite) {
        for (const Ref<Sprite>& found : row->GetNode().GetAllInTree<Sprite>()) {
            if (found->SpriteName() == sprite && found->GetNode().ActiveSelf()) return found->WorldRect();
        }
        return Rect{};
    };
    Draw(goods, std::nullopt);
    // The size without a tape is the reference for everything below, so it has to be measured
    // before a limit is set.
    const Rect whole = rectOf("Item_Box_Equip");
    EXPECT_TRUE(rectOf("Sale_tape01").Empty()) << "no limit, no tape";

    goods.buy_number = 2;
    Draw(goods, std::nullopt);
    const Rect tape = rectOf("Sale_tape01");
    const Rect picture = rectOf("Item_Box_Equip");
    ASSERT_FALSE(tape.Empty());
    EXPECT_TRUE(tape.Intersection(picture).Empty());
    EXPECT_NEAR(picture.max.y, whole.max.y, 0.01) << "the picture keeps its top";
    // The picture gives way by shrinking in both directions, so it stays square instead of being
    // squashed.
    EXPECT_FLOAT_EQ(picture.Size().x, picture.Size().y);
    // A list that fits its columns to its width resizes the row after it is drawn, and lays it out again.
    const Ref<Widget> plate = row->GetNode().Get<Widget>();
    const float width = plate->LocalRect().Size().x;
    // Two units less are enough to cause a new layout. The picture must then have the same size as
    // before, which would fail if each layout shrank it again from its already reduced size.
    plate->SetWidth(width - 2);
    Step();
    EXPECT_TRUE(rectOf("Sale_tape01").Intersection(rectOf("Item_Box_Equip")).Empty());
    EXPECT_NEAR(rectOf("Item_Box_Equip").max.y, whole.max.y, 0.01) << "the picture keeps its top";
    EXPECT_EQ(rectOf("Item_Box_Equip").Size(), picture.Size());
    plate->SetWidth(width);

    goods.buy_number = 0;
    Draw(goods, std::nullopt);
    EXPECT_EQ(rectOf("Item_Box_Equip").Size(), whole.Size());
    EXPECT_EQ(rectOf("Item_Box_Equip").Center(), whole.Center());
}

// The level of goods is named to everyone; only a character below it sees it as a warning.
TEST_F(ShopTest, ARowNamesItsLevelAndWarnsOnlyACharacterBelowIt) {
    XML_Store_Goods goods;
    goods.index = 9004;
    goods.level = 20;
    const auto limitText = [&](int heroLevel) {
        LocalObject()->status.level = heroLevel;
        Draw(goods, std::nullopt);
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            if (label->Text().find("레벨 이상 구매") != std::string::npos) return label->Text();
        }
        return std::string();
    };
    EXPECT_EQ(limitText(50), "20레벨 이상 구매");
    // The level itself is enough: at 20 the text is plain, and at 19 it is wrapped in a colour
    // tag.
    EXPECT_EQ(limitText(20), "20레벨 이상 구매");
    EXPECT_EQ(limitText(19), "[FF6B5E]20레벨 이상 구매[-]");
}

TEST_F(ShopTest, ACouponCodeIsOneValueOfTheAddress) {
    *StoreManager::WebServerIP = "shop.test:8080";
    // An unescaped & or = would split the code into further parameters. The é is two bytes in
    // UTF-8 and so becomes %C3%A9.
    const std::string url = StoreManager::CouponUrl("A&B=C D/é");
    EXPECT_TRUE(url.starts_with("http://shop.test:8080/shop/coupon/?uid=")) << url;
    // The search includes the start of the next parameter, so it also proves that nothing follows
    // the code within its value.
    EXPECT_NE(url.find("&couponCode=A%26B%3DC%20D%2F%C3%A9&serverIdx="), std::string::npos) << url;
    // The address is static and would otherwise stay set for the tests that follow.
    StoreManager::WebServerIP->clear();
}

}  // namespace
}  // namespace halcyra::test

namespace halcyra::test {
namespace {

using RandomBoxTest = ScreenTest;

TEST_F(RandomBoxTest, AnswersThatNeverComeStillLeaveAWayOut) {
    menu->randomBoxIndex = 1;
    menu->OpenRandomBoxResult();
    ASSERT_TRUE(UIRandomBoxResult::instance);
    // The window expects two cards and none is ever added, so only the time limit can end the
    // wait.
    UIRandomBoxResult::instance->overItemCount = 2;
    UIRandomBoxResult::instance->StartWait();
    Step();
    Back();
    Step();
    EXPECT_TRUE(UIRandomBoxResult::instance) << "the back key waits for the cards";

    Wait(UIRandomBoxResult::kWaitSeconds + 1);
    EXPECT_TRUE(Sees("접속이 원활하지 않습니다."));
    EXPECT_FALSE(UIRandomBoxResult::instance->isPlaying);
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
}

// A high card is laid larger, and its name still shares the size and the line of the names beside it, below the
// grown card's foot.
TEST_F(RandomBoxTest, TheNamesOfLowAndHighCardsShareOneLine) {
    menu->randomBoxIndex = 1;
    menu->OpenRandomBoxResult();
    ASSERT_TRUE(UIRandomBoxResult::instance);
    UIRandomBoxResult& window = *UIRandomBoxResult::instance;
    for (const int item : {102, 104}) window.AddItem(MakeShared<ItemData>(item));  // grades 2 and 4
    window.StartDirection();
    Wait(2);
    window.AllClear();
    Wait(3);
    auto icons = window.GetNode().GetAllInTree<UIRandomBoxResultIcon>();
    ASSERT_EQ(icons.size(), 2U);
    // Sorting by grade puts the low card first, whatever the order of the icons in the tree.
    std::ranges::sort(icons, {}, &UIRandomBoxResultIcon::Grade);
    ASSERT_TRUE(icons[0]->nameLabel->Shown() && icons[1]->nameLabel->Shown());
    const Rect low = icons[0]->nameLabel->WorldRect();
    const Rect high = icons[1]->nameLabel->WorldRect();
    EXPECT_NEAR(low.min.y, high.min.y, 0.5f);
    EXPECT_NEAR(low.Size().y, high.Size().y, 0.5f);
    // World y grows upwards, so the name's top edge has to be under the card's bottom edge.
    EXPECT_LT(high.max.y, icons[1]->GetNode().Get<Widget>()->WorldRect().min.y) << "the name lies below the card";
}

}  // namespace
}  // namespace halcyra::test
