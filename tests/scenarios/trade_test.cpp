// Trades by taps against a scripted partner in town: part of a stack for gold through lock and confirm, with the fee
// shown; Back cancelling a trade once; and a trade that the partner's full bag cannot take, which moves nothing.
#include "sandbox/features/trade.h"
#include <gmock/gmock.h>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "engine/ui/label.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/packet_ids.h"
#include "sandbox/features/castles.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/screens/social/ui_trade_chat.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kPelt = 10301;
constexpr int kPartnerGold = 5000;

class TradeScenario : public FieldScenario {
protected:
    // The hero in town with ten pelts, and a merchant of level 20 beside it with gold.
    void Meet() {
        EnterWorld({.level = 30});
        Server().CreateCharacter(0, "상인", PC_LANCER).level = 20;
        partner = &Server().AddScriptedPlayer("상인");
        Server().Get<sandbox::Teleports>().Send(*partner, ServerPlayer().zone,
                                                LocalObject()->Position() + kRight * 3.0f);
        Bag().Give(*partner, sandbox::kGold, kPartnerGold);
        Bag().Give(ServerPlayer(), kPelt, 10);
        AwaitBody(partner->oid);
    }

    sandbox::Inventory& Bag() { return Server().Get<sandbox::Inventory>(); }
    sandbox::Trade& Trades() { return Server().Get<sandbox::Trade>(); }
    int Count(const sandbox::Player& player, int index) { return sandbox::Inventory::Count(player.character, index); }

    void AskForATrade() {
        TapCharacter(*ObjectManager::instance->GetObject(partner->oid));
        Tap("Lv.20 상인");
        Tap("거래 신청");
        WaitUntil([] { return static_cast<bool>(UITrade::instance); }, "the trade window", 3);
    }

    // Offers pelts from the window's bag, through the item's card and the counter, and locks them.
    void OfferPelts(int count) {
        const std::string pelts = Format("Grid/{0}", kPelt);
        // The pelts came last, below what the list shows at first.
        for (int drag = 0; drag < 5 && !CanReach(pelts); ++drag) {
            Drag(PlaceOf("Bag") + Vec2(0, -150), PlaceOf("Bag") + Vec2(0, 150));
            Step(10);
        }
        Tap(pelts);
        Tap("선택");
        WaitFor("최대수량: 10", 1);
        Tap("Count");
        Type(std::to_string(count));
        Tap("OK");
        WaitFor(Format("x {0}", count), 2);
        Tap("잠금");
    }

    sandbox::Player* partner = nullptr;
};

TEST_F(TradeScenario, PartOfAStackGoesForGoldAndTheFeeIsShown) {
    Meet();
    const int gold = Count(ServerPlayer(), sandbox::kGold);
    const int partnerGold = Count(*partner, sandbox::kGold);
    AskForATrade();
    EXPECT_TRUE(Sees("수수료 5%"));
    EXPECT_TRUE(Sees("Lv.20\n상인"));

    // The chat whispers to the partner, and the whisper comes back into the trade's list.
    Tap("ChatInput");
    Type("네 장에 천 골드");
    Tap("Send");
    Step(5);
    EXPECT_THAT(UITrade::instance->chat->textList->Paragraphs(),
                testing::Contains(testing::HasSubstr("네 장에 천 골드")));

    OfferPelts(4);
    // The partner pays and locks; the owner of the item sees what it will receive.
    WaitFor("1,000", 2);
    EXPECT_EQ(UITrade::instance->taxLabel->Text(), "950");
    Tap("거래");
    WaitUntil([] { return !UITrade::instance; }, "the end of the trade", 3);
    WaitFor("거래가 완료되었습니다.", 3);

    EXPECT_EQ(Trades().completed, 1);
    EXPECT_EQ(Trades().cancels, 0) << "a completed trade closes without a cancel";
    EXPECT_EQ(Count(ServerPlayer(), kPelt), 6);
    EXPECT_EQ(Count(*partner, kPelt), 4);
    EXPECT_EQ(Count(ServerPlayer(), sandbox::kGold), gold + 950);
    EXPECT_EQ(Count(*partner, sandbox::kGold), partnerGold - 1000);
    Step(3);
    EXPECT_EQ(LocalPlayer()->GetItemTotalCount(kPelt), 6);
}

TEST_F(TradeScenario, TheCastleOwnersTaxIsAddedToTheFee) {
    // Another guild holds the castle, and its master has raised the tax to 3%, as its client would.
    sandbox::Player& lord = Server().AddScriptedPlayer("성주");
    Server().Get<sandbox::Castles>().GiveTo(Server().Get<sandbox::Guilds>().Found(lord.character, "성주길드").gid);
    Server().Handle(lord, sandbox::Packet(C2G_CASTLE).Byte(CASTLEP_UPDATE_CASTLE_TAX_RATE).Int32(1).Int32(3));
    Meet();
    const int gold = Count(ServerPlayer(), sandbox::kGold);

    AskForATrade();
    EXPECT_TRUE(Sees("수수료 8%"));
    OfferPelts(4);
    WaitFor("1,000", 2);
    EXPECT_EQ(UITrade::instance->taxLabel->Text(), "920");
    Tap("거래");
    WaitFor("거래가 완료되었습니다.", 3);
    EXPECT_EQ(Count(ServerPlayer(), sandbox::kGold), gold + 920);
}

TEST_F(TradeScenario, ThePlayerBuysThePartnersItemWithGoldAfterTheWarningAndTheCastlesShareIsShown) {
    Meet();
    Bag().Give(*partner, kPelt, 5);
    Trades().scriptedItem = kPelt;
    Trades().scriptedItemCount = 3;
    // The castle owner's tax as the castle answer leaves it, and as the server takes it.
    GuildManager::instance->curTradeGuildTax = 3;
    Trades().castleTax = 3;
    const int gold = Count(ServerPlayer(), sandbox::kGold);
    const int partnerGold = Count(*partner, sandbox::kGold);
    AskForATrade();
    WaitFor("x 3", 2);
    EXPECT_TRUE(Sees("수수료 8%"));

    Wait(2.5);  // the ask's toast goes
    Tap("골드 등록");
    WaitFor("아이템이 잠긴 뒤에 골드를 올릴 수 있습니다.", 1);
    Trades().LockOffer(*partner);
    WaitUntil([] { return UITrade::instance->isOtherLock; }, "the partner's lock", 2);
    Wait(2.5);
    Bag().Take(ServerPlayer(), sandbox::kGold, gold);
    WaitUntil([] { return MyCharacter::Money(IMT_GOLD) == 0; }, "an empty purse", 2);
    Tap("골드 등록");
    WaitFor("골드가 부족합니다.", 1);
    Bag().Give(ServerPlayer(), sandbox::kGold, gold);
    WaitUntil([&] { return MyCharacter::Money(IMT_GOLD) == static_cast<uint64_t>(gold); }, "the purse back", 2);
    Wait(2.5);

    Tap("골드 등록");
    WaitFor(Format("최대수량 {0:N0}", gold), 1);
    Tap("Count");
    Type("1000");
    Tap("OK");
    WaitFor("1,000", 2);
    EXPECT_EQ(UITrade::instance->taxLabel->Text(), "920") << "what the partner will receive";
    EXPECT_EQ(UITrade::instance->cashRegisterLabel->Text(),
              CommonUtil::LevelText(LocalObject()->status.level) + " " + LocalPlayer()->szName)
        << "the gold's owner is the player, by level and name";
    Tap("잠금");
    WaitUntil([] { return UITrade::instance->tradeBtn->ActiveSelf(); }, "both locks", 2);
    Tap("거래");
    WaitFor("거래 진행 시 아이템이 귀속 됩니다.\n계속 진행 하시겠습니까?", 1);
    EXPECT_TRUE(Sees("경고"));
    EXPECT_EQ(Trades().completed, 0) << "nothing is confirmed before the warning is answered";
    Tap("확인");
    WaitUntil([] { return !UITrade::instance; }, "the end of the trade", 3);
    GuildManager::instance->curTradeGuildTax = 0;

    EXPECT_EQ(Trades().completed, 1);
    EXPECT_EQ(Count(ServerPlayer(), kPelt), 13);
    EXPECT_EQ(Count(*partner, kPelt), 2);
    EXPECT_EQ(Count(ServerPlayer(), sandbox::kGold), gold - 1000);
    EXPECT_EQ(Count(*partner, sandbox::kGold), partnerGold + 920) << "the shown net is what moves";
}

TEST_F(TradeScenario, BackCancelsASecondTradeOnceAndAFullBagRefusesTheTradeWithNothingLost) {
    Meet();
    AskForATrade();
    Tap("Btn_Close");
    Step(3);
    EXPECT_FALSE(UITrade::instance);
    EXPECT_EQ(Trades().cancels, 1) << "the close button cancels once";
    Wait(2.5);

    AskForATrade();
    Back();
    Step(3);
    EXPECT_FALSE(UITrade::instance);
    EXPECT_EQ(Trades().cancels, 2) << "Back cancels the second trade, once";

    // The partner's bag has no room for the pelts.
    while (Bag().FreeSlot(partner->character) != 0) Bag().Give(*partner, Bag().Make(13));
    const int gold = Count(ServerPlayer(), sandbox::kGold);
    const int partnerGold = Count(*partner, sandbox::kGold);
    Wait(2.5);
    AskForATrade();
    OfferPelts(4);
    WaitFor("1,000", 2);
    Tap("거래");
    WaitUntil([] { return !UITrade::instance; }, "the end of the trade", 3);
    WaitFor("[ 상인 ] 님과의 거래가 취소되었습니다.", 5);  // after the toasts before it
    EXPECT_EQ(Trades().completed, 0);
    EXPECT_EQ(Count(ServerPlayer(), kPelt), 10);
    EXPECT_EQ(Count(*partner, kPelt), 0);
    EXPECT_EQ(Count(ServerPlayer(), sandbox::kGold), gold);
    EXPECT_EQ(Count(*partner, sandbox::kGold), partnerGold);
    Step(3);
    EXPECT_EQ(LocalPlayer()->GetItemTotalCount(kPelt), 10) << "the client's bag keeps the pelts";
    EXPECT_EQ(MyCharacter::Money(IMT_GOLD), static_cast<uint64_t>(gold));
    EXPECT_EQ(Trades().cancels, 2) << "the server's cancel is not answered with another";
}

}  // namespace
}  // namespace halcyra::test
