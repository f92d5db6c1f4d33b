// The trade window without a server: the fee, the counters' rules, and what the trade answers change in it.
#include "ui/screens/social/ui_trade.h"

#include "data/records/item_data.h"
#include "data/util/system_text.h"
#include "engine/platform/user_input.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/screens/social/party_screen_test.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/screens/social/ui_trade_ask_box.h"
#include "ui/screens/social/ui_trade_chat.h"
#include "ui/screens/social/ui_trade_counter.h"
#include "world/guild/guild_manager.h"
#include "world/social/trade_manager.h"

namespace halcyra::test {
namespace {

// Main code given with each simulated trade message; the bytes after it start with the sub-code,
// and numbers in them run lowest byte first.
constexpr uint8_t kItem = 41;
constexpr int kPelt = 10301;
constexpr int kPartner = 2;
constexpr int kGold = 14001;

// Sets up the figures the tests reckon with: a fee of 5 percent, 4,000 gold as the player's only
// money, and a partner with id 2.
class TradeWindowTest : public PartyScreenTest {
protected:
    TradeWindowTest() {
        AddPlayer(kPartner);
        game->gameData.TradeTax = 5;
        auto gold = MakeShared<ItemData>(kGold);
        gold->itemCount = 4000;
        own->MoneyList = {gold};
    }

    // Sub-code 2a with the partner's id opens the window, and two frames let it come up. The
    // result is empty if no window opened, which is why some tests assert it first.
    Ref<UITrade> OpenTrade() {
        Receive(kItem, "2a 02000000");
        Step(2);
        return UITrade::instance;
    }

    // Each call makes a new record but with the same unique id 77, so a test that needs several
    // stacks at once must give them ids of their own.
    static Shared<ItemData> Pelts(int count) {
        auto item = MakeShared<ItemData>(kPelt);
        item->itemUID = 77;
        item->itemCount = count;
        return item;
    }
};

TEST_F(TradeWindowTest, TheFeeRoundsHalvesToEvenAndReductionsStopAtNothing) {
    const struct {
        float percent;
        int amount;
        int net;
    } cases[] = {{3, 50, 48}, {3, 150, 146}, {5, 30, 29}, {5, 1000, 950}, {0, 7, 7}};
    // 3 percent off 50 leaves 48.5, which becomes 48, while 3 percent off 150 leaves 145.5, which
    // becomes 146: both halves go to the even number.
    for (const auto& [percent, amount, net] : cases) {
        EXPECT_EQ(UITrade::NetAmount(amount, percent), net) << percent << "% of " << amount;
    }

    EXPECT_EQ(UITrade::ComputeTax(), 5) << "the sample's fee";
    GuildManager::instance->curTradeGuildTax = 3;
    EXPECT_EQ(UITrade::ComputeTax(), 8) << "with the castle owner's share";
    GuildManager::instance->curTradeGuildTax = 0;
    own->isTradeTaxDec = true;
    // A reduction far above the fee of 5, so an unchecked subtraction would go below zero.
    own->objectData->status.trade_tax_dec = 900;
    EXPECT_EQ(UITrade::ComputeTax(), 0);
}

TEST_F(TradeWindowTest, TheItemCounterHoldsItsCountWithinTheStack) {
    const Ref<UITrade> window = OpenTrade();
    ASSERT_TRUE(window);
    UITradeCounter& counter = *window->popupItemCounter;
    counter.Open(Pelts(7));
    EXPECT_EQ(counter.maxLabel->Text(), "최대수량: 7");

    // Buttons 0 to 2 raise the count and 3 to 5 lower it, with the result held between 0 and the
    // stack of 7. The name 9 belongs to no button and leaves the count alone.
    const struct {
        std::string_view button;
        int before;
        int after;
    } steps[] = {{"1", 0, 7}, {"4", 3, 0}, {"0", 6, 7}, {"3", 0, 0}, {"2", 1, 7}, {"5", 4, 0}, {"9", 4, 4}};
    for (const auto& [button, before, after] : steps) {
        // Setting the text already updates the count, so each button starts from the given number
        // and not from the last result.
        counter.input->SetText(std::to_string(before));
        counter.ClickCountBtn(std::string(button));
        EXPECT_EQ(counter.resultCount, after) << "button " << button << " on " << before;
    }
    // Too large a number is cut to the stack, text that is no number takes the whole stack, and an
    // empty field means 0. The 3 must stay last, because the slider check after the loop expects 3
    // of 7.
    for (const auto& [typed, count] : {std::pair("99", 7), {"abc", 7}, {"", 0}, {"3", 3}}) {
        counter.input->SetText(typed);
        EXPECT_EQ(counter.resultCount, count) << typed;
    }
    EXPECT_NEAR(counter.slider->Value(), 3.0f / 7, 1e-6);

    counter.Open(Pelts(5));
    // Half of 5 is 2.5, and both cutting and rounding to even would give 2; the next case tells
    // them apart.
    counter.OnChanageSliderValue(0.5f);
    EXPECT_EQ(counter.resultCount, 2);
    counter.Open(Pelts(2));
    // This is the largest float below 1. Twice that is just under 2, which cutting turns into 1
    // where rounding would give 2.
    counter.OnChanageSliderValue(0.99999994f);
    EXPECT_EQ(counter.resultCount, 1) << "a product a float step short of the stack is cut";
    counter.OnChanageSliderValue(1);
    EXPECT_EQ(counter.resultCount, 2);
    counter.Open(Pelts(5));
    // Zero pieces is a count the slider can reach but OK must refuse, leaving the counter open and
    // sending nothing.
    counter.OnChanageSliderValue(0);
    counter.ClickOkBtn();
    WaitFor("1개 이상 선택해야 합니다.", 1);
    EXPECT_TRUE(counter.ActiveSelf());
    EXPECT_TRUE(Sent(""));

    counter.OnchanageValue("3");
    counter.ClickOkBtn();
    EXPECT_FALSE(counter.ActiveSelf());
    // Sub-code 43, unique id 77 in the bag (1) at slot 0, three pieces.
    EXPECT_TRUE(Sent("1300 18 2b 4d00000000000000 01 0000 03000000"));
}

TEST_F(TradeWindowTest, TheGoldCounterRoundsAndRefusesLessThanTheLeast) {
    const Ref<UITrade> window = OpenTrade();
    UITradeCounter& counter = *window->popupCount;
    // Without an item the counter takes its maximum from the player's gold.
    counter.Open();
    EXPECT_EQ(counter.maxLabel->Text(), "최대수량 4,000");
    counter.ClickCountBtn("2");
    EXPECT_EQ(counter.resultCount, 4000);
    counter.input->SetText("500");
    counter.ClickCountBtn("4");
    EXPECT_EQ(counter.resultCount, 0) << "never below nothing";

    // The maximum is set by hand, since the player's 4,000 would give no half here.
    counter.maxCount = 5;
    counter.OnChanageSliderValue(0.5f);
    EXPECT_EQ(counter.resultCount, 2) << "2.5 rounds to the even 2";

    // The least amount itself is allowed: 1 is refused with the counter still open, and 2 is sent.
    window->minTax = 2;
    counter.OnchanageValue("1");
    counter.ClickOkBtn();
    EXPECT_TRUE(counter.ActiveSelf());
    counter.OnchanageValue("2");
    counter.ClickOkBtn();
    // The length of 8 counts its own two bytes, the two code bytes and the four of the amount.
    EXPECT_TRUE(Sent("0800 18 2c 02000000"));
}

TEST_F(TradeWindowTest, TheGoldFieldHoldsToThePlayersGoldAndBackspaceShortensItWithTheCounter) {
    const Ref<UITrade> window = OpenTrade();
    // From 500 the 5 percent fee takes 25 and leaves 475. Text that is no number and a sum above
    // the holdings both become the whole 4,000, which leaves 3,800.
    for (const auto& [typed, shown, net] :
         {std::tuple("500", "500", "475"), {"abc", "4000", "3800"}, {"9999999", "4000", "3800"}}) {
        window->diaInput->SetText(typed);
        EXPECT_EQ(window->diaInput->Text(), shown) << typed;
        EXPECT_EQ(window->cashLabel->Text(), shown) << typed;
        EXPECT_EQ(window->taxLabel->Text(), net) << typed;
    }
    EXPECT_FALSE(window->isRegisterDia) << "the field only works out the sum";

    UITradeCounter& counter = *window->popupCount;
    counter.Open();
    counter.input->SetText("12");
    window->diaInput->SetText("7");
    // One key press acts on both fields while the gold counter is open: 12 becomes 1, and the
    // single figure 7 becomes 0.
    Press(Key::Backspace);
    EXPECT_EQ(counter.resultCount, 1);
    EXPECT_EQ(window->diaInput->Text(), "0") << "a last figure leaves 0";
    Press(Key::Backspace);
    EXPECT_EQ(counter.input->Text(), "0");

    UITradeCounter& pieces = *window->popupItemCounter;
    // The gold counter is closed first, so that the key now reaches the item counter alone.
    counter.ClickCancelBtn();
    pieces.Open(Pelts(30));
    pieces.input->SetText("25");
    Press(Key::Backspace);
    EXPECT_EQ(pieces.resultCount, 2);
    EXPECT_EQ(window->diaInput->Text(), "0") << "the item counter leaves the gold field alone";

    // The partner puts up 1,000: the pane keeps his offer, whatever the field says afterwards.
    Receive(kItem, "2c 02000000 e8030000");
    window->diaInput->SetText("500");
    EXPECT_EQ(window->diaInput->Text(), "500");
    EXPECT_EQ(window->cashLabel->Text(), "1,000");
    // The offered amount e8030000 is 1,000, and the fee takes 50 of it.
    EXPECT_EQ(window->taxLabel->Text(), "950");
    EXPECT_EQ(window->CashCount, 1000);
}

TEST_F(TradeWindowTest, TheGoldCounterOpensOnlyForTheItemsReceiverAfterALock) {
    const Ref<UITrade> window = OpenTrade();
    const Shared<ObjectData> self = LocalObject();
    const Shared<ObjectData> partner = ObjectManager::instance->GetObject(kPartner);
    // Opens the counter, waits for the given warning, then lets 2.5 seconds pass so that this
    // toast is gone before the next refusal is awaited. True means the counter stayed shut.
    const auto refuses = [&](std::string_view warning) {
        window->OpenPopupCount();
        WaitFor(warning, 1);
        Step(static_cast<int>(2.5 / kFrameSeconds));
        return !window->popupCount->ActiveSelf();
    };
    EXPECT_TRUE(refuses(CommonUtil::GetSystemStr(20020))) << "no item";
    // From here each step removes the cause of the refusal just seen and leaves the next one
    // standing, so the order of the steps matters.
    window->SetRegisterItem(Pelts(3), self);
    EXPECT_TRUE(refuses(CommonUtil::GetSystemStr(20025))) << "nobody locked";
    // One lock is enough to get past this check; the second flag stays false.
    window->SetLock(true, false);
    EXPECT_TRUE(refuses(CommonUtil::GetSystemStr(20033))) << "the player's own item";
    // With the item now the partner's, the player is the one who receives it and so the one who
    // offers gold.
    window->SetRegisterItem(Pelts(3), partner);
    window->minTax = 1;
    own->MoneyList.clear();
    EXPECT_TRUE(refuses(CommonUtil::GetSystemStr(5004))) << "too little gold";
    auto gold = MakeShared<ItemData>(kGold);
    gold->itemCount = 10;
    own->MoneyList = {gold};
    window->OpenPopupCount();
    EXPECT_TRUE(window->popupCount->ActiveSelf());
    // The counter must be closed again, because refuses reports success only when it is not
    // active.
    window->popupCount->ClickCancelBtn();
    window->RegisterCash(5, partner);
    EXPECT_TRUE(refuses(CommonUtil::GetSystemStr(20031))) << "gold already on offer";
}

TEST_F(TradeWindowTest, AnswersFillTheOffersAndTheServersEndsSendNoCancel) {
    const Ref<UITrade> window = OpenTrade();
    ASSERT_TRUE(window);
    EXPECT_EQ(TradeManager::instance->tradeTarget->PID, kPartner);

    // The partner offers four pelts; the record itself says nine, and the offer's count wins.
    Receive(kItem,
            "2b 02000000 04000000 3d280000 4d00000000000000 00 00000000 09000000 00 0100 00000000 00 01 00 00 00000000 "
            "00 00 0000000000 0000000000 0000000000 0000000000 0000000000 00000000 00 00 " +
                std::string(96, '0'));
    // In the message above, 3d280000 is the pelt's id 10301 and 4d the unique id 77.
    ASSERT_TRUE(window->registerItem());
    EXPECT_EQ(window->registerItem()->itemCount, 4);
    EXPECT_EQ(window->itemCountLabel->Text(), "x 4");
    EXPECT_EQ(window->itemRegisterUser, ObjectManager::instance->GetObject(kPartner));

    // The partner's gold lock sets the other side's flag and the gold's mark only.
    Receive(kItem, "2e 02000000");
    EXPECT_TRUE(window->isOtherLock);
    EXPECT_FALSE(window->isUserLock);
    EXPECT_TRUE(window->diaLockIcon->ActiveSelf());
    EXPECT_FALSE(window->itemLockIcon->ActiveSelf());
    // The lock button shows the player's own lock only: blue and bare until then, plain and bearing the lock after.
    const Ref<Node> lockMark = window->lockBtn->GetNode().Find("Icon");
    ASSERT_TRUE(lockMark);
    EXPECT_EQ(window->lockBtn->SpriteName(), "button_blue");
    EXPECT_FALSE(lockMark->ActiveSelf());
    std::string ownLock = "2d ";
    // Writes the local player's id as four bytes in hex, lowest first: an id of 258 would give 02,
    // 01, 00, 00.
    for (int shift = 0; shift < 32; shift += 8) {
        const int byte = (LocalObject()->nOID >> shift) & 0xff;
        ownLock += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xf]};
    }
    Receive(kItem, ownLock);
    EXPECT_TRUE(window->isUserLock);
    EXPECT_EQ(window->lockBtn->SpriteName(), "button");
    EXPECT_TRUE(lockMark->ActiveSelf());

    Receive(kItem, "31");
    Step();
    EXPECT_FALSE(UITrade::instance);
    EXPECT_TRUE(Sent("")) << "the completed trade is not cancelled";

    // A cancel with no partner known names nobody, and forgets the partner.
    TradeManager::instance->ForgetPartner();
    Receive(kItem, "32 00000000");
    WaitFor("[  ] 님과의 거래가 취소되었습니다.", 3);
    EXPECT_FALSE(TradeManager::instance->tradeTarget);
}

TEST_F(TradeWindowTest, ClosingByBackCancelsOnceAndAnUnknownPartnerOpensNothing) {
    OpenTrade();
    Back();
    Step();
    EXPECT_FALSE(UITrade::instance);
    EXPECT_TRUE(Sent("0400 18 32"));

    // The id 63000000 is 99, which no player here has. No window opens, but a cancel still goes
    // out, so the trade is not left open on the server.
    Receive(kItem, "2a 63000000");
    Step(2);
    EXPECT_FALSE(UITrade::instance);
    EXPECT_TRUE(Sent("0400 18 32"));
}

TEST_F(TradeWindowTest, TheChatListIsAsHighAsItsLines) {
    const Ref<UITrade> window = OpenTrade();
    UIChatTextList& list = *window->chat->textList;
    window->OnRecvChat("(From.)상인: 안녕하세요", false, true);
    window->OnRecvChat("(To.)상인: 반갑습니다", true, true);
    Step();
    // The line received last stands first in the list.
    EXPECT_EQ(list.Paragraphs().front(), "(To.)상인: 반갑습니다");
    // Each line's height is cut to a whole number before the two are added. With a line height of
    // 22.6, for example, each takes 27 and both 54, where cutting the sum would give 55.
    EXPECT_EQ(list.Height(), 2 * std::trunc(list.LineHeight() + 5));
}

// In a bag long enough to scroll, the three columns fill the view up to the scroll bar, with no bare strip between.
TEST_F(TradeWindowTest, TheBagsColumnsReachTheScrollBar) {
    // Fifteen stacks make five rows of three. Each needs its own id, as the bag is keyed by it,
    // and they go in before the window opens and fills its grid.
    for (int64_t uid = 100; uid < 115; ++uid) {
        auto pelts = Pelts(3);
        pelts->itemUID = uid;
        own->itemList.Set(uid, pelts);
    }
    const Ref<UITrade> window = OpenTrade();
    ASSERT_TRUE(window);
    const Rect view = window->itemGrid->GetNode().Parent()->Get<Widget>()->WorldRect();
    float right = view.min.x;
    int columns = 0;
    for (Node* icon : window->itemGrid->GetNode().Children()) {
        const Rect place = icon->Get<Widget>()->WorldRect();
        // Counts a column when an icon's right edge passes the farthest one so far by more than
        // one unit. Later rows repeat the edges of the first and add nothing.
        if (place.max.x > right + 1) ++columns;
        right = std::max(right, place.max.x);
    }
    EXPECT_EQ(columns, 3);
    EXPECT_LE(view.max.x - right, 9) << "no more than the scroll bar and its gap";
    EXPECT_GE(view.max.x - right, 8) << "clear of the scroll bar";
}

TEST_F(TradeWindowTest, AnAskOrATradeThatNoWindowCanShowIsRefusedAtOnce) {
    GuildManager::instance->curTradeGuildTax = 3;  // known, so no castle requests follow
    // Takes away the menu so that no window can be shown; it is put back below, before anything
    // else relies on it.
    UIGameMenu::instance = nullptr;
    Receive(kItem, "28 07000000 02000000 02000000 4100 0000");
    // The reply returns 4100 0000 and 07000000 from the ask, in the opposite order.
    EXPECT_TRUE(Sent("1000 18 29 4100 0000 07000000 00000000")) << "a refusal with the ask's key";
    Receive(kItem, "2a 02000000");
    UIGameMenu::instance = menu;
    GuildManager::instance->curTradeGuildTax = 0;
    EXPECT_TRUE(Sent("0400 18 32")) << "the opened trade cancelled";
}

// The question of another player's ask keeps the room of the other boxes above their buttons.
TEST_F(TradeWindowTest, TheAskBoxKeepsItsQuestionClearOfItsButtons) {
    // A known share keeps requests about the castle from being sent.
    GuildManager::instance->curTradeGuildTax = 3;
    Receive(kItem, "28 07000000 02000000 02000000 4100 0000");
    Step(2);
    ASSERT_TRUE(UITradeAskBox::instance);
    const Rect text = UITradeAskBox::instance->label_Text->WorldRect();
    const Rect button = UITradeAskBox::instance->GetNode().FindInTree("YES_Btn")->Get<Widget>()->WorldRect();
    // Heights grow upwards, so this is the gap between the question's lower edge and the button's
    // upper one; an overlap would make it negative.
    EXPECT_GE(text.min.y - button.max.y, 22) << "the question runs onto the buttons";
}

}  // namespace
}  // namespace halcyra::test
