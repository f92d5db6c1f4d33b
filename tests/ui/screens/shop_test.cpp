// The shop state, the goods rows and the coupon's address, without a server.
#include "engine/platform/settings.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "net/protocol/store_codes.h"
#include "support/guardian_stage.h"
#include "support/screen_test.h"
#include "ui/screens/items/store_manager.h"
#include "ui/screens/items/ui_random_box_guardian_result.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/shell/ui_object_pool.h"
#include "world/shop/shop_manager.h"

namespace halcyra::test {
namespace {

using TXGameTable::XML_Store_Goods;

constexpr int kShadowStore = 31;  // six goods
constexpr int kShadowGoods = 6;

class ShopTest : public ScreenTest {
protected:
    void SetUp() override {
        ShopManager::instance->Clear();
        player->szName = "용사";
    }

    std::string SlotKey(int slot) { return Format("ShadowStore_용사{0}{1}", ShopManager::ServerNow().Hour(), slot); }

    // The texts of a row for goods and a record bought `secondsAgo`.
    std::pair<std::string, bool> Draw(const XML_Store_Goods& goods, std::optional<int> bought, int secondsAgo = 0) {
        ShopManager::instance->Clear();
        if (bought) {
            const auto now = static_cast<int64_t>((ShopManager::ServerNow() - DateTime(1970, 1, 1, 9)).TotalSeconds());
            ShopManager::instance->OnRecvShopBuyLimitInfo(SBLI_UPDATE, {goods.index, now - secondsAgo, *bought});
        }
        if (!row) row = UIObjectPool::instance->Open<UIStoreItem>(UI_TYPE::STOREITEM, &menu->GetNode());
        row->SetData(&goods, false);
        Step();
        std::string count;
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            if (label->Text().find(" / ") != std::string::npos) count = label->Text();
        }
        return {count, row->isPurchase && !row->currRoutine};
    }

    Ref<UIStoreItem> row;
};

TEST_F(ShopTest, TheShadowDrawIsKeptForTheHourAndStoredPositionsOutsideTheStoreAreDrawnAgain) {
    Settings::instance->SetInt("ShadowStore_day", ShopManager::ServerNow().Day());
    Settings::instance->SetInt(SlotKey(0), 5);
    Settings::instance->SetInt(SlotKey(1), 40);  // stored by a larger store
    Settings::instance->SetInt(SlotKey(2), -3);
    Settings::instance->SetInt(SlotKey(3), 0);

    const std::vector<int> drawn = *ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + 2), (std::vector{5, 0}));
    for (const int position : drawn) EXPECT_TRUE(position >= 0 && position < kShadowGoods) << position;
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4u);
    EXPECT_EQ(*ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore), drawn);

    // The next visit in the same hour, after a restart, finds the same goods.
    ShopManager::instance->ShowStoreClear();
    EXPECT_EQ(*ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore), drawn);
    EXPECT_FALSE(ShopManager::instance->GetShadowStoreItemIndexList(999));

    // On another day the stored draw is not used.
    Settings::instance->SetInt("ShadowStore_day", ShopManager::ServerNow().Day() % 28 + 1);
    for (int slot = 0; slot < 4; ++slot) Settings::instance->SetInt(SlotKey(slot), 1);
    ShopManager::instance->ShowStoreClear();
    const std::vector<int> fresh = *ShopManager::instance->GetShadowStoreItemIndexList(kShadowStore);
    EXPECT_EQ(std::set(fresh.begin(), fresh.end()).size(), 4u);
}

TEST_F(ShopTest, ARowCountsWhatIsLeftOfItsLimitAndWaitsOutItsReBuyTime) {
    XML_Store_Goods daily;
    daily.index = 9001;
    daily.buy_number = 3;
    daily.duration_time = 1;
    EXPECT_EQ(Draw(daily, std::nullopt), std::pair(std::string("일일 한정 3 / 3"), true));
    EXPECT_EQ(Draw(daily, 2), std::pair(std::string("일일 한정 1 / 3"), true));
    EXPECT_EQ(Draw(daily, 3), std::pair(std::string("일일 한정 0 / 3"), false));
    daily.duration_time = 7;
    EXPECT_EQ(Draw(daily, 1).first, "2 / 3") << "an unknown period has no prefix";

    XML_Store_Goods single;
    single.index = 9002;
    single.store_type = 5;
    single.re_buy_time = 60;
    EXPECT_EQ(Draw(single, std::nullopt), std::pair(std::string("1 / 1"), true));
    EXPECT_EQ(Draw(single, 1, 20), std::pair(std::string("0 / 1"), false));
    EXPECT_EQ(Draw(single, 1, 90), std::pair(std::string("1 / 1"), true));

    XML_Store_Goods waiting;
    waiting.index = 9003;
    waiting.re_buy_time = 60;
    EXPECT_FALSE(Draw(waiting, 1, 20).second) << "the countdown runs";
    EXPECT_TRUE(Sees("남은시간 40초"));
    Wait(41);
    EXPECT_FALSE(row->currRoutine);
    EXPECT_FALSE(Sees("남은시간"));
}

TEST_F(ShopTest, ACouponCodeIsOneValueOfTheAddress) {
    *StoreManager::WebServerIP = "shop.test:8080";
    const std::string url = StoreManager::CouponUrl("A&B=C D/é");
    EXPECT_TRUE(url.starts_with("http://shop.test:8080/shop/coupon/?uid=")) << url;
    EXPECT_NE(url.find("&couponCode=A%26B%3DC%20D%2F%C3%A9&serverIdx="), std::string::npos) << url;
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

// The guardian box's cards, with no server: the window is filled as the item answers fill it.
class GuardianBoxTest : public ScreenTest {
protected:
    static constexpr int kGuardianBox = 2;
    static constexpr int kGoatCard = 12011;
    static constexpr int kSpiritCard = 12055;
    static constexpr int kNotACard = 13001;
    static constexpr int kDrakeCard = 12085;  // grade 5, with a cinema
    static constexpr int kGuardianBoxGoods = 1104;

    UIRandomBoxGuadianResult& Open(int awaited) {
        menu->randomBoxIndex = kGuardianBox;
        menu->OpenRandomBoxResult();
        auto* window = dynamic_cast<UIRandomBoxGuadianResult*>(UIRandomBoxResult::instance.Get());
        EXPECT_TRUE(window) << "a guardian box opens the stage";
        if (awaited > 1) {
            window->overItemCount = awaited;
            window->StartWait();
        }
        Step();
        return *window;
    }

    void Deliver(UIRandomBoxGuadianResult& window, std::initializer_list<int> items) {
        for (const int item : items) window.AddItem(MakeShared<ItemData>(item));
        window.itemComplte();
        window.StartDirection();
    }

    bool AllOpen(const UIRandomBoxGuadianResult& window) {
        return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isOpenCardEnd; });
    }
};

TEST_F(GuardianBoxTest, CardsAreDealtOnlyWhenTheLastAwaitedOneIsInHighestGradeFirst) {
    UIRandomBoxGuadianResult& window = Open(2);
    Deliver(window, {kGoatCard});
    Step();
    EXPECT_TRUE(window.Cards().empty()) << "one card is still awaited";
    Deliver(window, {kSpiritCard});
    Step();
    ASSERT_EQ(window.Cards().size(), 2U);
    EXPECT_EQ(window.Cards()[0]->guardianIndex(), 55) << "the grade-2 spirit comes before the grade-1 goat";
    EXPECT_EQ(window.Cards()[1]->guardianIndex(), 11);
}

TEST_F(GuardianBoxTest, ATimeOutAndACardWithoutAGuardianStillEndWithTheCloseButton) {
    UIRandomBoxGuadianResult& window = Open(3);
    Deliver(window, {kGoatCard, kNotACard});
    Wait(UIRandomBoxResult::kWaitSeconds + 1);
    EXPECT_TRUE(Sees("접속이 원활하지 않습니다."));
    ASSERT_EQ(window.Cards().size(), 2U) << "what did come is dealt";
    WaitFor("모두 열기");
    Back();
    Step();
    EXPECT_TRUE(UIRandomBoxResult::instance) << "the back key waits for the cards";

    Tap("모두 열기");
    WaitUntil([&] { return AllOpen(window); }, "the open cards");
    EXPECT_TRUE(window.Cards()[0]->loadGuardian) << "the goat stands where its card was";
    EXPECT_FALSE(window.Cards()[1]->loadGuardian);
    WaitFor("닫기");
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
}

TEST_F(GuardianBoxTest, ARefusedReBuyKeepsTheCardsAndTheWayOut) {
    // A copy on purpose: the stage changes the atmosphere, and this is what it must come back to.
    const Atmosphere before = *Environment::instance;  // NOLINT(performance-unnecessary-copy-initialization)
    UIRandomBoxGuadianResult& window = Open(1);
    EXPECT_EQ(Environment::instance->ambientColor, kBlack) << "the stage is lit by its own light";
    window.isStoreRandom = true;
    menu->StoreRandomItemIndex = kGuardianBoxGoods;
    Deliver(window, {kGoatCard});
    WaitFor("모두 열기");
    Tap("모두 열기");
    WaitFor("한 번 더");
    Tap("Rebuy");
    Step(2);
    EXPECT_TRUE(Sees("레드 다이아가 부족합니다."));
    EXPECT_EQ(window.Cards().size(), 1U);
    EXPECT_TRUE(window.Cards()[0]->loadGuardian);
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
    EXPECT_EQ(Environment::instance->ambientColor, before.ambientColor) << "the world's light comes back";
}

TEST_F(GuardianBoxTest, ACardIsBroughtCloseAndOpenedByTapsAndASecondCardWaits) {
    UIRandomBoxGuadianResult& window = Open(2);
    Deliver(window, {kGoatCard, kSpiritCard});
    WaitUntil([&] { return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isClickReady; }); },
              "the dealt cards");
    const Ref<UIGuardianResultItem> spirit = window.Cards()[0];
    const Ref<UIGuardianResultItem> goat = window.Cards()[1];
    const Vec2 goatPlace = CardPlace(window, *goat);
    TapAt(CardPlace(window, *spirit));
    WaitUntil([&] { return spirit->isSelectCard; }, "the close-up");
    TapAt(goatPlace);
    Step(2);
    EXPECT_FALSE(goat->isSelectCard) << "one close-up at a time";
    EXPECT_FALSE(Sees("모두 열기"));

    TapAt(CardPlace(window, *spirit));
    WaitFor("돌아가기");
    EXPECT_TRUE(spirit->isOpenCardEnd);
    EXPECT_FALSE(Sees("닫기")) << "the goat is still face down";
    Tap("돌아가기");
    WaitFor("모두 열기");
    EXPECT_FALSE(window.IsCloseUp());
    EXPECT_TRUE(Sees("정령 피오 카드")) << "the spirit's icon has turned";
}

TEST_F(GuardianBoxTest, ATopCardOpenedCloseUpPlaysItsCinemaThenItsGuardianFadesIn) {
    UIRandomBoxGuadianResult& window = Open(1);
    Deliver(window, {kDrakeCard});
    const Ref<UIGuardianResultItem> drake = window.Cards().front();
    WaitUntil([&] { return drake->isClickReady; }, "the dealt card");
    TapAt(CardPlace(window, *drake));
    WaitUntil([&] { return drake->isSelectCard; }, "the close-up");
    TapAt(CardPlace(window, *drake));
    Step(3);
    EXPECT_TRUE(drake->specialEffet->Active()) << "a top grade opens with its special effect";
    WaitFor("비룡 이그니스");
    EXPECT_FALSE(drake->loadGuardian) << "the guardian comes after its cinema";
    WaitUntil([&] { return static_cast<bool>(drake->loadGuardian); }, "the drake");
    EXPECT_FALSE(Scenes::IsLoaded("Guardian_Drake_Cinema")) << "the cinema's scene is gone";
    EXPECT_FALSE(drake->isOpenCardEnd) << "the guardian fades in";
    WaitFor("돌아가기");
    EXPECT_FALSE(Sees("비룡 이그니스"));
    Tap("돌아가기");
    WaitFor("닫기");
}

}  // namespace
}  // namespace halcyra::test
