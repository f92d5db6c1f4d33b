/*
 * Drives the castle window and its guide with a local player who is master of guild 7, the owner
 * of castle 1, while a peer takes down the packets. The tests change the castle, guild and player
 * records in place, then redraw or click, and check labels, the popup, the toast or the bytes
 * sent. The window holds the same records, so no answer from a server is needed. Sent is also
 * called with its result ignored, to drop earlier packets before the step under test, so its place
 * in a test matters.
 */
#include "ui/screens/guild/ui_castle.h"
#include <gmock/gmock.h>
#include "ui/screens/guild/ui_castle_guide.h"

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "net/protocol/feature_codes.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// The castle window without a server: the castle's record is filled here, and a peer sees what it sends.
class CastleWindow : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    CastleWindow() {
        UseSampleContent();
        own = AddLocalPlayer();
        own->GID = 7;
        own->G_Rank = GR_MASTER;
        // Five members and 150 gold are enough to bid: the refusal cases below are turned away
        // with four members and with 99 gold.
        own->guildData = MakeShared<GuildData>(GuildData{.GID = 7, .MemberCount = 5, .Gold = 150});
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        GuildManager::instance->Clear();
        castle = MakeShared<CastleData>(CastleData{.ID = 1, .owner_GID = 7, .owner_GMasterName = "Me", .taxRate = 5});
        GuildManager::instance->AddCastleData(castle);
        CastleWindow::Step();
        menu->OpenMenu(UI_TYPE::UICASTLE);
        Step(2);
        // Drops whatever opening the window sent, so that a test's first check sees only its own
        // packets.
        Sent("");
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    // The toast on show, put away; empty when there is none.
    static std::string Toast() {
        // Putting the toast away and emptying the waiting list keeps one case's message from being
        // read as the next one's. The texts of all its labels are joined, so a comparison covers
        // the whole toast.
        const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
        if (!toast || !toast->Active()) return "";
        std::string text;
        for (const Ref<Label>& label : toast->GetAllInTree<Label>()) text += label->Text();
        toast->DestroyNow();
        UIMessageBox_NonBtn::StanbyMsgList->clear();
        return text;
    }

    // Server time as seconds since 1970-01-01 09:00, which is the Unix epoch on a clock nine hours
    // ahead of UTC. A server time of 10:00 on that day gives 3600. The tax penalty is set in this
    // unit.
    static int64_t ServerSeconds() {
        return static_cast<int64_t>(
            (HalcyraManager::instance->GetServerDateTime() - DateTime(1970, 1, 1, 9)).TotalSeconds());
    }

    Shared<PlayerData> own;
    Shared<CastleData> castle;
    Ref<UIGameMenu> menu;
};

TEST_F(CastleWindow, TheRateOnShowIsTheOneThatAChangeSends) {
    Tap("Tabs/2");
    EXPECT_TRUE(UICastle::instance->taxTabs[3]->IsChecked()) << "5% is on show";
    EXPECT_THAT(UICastle::instance->curTaxLabel->Text(), testing::EndsWith("% + [E20203]5%[-]"));
    Sent("");
    Tap("Btn_ChangeTax");
    // The last four bytes are the rate, low byte first: 05000000 for the 5% on show, and 01000000
    // once 1% is tapped.
    EXPECT_TRUE(Sent("0c00 28 07 01000000 05000000"));
    Tap("1%");
    Tap("Btn_ChangeTax");
    EXPECT_TRUE(Sent("0c00 28 07 01000000 01000000"));

    // A rate that is none of the choices selects none, and a change keeps it rather than the last one tapped.
    castle->taxRate = 7;
    // The record was changed behind the page's back, so the page has to be drawn again before its
    // tabs and rate follow. The last rate tapped was 1%, and the packet below must carry 7
    // instead.
    UICastle::instance->initTaxPage();
    for (const auto& tab : UICastle::instance->taxTabs) EXPECT_FALSE(tab->IsChecked());
    Sent("");
    Tap("Btn_ChangeTax");
    EXPECT_TRUE(Sent("0c00 28 07 01000000 07000000"));
}

// Without an owner the tax page says so in the owner's place; without a guild the funds say so in theirs.
TEST_F(CastleWindow, WhatIsMissingIsSaidInItsPlace) {
    const UICastle& window = *UICastle::instance;
    EXPECT_TRUE(window.fundsFrame->ActiveSelf());
    EXPECT_FALSE(window.noGuildFundsLabel->ActiveSelf());
    EXPECT_FALSE(window.ownerNoMark->ActiveSelf());
    Tap("Tabs/2");
    EXPECT_TRUE(window.taxMasterRow->ActiveSelf());
    EXPECT_FALSE(window.taxNoOwnerLabel->ActiveSelf());
    EXPECT_FALSE(window.taxNoMark->ActiveSelf());
    EXPECT_TRUE(window.taxToolTipLabel->ActiveSelf()) << "a tax of 5% says what it adds to trades";

    // Nor does a castle without owner or tax leave an empty emblem or an empty line.
    castle->owner_GMasterName = "";
    castle->taxRate = 0;
    UICastle::instance->initTaxPage();
    EXPECT_FALSE(window.taxMasterRow->ActiveSelf());
    EXPECT_FALSE(window.guildNameLabel->ActiveSelf());
    EXPECT_TRUE(window.taxNoOwnerLabel->ActiveSelf());
    EXPECT_TRUE(window.taxNoMark->ActiveSelf());
    EXPECT_FALSE(window.taxToolTipLabel->ActiveSelf());
    UICastle::instance->Refresh(0);
    EXPECT_TRUE(window.ownerNoMark->ActiveSelf());

    // The player's GID is still 7, so it is the absent guild record, not the number, that swaps
    // the funds for the label.
    own->guildData = nullptr;
    UICastle::instance->Refresh(0);
    EXPECT_FALSE(window.fundsFrame->ActiveSelf());
    EXPECT_TRUE(window.noGuildFundsLabel->ActiveSelf());
}

TEST_F(CastleWindow, TheRefreshButtonsAskAtOnceEachTime) {
    Network_Send::instance->isStartPacket = true;  // in the world
    // The second tap follows without a wait, so a pause enforced between requests would fail it.
    // Each pass takes its own packet, so one request cannot answer for both taps.
    for (int i = 0; i < 2; ++i) {
        Tap("Btn_RefreshCastle");
        EXPECT_TRUE(Sent("0800 28 01 01000000")) << "tap " << i;
    }
    Tap("Tabs/2");
    Sent("");
    for (int i = 0; i < 2; ++i) {
        Tap("Btn_RefreshTax");
        EXPECT_TRUE(Sent("0800 28 06 01000000")) << "tap " << i;
    }
}

TEST_F(CastleWindow, ABidStaysWithinItsBoundsAndTheGuildsGold) {
    // The guild has 150 gold; the amount starts at 100.
    const std::pair<const char*, const char*> steps[] = {{"0", "150"}, {"1", "150"}, {"3", "100"}, {"2", "100"}};
    // The steps run in order on one amount: "0" lifts 100 only as far as the guild's 150, "1" can
    // add nothing, "3" falls back to 100 and "2" goes no lower.
    for (const auto& [button, shown] : steps) {
        UICastle::instance->ClickBidSubBtn(button);
        EXPECT_EQ(UICastle::instance->countLabel->Text(), shown) << button;
    }
    // With this much gold the funds no longer set the limit, so the two raises must end at
    // kMostBid.
    own->guildData->Gold = 20'000;
    UICastle::instance->ClickBidSubBtn("1");
    UICastle::instance->ClickBidSubBtn("0");
    EXPECT_EQ(UICastle::instance->curCount, UICastle::kMostBid);

    // The owner's own guild may not bid.
    UICastle::instance->OpenBidPopup();
    EXPECT_FALSE(UICastle::instance->bidPopup->ActiveSelf());
}

// Each refusal in the order the window checks them: a case mends the previous refusal's cause, while the causes of
// the later ones still stand. The sample bids from Monday 00:00 to Friday 23:00 and enters from Saturday 19:50 to
// 20:30; 2026-12-26 is a Saturday.
TEST_F(CastleWindow, RefusalsComeInTheirOrderAndTheWindowsHoldTheirStartButNotTheirEnd) {
    const auto at = [this](int day, int hour, int minute, int second) {
        clock.SetLocalNow(DateTime(2026, 12, day, hour, minute, second));
    };
    // Each of these three lambdas has a type of its own, and the loop below tells the actions
    // apart by it through target_type. Wrapping one in another lambda or a std::function before it
    // goes into the table would break that match.
    const auto bid = [] { UICastle::instance->OpenBidPopup(); };
    const auto enter = [] { UICastle::instance->EnterCastle(); };
    const auto tax = [] { UICastle::instance->RequestChangeTax(); };
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> action;
        int refusal;  // 0: the request goes out
        std::string arg = "";
    } cases[] = {
        {"bid by a knight",
         [&] {
             // Together with the castle's owner being the player's own guild, this sets up five
             // refusals at once: rank, members, ownership, gold and day. The cases after it take
             // them away one by one.
             own->G_Rank = GR_KNIGHT;
             own->guildData->MemberCount = 4;
             own->guildData->Gold = 99;
             at(26, 12, 0, 0);
         },
         bid, 40006},
        {"bid with four members", [&] { own->G_Rank = GR_MASTER; }, bid, 40017},
        {"bid by the owner", [&] { own->guildData->MemberCount = 5; }, bid, 40012},
        {"bid with 99 gold", [&] { castle->owner_GID = 0; }, bid, 40007},
        {"bid on Saturday", [&] { own->guildData->Gold = 150; }, bid, 40010},
        {"bid on Friday 23:00:00", [&] { at(25, 23, 0, 0); }, bid, 40010},
        {"bid on Friday 22:59:59", [&] { at(25, 22, 59, 59); }, bid, 0},
        {"bid on Monday 00:00:00",
         [&] {
             // An accepted bid leaves the popup open. It is closed here so that the next case has
             // to open it itself, and again before the entry cases, whose refusals expect it shut.
             UICastle::instance->closeBidPopup();
             at(21, 0, 0, 0);
         },
         bid, 0},

        {"entry on Saturday 19:49:59",
         [&] {
             UICastle::instance->closeBidPopup();
             at(26, 19, 49, 59);
         },
         enter, 40009},
        {"entry without a bid", [&] { at(26, 19, 50, 0); }, enter, 40029},
        {"entry with the fourth bid", [&] { castle->BidList = {{.GID = 1}, {.GID = 2}, {.GID = 3}, {.GID = 7}}; },
         enter, 40029},
        {"entry with the third bid", [&] { castle->BidList = {{.GID = 1}, {.GID = 2}, {.GID = 7}}; }, enter, 0},
        {"entry on Saturday 20:30:00", [&] { at(26, 20, 30, 0); }, enter, 40009},
        {"entry by the owner",
         [&] {
             // Without bids, only ownership can let the guild in. 20:29:59 is the last second of
             // the window, whose end, 20:30:00, was refused just before.
             castle->BidList.clear();
             castle->owner_GID = 7;
             at(26, 20, 29, 59);
         },
         enter, 0},

        {"tax set by another guild",
         [&] {
             castle->owner_GID = 9;
             own->G_Rank = GR_KNIGHT;
             // 61 minutes ahead, which the refusal words as "1 : 1", hours and minutes without
             // leading zeros. The clock is not set again before the case that reads it.
             castle->taxPenaltyTime = ServerSeconds() + 61 * 60;
         },
         tax, 40008},
        {"tax set with no owner", [&] { castle->owner_GID = 0; }, tax, 40008},
        {"tax set by a knight", [&] { castle->owner_GID = 7; }, tax, 40003},
        {"tax set too soon", [&] { own->G_Rank = GR_MASTER; }, tax, 40004, "1 : 1"},
        {"tax set after the penalty", [&] { castle->taxPenaltyTime = ServerSeconds(); }, tax, 0},
    };
    // Puts away any toast left from opening the window, which the first case would otherwise read
    // as its own.
    Toast();
    for (const auto& c : cases) {
        c.setUp();
        Sent("");
        c.action();
        // An accepted request expects an empty text, which is also what Toast gives when nothing
        // is on show, so one comparison serves both outcomes.
        const std::string refusal = c.refusal == 0 ? "" : CommonUtil::GetSystemStr(c.refusal, c.arg);
        EXPECT_EQ(Toast(), refusal) << c.what;
        if (c.refusal != 0) {
            EXPECT_FALSE(UICastle::instance->bidPopup->ActiveSelf()) << c.what;
            EXPECT_TRUE(Sent("")) << c.what << ": nothing goes out";
        } else if (c.action.target_type() == typeid(bid)) {
            // An accepted bid is checked by its popup; the other two actions are checked by their
            // packet.
            EXPECT_TRUE(UICastle::instance->bidPopup->ActiveSelf()) << c.what;
        } else {
            EXPECT_TRUE(
                Sent(c.action.target_type() == typeid(enter) ? "0800 28 03 01000000" : "0c00 28 07 01000000 01000000"))
                << c.what;
        }
    }
}

TEST_F(CastleWindow, TheGuideHidesForTheDayOnWhichItWasTicked) {
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    // Month and day make one number, so 14 June is 614. The year is not part of it.
    const int today = now.Month() * 100 + now.Day();
    menu->OpenMenu(UI_TYPE::UICASTLE_GUIDE);
    Step(2);
    Tap("오늘 하루 보지 않기");
    // The tick is stored at once, before the button closes the guide.
    EXPECT_EQ(Settings::instance->GetInt(UICastleGuide::kHiddenOnKey), today);
    EXPECT_TRUE(UICastleGuide::IsHiddenToday());
    Tap("Btn_Ok");
    Step(2);

    // Another day's tick counts for nothing, and unticking forgets it.
    Settings::instance->SetInt(UICastleGuide::kHiddenOnKey, today == 101 ? 102 : 101);
    menu->OpenMenu(UI_TYPE::UICASTLE_GUIDE);
    Step(2);
    const auto guide = Scenes::FindComponent<UICastleGuide>();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->ReShowCheck, 0);
    // The first tap ticks and the second unticks. The 0 left behind matches no day, since the
    // smallest is 101.
    Tap("오늘 하루 보지 않기");
    Tap("오늘 하루 보지 않기");
    EXPECT_EQ(Settings::instance->GetInt(UICastleGuide::kHiddenOnKey), 0);
}

}  // namespace
}  // namespace halcyra::test
