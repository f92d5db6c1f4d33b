// The store, the merchants' shops, random boxes and coupons, played by taps.
#include <algorithm>
#include <optional>

#include "app/resources/resource_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/protocol/etc_protocol.h"
#include "presentation/options/ui_option_account.h"
#include "sandbox/features/inventory.h"
#include "sandbox/web_server.h"
#include "scenarios/field_scenario.h"
#include "support/guardian_stage.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"
#include "ui/shell/ui_game_menu.h"
#include "world/shop/shop_manager.h"

namespace halcyra::test {
namespace {

constexpr int kWeaponScroll = 13001;
constexpr int kHpPotion = 15001;
constexpr int kGrowthElixir = 15203;
constexpr int kMerchant = 3;
constexpr int kShadowMerchant = 31;
constexpr int kFestivalMerchant = 32;

class StoreScenario : public FieldScenario {
protected:
    void SetUp() override { EnterWorld({.level = 30}); }

    int Owned(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    void OpenStoreAt(std::string_view tab, std::string_view subTab = {}) {
        Tap("Btn_Store");
        WaitFor("이용 안내");
        Tap(tab);
        if (!subTab.empty()) Tap(subTab);
        Step(2);
    }

    // Taps the row and the popup's button, and waits for the server's delivery.
    void Buy(std::string_view goods, int index, int count) {
        const int before = Owned(index);
        Tap(goods);
        Tap("Buy");
        WaitUntil([&] { return Owned(index) == before + count; }, goods);
        Step(3);
    }

    // Each merchant stands in a place of his own before the hero, so that none stands in front of another.
    void TapMerchant(int npcIndex) {
        auto [merchant, isNew] = merchants_.try_emplace(npcIndex);
        if (isNew) {
            const Vec3 aside = Camera::Main()->GetNode().Right() * (1.2f * static_cast<float>(merchants_.size() - 1));
            merchant->second =
                AwaitBody(Server().world.Spawn(npcIndex, ServerPlayer().zone, Ahead(3) + Flat(aside)).oid);
        }
        TapCharacter(*merchant->second);
        Step(3);
    }

    std::vector<std::string> ShownGoods() {
        std::vector<std::string> names;
        for (const Ref<UIStoreItem>& row : UIShadowStore::instance->GetNode().GetAllInTree<UIStoreItem>()) {
            names.push_back(row->goods_data->name);
        }
        return names;
    }

private:
    std::map<int, Shared<ObjectData>> merchants_;
};

TEST_F(StoreScenario, LimitedGoodsSellUntilTheDaysLimitIsReached) {
    OpenStoreAt("다이아 상점", "강화 재료");
    EXPECT_TRUE(Sees("일일 한정 3 / 3"));
    for (int left = 2; left >= 0; --left) {
        Buy("무기 강화 주문서", kWeaponScroll, 5);
        EXPECT_TRUE(Sees(Format("일일 한정 {0} / 3", left)));
    }
    EXPECT_EQ(ShopManager::instance->FindBuyLimit(1111)->BuyNumber, 3);

    Tap("무기 강화 주문서");
    // Toasts take their turns: the purchases' come first.
    WaitFor("더 이상 구매할 수 없는 상품입니다.", 10);
    EXPECT_FALSE(Sees("상품 구매")) << "a refused row opens no popup";
}

// A bundle lists what it holds, one numbered line each, and its mileage apart; its purchase is told like any other.
TEST_F(StoreScenario, ABundleListsItsContentsAndItsPurchaseIsTold) {
    OpenStoreAt("다이아 상점", "강화 재료");
    Tap("강화 꾸러미");
    EXPECT_TRUE(Sees("1. 무기 강화 주문서10개\n2. 축복받은 무기 강화 주문서2개"));
    EXPECT_TRUE(Sees("20 적립"));
    const int scrolls = Owned(kWeaponScroll);
    Tap("Buy");
    WaitFor("구매가 완료되었습니다.", 3);
    WaitUntil([&] { return Owned(kWeaponScroll) == scrolls + 10; }, "the bundle's scrolls");
}

// The guide box is a popup of its own, over a shade that keeps the page from taps: Back puts it away and leaves the
// store open, as its close button and a tap on the shade do.
TEST_F(StoreScenario, BackClosesTheGuideBoxAlone) {
    OpenStoreAt("다이아 상점");
    Tap("이용 안내");
    const Ref<Node> guide = UIStore::instance->DetailAgreementObj;
    ASSERT_TRUE(guide->Active());
    EXPECT_FALSE(CanReach("골드 상점")) << "the shade covers the tabs";
    // Beside the box, over the tabs.
    TapAt(Find("골드 상점")->Get<Widget>()->WorldRect().Center());
    Step(2);
    EXPECT_FALSE(guide->Active()) << "a tap beside the box puts it away";
    EXPECT_TRUE(CanReach("골드 상점"));
    Tap("이용 안내");
    ASSERT_TRUE(guide->Active());
    Back();
    Step(2);
    ASSERT_TRUE(UIStore::instance);
    EXPECT_FALSE(guide->Active());
    EXPECT_TRUE(UIStore::instance->GetNode().Active());
    Back();
    Step(2);
    EXPECT_FALSE(UIStore::instance) << "the next Back closes the store";
}

TEST_F(StoreScenario, ARowTellsWhyItCannotBeBought) {
    OpenStoreAt("골드 상점");
    Tap("소형 체력 물약 20개");
    // Goods without a description have their name level with the picture, with no empty line under it.
    Ref<UIStore_PopupBuyItem> popup;
    for (const Ref<UIStore_PopupBuyItem>& box : UIStore::instance->GetNode().GetAllInTree<UIStore_PopupBuyItem>()) {
        if (box->GetNode().Active()) popup = box;
    }
    ASSERT_TRUE(popup);
    std::optional<float> nameMiddle, pictureMiddle;
    for (const Ref<Label>& label : popup->GetNode().GetAllInTree<Label>()) {
        if (label->Text() == "소형 체력 물약 20개") nameMiddle = label->WorldRect().Center().y;
    }
    for (const Ref<Sprite>& sprite : popup->GetNode().GetAllInTree<Sprite>()) {
        if (sprite->SpriteName() == "Item_HpPotion") pictureMiddle = sprite->WorldRect().Center().y;
    }
    ASSERT_TRUE(nameMiddle && pictureMiddle);
    EXPECT_NEAR(*nameMiddle, *pictureMiddle, 2);
    Tap("취소");

    Tap("코인 상점");
    Step(2);
    // The coins that the tab's goods cost are counted in the title bar.
    EXPECT_TRUE(Find("MoneyBar/friendship")->Active());
    Tap("스킬 포인트 비전서");
    Tap("Buy");
    Step(2);
    EXPECT_TRUE(Sees("우정 코인이 부족합니다."));
    EXPECT_TRUE(Sees("상품 구매")) << "the popup stays for another try";
    Tap("취소");

    // This platform's store offers the cash goods at their prices in won, and refuses to take the money.
    int billings = 0;
    Server().Route(C2G_ETC, ETCP_REQUEST_BILLING_ITEM, [&](sandbox::Player&, PacketReader&) { ++billings; });
    Tap("다이아 충전");
    Step(2);
    EXPECT_FALSE(Sees("지금은 판매 중인 상품이 없습니다."));
    EXPECT_TRUE(Sees("\u20a91,200"));
    EXPECT_TRUE(Sees("\u20a99,900")) << "the platform's price text, with its separators";
    const int diamonds = Owned(sandbox::kRedDiamond);
    Tap("레드 다이아 6,500개");
    Tap("Buy");
    // After the coins' toast, which has its turn first.
    WaitFor("아직 이용할 수 없습니다.");
    EXPECT_FALSE(Sees("상품 구매"));
    EXPECT_EQ(billings, 0);
    EXPECT_EQ(Owned(sandbox::kRedDiamond), diamonds);

    // The title bar's mileage goes to the mileage tab.
    Tap("MoneyBar/mileage");
    Step(2);
    EXPECT_TRUE(Sees("축복받은 무기 강화 주문서"));
    EXPECT_FALSE(Sees("지금은 판매 중인 상품이 없습니다."));
}

TEST_F(StoreScenario, ABoxIsOpenedTurnedAndBoughtAgain) {
    OpenStoreAt("다이아 상점");
    const int diamonds = Owned(sandbox::kRedDiamond);
    Tap("장비 상자 10+1");
    Tap("Buy");
    WaitUntil([this] { return UIRandomBoxResult::instance && Sees("모두 열기"); }, "the cards");
    Back();
    EXPECT_TRUE(UIRandomBoxResult::instance) << "the back key waits while the cards lie face down";

    Tap("모두 열기");
    WaitFor("한 번 더");
    EXPECT_EQ(Owned(sandbox::kRedDiamond), diamonds - 900);
    Tap("Rebuy");
    WaitUntil([&] { return Owned(sandbox::kRedDiamond) == diamonds - 1800; }, "the second purchase");
    WaitFor("모두 열기");
    Tap("모두 열기");
    WaitFor("닫기");
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
    EXPECT_EQ(UIGameMenu::instance->StoreRandomItemIndex, 0);
}

// The largest box's icons all stand in the room between the title and the buttons.
TEST_F(StoreScenario, TheLargestBoxsIconsStayBetweenTheTitleAndTheButtons) {
    OpenStoreAt("다이아 상점");
    Tap("30+5");
    Tap("Buy");
    WaitUntil([this] { return UIRandomBoxResult::instance && Sees("모두 열기"); }, "the cards");
    const auto icons = UIRandomBoxResult::instance->GetNode().GetAllInTree<UIRandomBoxResultIcon>();
    ASSERT_GE(icons.size(), 30U);
    const Rect room = icons[0]->GetNode().Parent()->Parent()->Get<Widget>()->WorldRect();
    for (const Ref<UIRandomBoxResultIcon>& icon : icons) {
        const Rect drawn = icon->GetNode().Get<Widget>()->WorldRect();
        EXPECT_EQ(room.Intersection(drawn), drawn) << icon->GetNode().Name();
    }
}

TEST_F(StoreScenario, AReBuyThatIsRefusedStillLeavesTheWayOut) {
    OpenStoreAt("다이아 상점");
    Tap("장비 상자 10+1");
    Tap("Buy");
    WaitFor("모두 열기");
    Tap("모두 열기");
    WaitFor("한 번 더");
    sandbox::Inventory& inventory = Server().Get<sandbox::Inventory>();
    inventory.Take(ServerPlayer(), sandbox::kRedDiamond, Owned(sandbox::kRedDiamond));
    Step(3);
    Tap("Rebuy");
    Step(2);
    EXPECT_TRUE(Sees("레드 다이아가 부족합니다."));
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
}

TEST_F(StoreScenario, AGuardianBoxIsOpenedThroughItsCloseUp) {
    OpenStoreAt("다이아 상점");
    const int diamonds = Owned(sandbox::kRedDiamond);
    const auto ownedCards = [this] {
        int cards = 0;
        for (const int card : {12011, 12021, 12055, 12031, 12061, 12085}) cards += Owned(card);
        return cards;
    };
    const int cardsBefore = ownedCards();
    Tap("가디언 상자 5개");
    Tap("Buy");
    const auto stage = [] { return dynamic_cast<UIRandomBoxGuadianResult*>(UIRandomBoxResult::instance.Get()); };
    WaitUntil([&] { return stage() && stage()->Cards().size() == 5; }, "the five cards");
    UIRandomBoxGuadianResult& window = *stage();
    const Ref<UIGuardianResultItem> first = window.Cards().front();
    WaitUntil([&] { return first->isClickReady; }, "the dealt cards");
    Back();
    EXPECT_TRUE(UIRandomBoxResult::instance) << "the back key waits while cards lie face down";

    // The first card holds the highest grade. A tap brings it close, a second one opens it.
    TapAt(CardPlace(window, *first));
    WaitUntil([&] { return first->isSelectCard; }, "the close-up");
    TapAt(CardPlace(window, *first));
    WaitFor("돌아가기");
    ASSERT_TRUE(first->loadGuardian);
    EXPECT_TRUE(first->loadGuardian->Active()) << "the guardian stands where its card was";
    Tap("돌아가기");
    WaitFor("모두 열기");

    // Turn-all opens the low cards; the high ones wait for their close-ups.
    Tap("모두 열기");
    for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
        WaitUntil(
            [&] { return card->isOpenCardEnd || (!window.IsCloseUp() && card->Grade() >= 4 && card->isClickReady); },
            "a card opened, or left for its close-up");
        if (card->isOpenCardEnd) continue;
        OpenInCloseUp(*this, window, *card);
    }
    WaitFor("한 번 더");
    EXPECT_EQ(Owned(sandbox::kRedDiamond), diamonds - 1300);
    EXPECT_EQ(ownedCards(), cardsBefore + 5) << "the five cards are in the bag";
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
    EXPECT_FALSE(Sees("가디언 소환 결과"));
}

TEST_F(StoreScenario, TheMerchantsSellPotionsShadowGoodsAndFestivalGoods) {
    TapMerchant(kMerchant);
    WaitFor("잡화 상점");
    Buy("소형 체력 물약 10개", kHpPotion, 10);
    Tap("Btn_Close");
    Step(2);

    // The sandbox's hour has just begun, so the shadow merchant is about.
    TapMerchant(kShadowMerchant);
    WaitFor("그림자 상점");
    const std::vector<std::string> goods = ShownGoods();
    EXPECT_EQ(goods.size(), 4u);
    // Its wide cards say what each goods is for; the other shops' narrow ones do not.
    for (const Ref<UIStoreItem>& row : UIShadowStore::instance->GetNode().GetAllInTree<UIStoreItem>()) {
        EXPECT_TRUE(Sees(row->goods_data->desc)) << row->goods_data->name;
    }
    Tap(goods.front());
    Tap("Buy");
    WaitFor("0 / ");
    Tap("Btn_Close");
    Step(2);
    TapMerchant(kShadowMerchant);
    WaitFor("그림자 상점");
    EXPECT_EQ(ShownGoods(), goods) << "the goods stay for the whole hour";
    Tap("Btn_Close");
    Step(2);

    TapMerchant(kFestivalMerchant);
    WaitFor("축제 상점");
    EXPECT_FALSE(Sees("축제 기간에 한 번 살 수 있습니다.")) << "a row taken back from the shadow store";
    Buy("성장의 비약", kGrowthElixir, 1);
    // Goods sold once are counted down as they are bought, and refused thereafter without a popup.
    EXPECT_TRUE(Sees("구매한정 1 / 1"));
    Buy("축제 꾸러미", kHpPotion, 30);
    EXPECT_TRUE(Sees("구매한정 0 / 1"));
    Tap("축제 꾸러미");
    WaitFor("더 이상 구매할 수 없는 상품입니다.", 10);
    EXPECT_FALSE(Sees("상품 구매"));
}

// The merchant stays in the town after his shop's five minutes; a tap on him then says the shop is shut.
TEST_F(StoreScenario, TheShadowStoreClosesWithItsWindowAtTheFifthMinute) {
    TapMerchant(kShadowMerchant);
    WaitFor("그림자 상점");
    HalcyraManager::instance->TimeGap += 60 * (5 - ShopManager::ServerNow().Minute());
    Step(2);
    EXPECT_FALSE(UIShadowStore::instance);
    EXPECT_FALSE(ShopManager::instance->isShadowStore());
    TapMerchant(kShadowMerchant);
    EXPECT_TRUE(Sees("그림자 상점이 열리는 시간이 아닙니다."));
    EXPECT_FALSE(UIShadowStore::instance);
}

class CouponScenario : public StoreScenario {
protected:
    void OpenPopup() {
        if (!UIOption_Account::instance) {
            UIGameMenu::instance->OpenMenu(UI_TYPE::OPTION);
            Tap("계정");
        }
        Tap("Coupon");
    }

    void Redeem(std::string_view code) {
        Tap("Code");
        Type(code);
        Tap("Send");
    }
};

// The notice sends the player to the mailbox, and that is where the gift waits.
TEST_F(CouponScenario, ACouponIsRedeemedOverHttpAndItsGiftArrivesByMail) {
    const int scrolls = Owned(kWeaponScroll);
    const auto giftLetters = [] {
        return std::ranges::count_if(LocalPlayer()->MailList, [](const auto& mail) {
            return mail->ItemIndex == kWeaponScroll && mail->ItemNum == 10;
        });
    };
    OpenPopup();
    Redeem("HALCYRA-2027");
    WaitUntil([&] { return giftLetters() == 1; }, "the gift's letter", 5);
    EXPECT_TRUE(Sees("보상은 우편으로 지급됩니다."));
    EXPECT_EQ(Owned(kWeaponScroll), scrolls) << "the bag gets it from the letter";
    Step(2);
    EXPECT_FALSE(UIOption_Account_CouponPopup::instance->ActiveSelf());

    OpenPopup();
    Redeem("HALCYRA-2027");
    WaitFor("이미 사용된 쿠폰입니다.", 5);
    Step(10);
    EXPECT_EQ(giftLetters(), 1);
}

TEST_F(CouponScenario, ACodeReachesTheServiceWholeAndAnUnansweredOneTimesOut) {
    OpenPopup();
    Tap("Send");
    WaitFor("존재하지 않는 쿠폰 번호입니다.", 5);  // an empty code is the service's to refuse, not lost silently

    OpenPopup();
    Redeem("OLD&CODE=1 2");
    WaitFor("사용 기간이 지난 쿠폰입니다.", 5);

    OpenPopup();
    Redeem("SLOW-COUPON");
    Wait(UIOption_Account_CouponPopup::kAnswerSeconds - 1);
    EXPECT_TRUE(UIOption_Account_CouponPopup::instance->ActiveSelf());
    Wait(2);
    EXPECT_TRUE(Sees("쿠폰 서버의 응답이 없습니다."));
    EXPECT_FALSE(UIOption_Account_CouponPopup::instance->ActiveSelf());
}

}  // namespace
}  // namespace halcyra::test
