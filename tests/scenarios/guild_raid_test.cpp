// Guild raids, played by taps against the sandbox: the master opens one with the guild's diamonds, enters it, beats
// its boss, reads the result and leaves by it, then reads the raid's ranking.
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/guild_raids.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "support/core/paths.h"
#include "support/enter_world.h"
#include "support/game_test.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid.h"
#include "ui/screens/guild/ui_guild_raid_icon.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"
#include "ui/screens/guild/ui_guild_raid_ranking_list_item.h"
#include "ui/screens/guild/ui_guild_raid_result.h"
#include "ui/shell/ui_message_box_ingame.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Plays guild raids through the client's windows and checks the outcome on both the client and the
// sandbox server running beside it. The fixture's tests build a guild directly in the server,
// announce it to the client, then open a raid from the raid page and, in two of them, enter it.
// The relaunch tests work without the fixture, because they start the game twice over one data
// directory and compare what the second launch shows with what the first one left. Funds are set
// before the announcement, and jumps of the server's clock stand in for the raid's ninety minutes
// and for the week.
constexpr std::string_view kOurGuild = "은빛기사단";
constexpr int kRaid = 1;
constexpr int kRaidMap = 202;
constexpr int kBoss = 511;
constexpr int kTown = 1;

// A free function over Driver, so that the fixture and the relaunch tests, which have none, can
// share it. The first wait checks instance before using it, as the window may not exist right
// after the tap; the second can then rely on it. The player must already be in a guild, since the
// info page is waited for.
void OpenRaidPage(Driver& game) {
    game.Tap("Btn_Menu");
    game.Tap("길드");
    game.WaitUntil([] { return UIGuildMain::instance && UIGuildMain::instance->infoPage->ActiveSelf(); },
                   "the guild's info page");
    game.Tap("Btn_Raid");
    game.WaitUntil([] { return UIGuildMain::instance->guildRaidRoot->GetNode().Active(); }, "the raid page");
}

// Finds the card by its raidindex and not by its place, so the list's order does not matter. The
// guild window must exist, and callers look the card up anew for each check.
Ref<UIGuildRaidIcon> Icon(int raid) {
    return UIGuildMain::instance->guildRaidRoot->guildRaidIcons.Find(&UIGuildRaidIcon::raidindex, raid);
}

class GuildRaidScenario : public GameTest {
protected:
    void SetUp() override { EnterWorld({.level = 30}); }

    sandbox::Guilds& Guilds() { return Server().Get<sandbox::Guilds>(); }

    // The test:: qualifier is needed: inside the class this member hides the free function, and an
    // unqualified call with an argument would not compile.
    void OpenRaidPage() { test::OpenRaidPage(*this); }

    // Searches the whole chat list, so older lines match too, and a caller waiting for a later
    // event must pass text that earlier lines lack. The opening already writes a guild line with
    // 쉬움, which is why the failure test waits for the full failure sentence.
    static bool HasGuildLine(std::string_view text) {
        for (const auto& line : ChatManager::instance->chatList()) {
            if (line.type == CT_GUILD && Contains(line.msg, text)) return true;
        }
        return false;
    }

    // Returns the first living boss on the raid's map, or null when there is none, so callers
    // check before dereferencing.
    sandbox::Npc* Boss() {
        for (sandbox::Npc* npc : Server().world.Npcs()) {
            if (npc->row.index == kBoss && !npc->IsDead() && npc->zone.map == kRaidMap) return npc;
        }
        return nullptr;
    }
};

TEST_F(GuildRaidScenario, TheMasterOpensARaidEntersItBeatsItsBossAndReadsTheResultAndTheRanking) {
    // Found makes the guild in the server's state without the founding form and returns a
    // reference to the kept entry, so the diamonds are in place before Announce tells the client.
    sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    guild.redDiamond = 120;
    Guilds().Announce(ServerPlayer());
    // Other guilds' openings have filled the pool already.
    Server().Get<sandbox::GuildRaids>().Pool(kRaid) = 12'345;
    OpenRaidPage();
    // The label shows openings left over openings allowed: three of three here, two of three after
    // the clear further down.
    EXPECT_EQ(Icon(kRaid)->EnterCountLabel->Text(), "개방 (3/3)");
    EXPECT_TRUE(Icon(2)->lockObj->ActiveSelf()) << "the second raid waits for a guild of level 2";

    // The week's first opening costs the first column's diamonds.
    Tap("Raid1");
    // The same tap on the card brings the opening box while the raid is closed and the entry box
    // once it is open; the title tells them apart.
    WaitFor("길드레이드 개방");
    EXPECT_TRUE(Sees("개방 (3/3) 제한시간 1시간 30분"));
    Tap("Btn_Open");
    // The tap only starts the request. Once the client holds the open raid the server has charged
    // the guild, and its figure can be read: 120 less 50 leaves 70.
    WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid");
    EXPECT_EQ(Guilds().Find(kOurGuild)->redDiamond, 70);
    WaitUntil([] { return Icon(kRaid)->EnterTimeLabel->GetNode().Active(); }, "the countdown");
    // Only the hour is compared, since the rest of the countdown moves while the test runs.
    EXPECT_EQ(Icon(kRaid)->EnterTimeLabel->Text().substr(0, 3), "01:");
    EXPECT_FALSE(Icon(kRaid)->EnterCountLabel->GetNode().Active());
    WaitUntil([] { return HasGuildLine("쉬움"); }, "the opening's guild line");

    Tap("Raid1");
    WaitFor("길드레이드 입장");
    Tap("Btn_Enter");
    WaitUntil([] { return LocalPlayer()->isGuildRaid; }, "the raid's map", 30);
    // The boss calls over the HUD as he appears.
    WaitUntil([] { return static_cast<bool>(UIMessageBox_ingame::goUIPopWnd); }, "the boss's call", 30);
    EXPECT_TRUE(Sees("망령 군주가 제단에서 깨어났습니다!"));
    WaitUntilInWorld(*this);
    Step(5);
    // Looked up after the world is ready and some steps have passed, and asserted non-null because
    // Kill takes the boss by dereferencing it.
    sandbox::Npc* boss = Boss();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->zone.map, kRaidMap);

    // The boss falls: the guild is paid, and the result tells so.
    const int scrolls = sandbox::Inventory::Count(ServerPlayer().character, 13001);
    Server().Get<sandbox::Combat>().Kill(*boss, &ServerPlayer());
    WaitUntil([] { return static_cast<bool>(UIGuildRaidResult::instance); }, "the result", 30);
    Step(2);
    const Ref<UIGuildRaidResult> result = UIGuildRaidResult::instance;
    EXPECT_EQ(result->guildRewardDiaLabel->Text(), "길드 다이아 x30");
    EXPECT_EQ(result->guildRewardGoldLabel->Text(), "길드 골드 x5,000");
    EXPECT_EQ(result->guildRewardExpLabel->Text(), "길드 경험치 x200");
    EXPECT_TRUE(result->itemNames[1]->GetNode().Active());
    EXPECT_FALSE(result->itemNames[2]->GetNode().Active()) << "the third reward column is empty";
    EXPECT_FALSE(CanReach("GuildRaidResult/Touch")) << "the touch waits";
    // The 70 left after the opening plus the reward's 30 make 100. Gold and experience started at
    // zero, so they equal the reward itself.
    EXPECT_EQ(Guilds().Find(kOurGuild)->redDiamond, 100);
    EXPECT_EQ(Guilds().Find(kOurGuild)->gold, 5'000);
    EXPECT_EQ(Guilds().Find(kOurGuild)->exp, 200);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, 13001), scrolls + 2);

    // The extra 0.1 puts the tap just past the delay during which the touch cannot be reached.
    Wait(UIGuildRaidResult::kTouchDelaySeconds + 0.1);
    Tap("GuildRaidResult/Touch");
    WaitUntil([] { return LocalPlayer()->nMapID() == kTown && !LocalPlayer()->isGuildRaid; }, "the way home", 30);
    WaitUntilInWorld(*this);

    // The ranking holds the clear; its pool and the first place's share lose their tens and hundreds.
    OpenRaidPage();
    EXPECT_EQ(Icon(kRaid)->EnterCountLabel->Text(), "개방 (2/3)");
    Tap("Raid1/Btn_Ranking");
    WaitFor(kOurGuild);
    const Ref<UIGuildRaidRanking> ranking = UIGuildRaidRanking::instance;
    EXPECT_EQ(ranking->accrueDiaLabel->Text(), "12,295");
    EXPECT_EQ(ranking->myGuildRank->Text(), "1위");
    const auto rows = ranking->rankingGrid->GetNode().GetAllInTree<UiGuildRaidRankingListItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rewardLabel->Text(), "6,093");
    EXPECT_TRUE(rows[0]->rankingObj[0]->ActiveSelf());

    // Back closes the ranking, then the page, and leaves the guild window.
    Back();
    Step(2);
    EXPECT_FALSE(ranking->GetNode().Active());
    EXPECT_TRUE(UIGuildMain::instance->guildRaidRoot->GetNode().Active());
    Back();
    Step(2);
    EXPECT_FALSE(UIGuildMain::instance->guildRaidRoot->GetNode().Active());
    EXPECT_TRUE(UIGuildMain::instance->infoPage->ActiveSelf());
}

TEST_F(GuildRaidScenario, ARaidWhoseTimeRunsOutFailsAndTakesThePlayerOut) {
    // Fifty is exactly the price of the week's first opening, so this guild can afford one raid
    // and is left with nothing.
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild)).redDiamond = 50;
    Guilds().Announce(ServerPlayer());
    OpenRaidPage();
    Tap("Raid1");
    Tap("Btn_Open");
    WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid");
    Tap("Raid1");
    Tap("Btn_Enter");
    WaitUntil([] { return LocalPlayer()->isGuildRaid; }, "the raid's map", 30);
    WaitUntilInWorld(*this);

    // An hour and a half later the boss still stands.
    Server().SetNow(Server().Now().AddSeconds(5'400));
    WaitUntil([] { return HasGuildLine("쉬움 길드 레이드에 실패했습니다."); }, "the failure's guild line");
    WaitFor("잠시 후 레이드에서 나갑니다.");
    WaitUntil([] { return LocalPlayer()->nMapID() == kTown; }, "the way out when the box closes", 30);
    EXPECT_TRUE(Boss()) << "the boss was never beaten";
}

TEST_F(GuildRaidScenario, ANewWeekGivesTheOpeningsBack) {
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild)).redDiamond = 50;
    Guilds().Announce(ServerPlayer());
    OpenRaidPage();
    Tap("Raid1");
    Tap("Btn_Open");
    WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid");

    // Seven days cross one weekly reset whatever weekday the sandbox's clock starts on.
    Server().SetNow(Server().Now().AddDays(7));
    WaitUntil([] { return HasGuildLine("이번 주 길드 레이드 횟수가 초기화되었습니다."); }, "the week's reset");
    Step(2);
    EXPECT_EQ(LocalPlayer()->guild_raidDataList.front()->openCount, 0);
    EXPECT_EQ(Icon(kRaid)->EnterCountLabel->Text(), "개방 (3/3)") << "three openings again";
}

// The server keeps an open raid across launches: the master who comes back finds it running, with the way in, and
// is not asked to pay for it again. A clock that starts the next launch at the same hour (the stepped one does) gives
// the raid none of its time back.
TEST(GuildRaidRelaunch, AnOpenRaidIsStillOpenAfterARelaunch) {
    // Declared ahead of both Drivers and so destroyed after them: the directory has to outlive the
    // first launch and still be there for the second.
    const TempDir data;
    const Hero hero{.level = 30};
    const auto diamonds = [](Driver& game) {
        return game.Servers().game.Get<sandbox::Guilds>().Find(kOurGuild)->redDiamond;
    };
    constexpr double kPlayed = 600;
    const auto secondsLeft = [] {
        const Shared<GuildRaidData> raid = LocalPlayer()->guild_raidDataList.front();
        return (raid->expired_time - HalcyraManager::instance->GetServerDateTime()).TotalSeconds();
    };
    double leftAtTheEnd = 0;
    {
        // The enclosing block ends the first launch, so its Driver is gone before the second one
        // opens the same directory. The guilds and player references below must not be used past
        // it.
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, hero);
        sandbox::Guilds& guilds = game.Servers().game.Get<sandbox::Guilds>();
        sandbox::Player& player = *game.Servers().game.sessions.ClientPlayer();
        guilds.Found(player.character, std::string(kOurGuild)).redDiamond = 120;
        guilds.Announce(player);
        OpenRaidPage(game);
        game.Tap("Raid1");
        game.Tap("Btn_Open");
        game.WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid");
        EXPECT_EQ(diamonds(game), 70);
        game.Servers().game.SetNow(game.Servers().game.Now().AddSeconds(kPlayed));
        game.Wait(2);
        // Taking kPlayed off the client's reading gives the time that the raid should have left. A
        // reading of 5,390 gives 4,790, and the next launch must then read at most 4,790 and more
        // than 4,670, which allows 120 seconds for signing in.
        leftAtTheEnd = secondsLeft() - kPlayed;
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, hero);
    game.WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid, told at sign-in");
    EXPECT_EQ(LocalPlayer()->guild_raidDataList.front()->openCount, 1);
    EXPECT_LE(secondsLeft(), leftAtTheEnd) << "the raid's time goes on from where the last launch left it";
    EXPECT_GT(secondsLeft(), leftAtTheEnd - 120);
    OpenRaidPage(game);
    EXPECT_TRUE(Icon(kRaid)->EnterTimeLabel->GetNode().Active()) << "the card counts the raid's time down";
    EXPECT_FALSE(Icon(kRaid)->EnterCountLabel->GetNode().Active());
    game.Tap("Raid1");
    game.WaitFor("길드레이드 입장");
    EXPECT_FALSE(game.Sees("길드레이드 개방"));
    EXPECT_EQ(diamonds(game), 70);
}

// A raid cleared before the launch ends stays cleared at the next, though the clock starts that launch at the same
// hour: the card counts openings again, its box opens a raid rather than entering one, and the guild was paid once.
TEST(GuildRaidRelaunch, AClearedRaidStaysClearedAfterARelaunch) {
    const TempDir data;
    const Hero hero{.level = 30};
    // Looks the guild up anew in the Driver it is given, because an entry of the first launch's
    // server does not outlive that Driver.
    const auto guild = [](Driver& game) { return game.Servers().game.Get<sandbox::Guilds>().Find(kOurGuild); };
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, hero);
        sandbox::GameServer& server = game.Servers().game;
        sandbox::Player& player = *server.sessions.ClientPlayer();
        server.Get<sandbox::Guilds>().Found(player.character, std::string(kOurGuild)).redDiamond = 120;
        server.Get<sandbox::Guilds>().Announce(player);
        OpenRaidPage(game);
        game.Tap("Raid1");
        game.Tap("Btn_Open");
        game.WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid");
        game.Tap("Raid1");
        game.Tap("Btn_Enter");
        game.WaitUntil([] { return LocalPlayer()->isGuildRaid; }, "the raid's map", 30);
        WaitUntilInWorld(game);
        game.Step(5);
        sandbox::Npc* boss = nullptr;
        for (sandbox::Npc* npc : server.world.Npcs()) {
            if (npc->row.index == kBoss && !npc->IsDead() && npc->zone.map == kRaidMap) boss = npc;
        }
        ASSERT_TRUE(boss);
        server.SetNow(server.Now().AddSeconds(60));  // a minute's fight
        server.Get<sandbox::Combat>().Kill(*boss, &player);
        game.WaitUntil([] { return static_cast<bool>(UIGuildRaidResult::instance); }, "the result", 30);
        EXPECT_EQ(guild(game)->gold, 5'000);
        // The clock moves on again after the clear, so a next launch that starts at the same hour
        // begins before the moment at which the raid was cleared.
        server.SetNow(server.Now().AddSeconds(30));
        game.Wait(2);
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, hero);
    // A second payment would show 10,000 gold and 130 diamonds. The 100 diamonds are 120, less 50
    // for the opening, plus the reward's 30.
    EXPECT_EQ(guild(game)->gold, 5'000);
    EXPECT_EQ(guild(game)->redDiamond, 100);
    OpenRaidPage(game);
    EXPECT_EQ(Icon(kRaid)->EnterCountLabel->Text(), "개방 (2/3)");
    EXPECT_FALSE(Icon(kRaid)->EnterTimeLabel->GetNode().Active()) << "no clock runs for a cleared raid";
    game.Tap("Raid1");
    game.WaitFor("길드레이드 개방");
    EXPECT_FALSE(game.Sees("길드레이드 입장"));
}

}  // namespace
}  // namespace halcyra::test
