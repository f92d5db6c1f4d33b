// The guild raid page's icons and the raid ranking's figures, without a server.
#include "ui/screens/guild/ui_guild_raid.h"
#include <algorithm>
#include <optional>
#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid_icon.h"
#include "ui/screens/guild/ui_guild_raid_popup.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

constexpr int kRaid = 1;  // three openings a week

// The player becomes master of a level 1 guild, with his member record in the manager's list,
// before the window opens, so the window finds the guild complete. The tests then change the
// player's data or the raid records and open the raid page or its popup again to see the effect.
class GuildRaidPage : public ScreenTest {
protected:
    GuildRaidPage() {
        player->GID = 7;
        player->G_Rank = GR_MASTER;
        player->guildData = MakeShared<GuildData>(GuildData{.Name = "G", .GID = 7, .Level = 1});
        auto own = MakeShared<GuildMember>();
        own->PID = player->nPID;
        own->Rank = GR_MASTER;
        GuildManager::instance->PlayerGuildMemberData = own;
        GuildManager::instance->playerGuildMemberList.Set(own->PID, own);
        menu->OpenMenu(UI_TYPE::GUILD);
        Step(2);
    }

    // The raid's record: `openCount` openings used, and open for `secondsLeft` more (expired when not above 0).
    void Record(int openCount, double secondsLeft) {
        auto raid = MakeShared<GuildRaidData>();
        raid->raid_index = kRaid;
        raid->openCount = openCount;
        // The end is set on the server's clock, so a negative secondsLeft gives a raid that has
        // been opened and is already over.
        raid->expired_time = HalcyraManager::instance->GetServerDateTime().AddSeconds(secondsLeft);
        player->AddGuildRaidData(raid);
    }

    // Opens the raid page anew and steps a frame before the lookup, so each call returns an icon
    // drawn from the current records. Without an icon for the raid the reference is empty.
    Ref<UIGuildRaidIcon> Icon() {
        UIGuildMain::instance->OpenGuildRaid();
        Step();
        return UIGuildMain::instance->guildRaidRoot->guildRaidIcons.Find(&UIGuildRaidIcon::raidindex, kRaid);
    }

    static std::string Toast() {
        const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
        if (!toast || !toast->Active()) return "";
        std::string text;
        for (const Ref<Label>& label : toast->GetAllInTree<Label>()) text += label->Text();
        toast->DestroyNow();
        UIMessageBox_NonBtn::StanbyMsgList->clear();
        return text;
    }

    // What the icon shows: the openings left, the countdown or the sign that none is left.
    static std::string Shown(const UIGuildRaidIcon& icon) {
        // The sign wins over the two labels, and the count over the time, so each state yields one
        // text to compare.
        if (icon.NoEnter->ActiveSelf()) return "none left";
        if (icon.EnterCountLabel->GetNode().Active()) return icon.EnterCountLabel->Text();
        return icon.EnterTimeLabel->GetNode().Active() ? icon.EnterTimeLabel->Text() : "";
    }
};

TEST_F(GuildRaidPage, AnIconShowsTheOpeningsLeftOrTheTimeWithEveryHourCounted) {
    ASSERT_TRUE(Icon());
    EXPECT_EQ(Shown(*Icon()), "개방 (3/3)") << "not opened this week";

    // The half second is a margin for the frame that Icon steps: 90005.5 seconds still read as
    // 25:00:05 after it. The hours must not wrap to 01 after a day.
    Record(1, 25 * 3600 + 5.5);
    EXPECT_EQ(Shown(*Icon()), "25:00:05") << "a raid open for more than a day";

    Record(1, 3725.5);
    // The icon is kept and not fetched again below. Icon() would reopen the page, and the change
    // after the countdown has to come from the icon itself.
    const Ref<UIGuildRaidIcon> icon = Icon();
    EXPECT_EQ(Shown(*icon), "01:02:05");
    // It runs out while the page is shown, and closes with two openings left.
    Wait(3726);
    EXPECT_EQ(Shown(*icon), "개방 (2/3)");

    // All three openings are used and the last one has run out; with time left the countdown would
    // still be due.
    Record(3, -1);
    EXPECT_EQ(Shown(*Icon()), "none left");
}

// A raid above the guild's level shows its padlock and its openings faded, until the guild reaches it.
TEST_F(GuildRaidPage, ARaidAboveTheGuildsLevelShowsItsOpeningsFaded) {
    static constexpr int kLevelTwoRaid = 2;
    const auto icon = [this] {
        // Called for its effect of reopening the page; the icon it returns belongs to the other
        // raid and is dropped.
        Icon();
        return UIGuildMain::instance->guildRaidRoot->guildRaidIcons.Find(&UIGuildRaidIcon::raidindex, kLevelTwoRaid);
    };
    ASSERT_TRUE(icon());
    EXPECT_TRUE(icon()->lockObj->ActiveSelf());
    EXPECT_LT(icon()->EnterCountLabel->Alpha(), 0.5f);
    EXPECT_EQ(Icon()->EnterCountLabel->Alpha(), 1) << "the raid of the guild's level";

    // The next call of icon() reopens the page, and that is what brings the new level to the card.
    player->guildData->Level = 2;
    EXPECT_FALSE(icon()->lockObj->ActiveSelf());
    EXPECT_EQ(icon()->EnterCountLabel->Alpha(), 1);
}

TEST_F(GuildRaidPage, OpeningIsRefusedInTheOrderOfItsChecksAndTheRefusalKeepsThePopup) {
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    const Ref<UIGuildRaidPopup> popup = UIGuildMain::instance->guildRaidRoot->openPopupObj;
    // Opens the popup for the raid in its opening mode, presses the button and returns the notice.
    // It expects the popup to stay, so it does not suit a request that succeeds.
    const auto refusal = [&](int raid) {
        popup->OpenPopup(raid, false);
        Step();
        popup->clickEnterBtn();
        const std::string text = Toast();
        EXPECT_TRUE(popup->GetNode().Active()) << text;
        return text;
    };
    // Too little even for the first opening at 50, so the price would refuse from the start. The
    // other refusals below therefore show that their checks come before it.
    player->guildData->RedDiamond = 10;

    player->G_Rank = GR_KNIGHT;
    EXPECT_EQ(refusal(kRaid), CommonUtil::GetSystemStr(20152));
    player->G_Rank = GR_MASTER;
    auto other = MakeShared<GuildRaidData>();
    other->raid_index = 2;
    other->expired_time = HalcyraManager::instance->GetServerDateTime().AddSeconds(60);
    player->AddGuildRaidData(other);
    EXPECT_EQ(refusal(kRaid), CommonUtil::GetSystemStr(20153)) << "another raid is open";
    // The record already given to the player is changed in place, so raid 2 counts as over and no
    // longer blocks the others.
    other->expired_time = HalcyraManager::instance->GetServerDateTime().AddSeconds(-1);
    // Raid 2 asks for guild level 2 and the guild has level 1; the level is filled into the text.
    EXPECT_EQ(refusal(2), CommonUtil::GetSystemStr(20129, "2"));
    EXPECT_EQ(refusal(kRaid), CommonUtil::GetSystemStr(20123)) << "the first opening costs 50";

    // With one opening used the second column's price is asked.
    Record(1, -1);
    // One short of the price is refused here, and exactly 100 is accepted below, so the limit
    // itself is enough.
    player->guildData->RedDiamond = 99;
    EXPECT_EQ(refusal(kRaid), CommonUtil::GetSystemStr(20123));
    EXPECT_EQ(popup->costLabel->Text(), "100");
    player->guildData->RedDiamond = 100;
    // The steps of refusal() are written out because this time the popup has to close.
    popup->OpenPopup(kRaid, false);
    Step();
    popup->clickEnterBtn();
    EXPECT_EQ(Toast(), "");
    EXPECT_FALSE(popup->GetNode().Active()) << "the request went, and the popup with it";
}

TEST_F(GuildRaidPage, TheRewardSlotsShowTheRaidsItemsAndHideTheRest) {
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    const Ref<UIGuildRaidPopup> popup = UIGuildMain::instance->guildRaidRoot->openPopupObj;
    const auto shown = [&](int raid) {
        popup->OpenPopup(raid, false);
        Step();
        std::vector<bool> slots;
        for (size_t slot = 0; slot < popup->itemicons.size(); ++slot) {
            slots.push_back(popup->itemicons[slot]->GetNode().Active());
            // A name must be shown or hidden together with its icon, or a caption would stand
            // beside an empty slot.
            EXPECT_EQ(popup->itemNames[slot]->GetNode().Active(), slots.back()) << raid << " slot " << slot;
        }
        return slots;
    };
    EXPECT_THAT(shown(kRaid), testing::ElementsAre(true, true, false, false)) << "two items";
    // The same popup is filled a second time, so the second slot, lit for the raid before, has to
    // be switched off again.
    EXPECT_THAT(shown(2), testing::ElementsAre(true, false, false, false)) << "one item, after two";
}

TEST_F(GuildRaidPage, EachBossStandsWithItsName) {
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    const Ref<UIGuildRaidPopup> popup = UIGuildMain::instance->guildRaidRoot->openPopupObj;
    // The second opening refills the same portraits. If the first one's were left standing, the
    // name would appear twice.
    for (int opened = 0; opened < 2; ++opened) {
        popup->OpenPopup(kRaid, false);
        Step();
        std::vector<std::string> names;
        for (const Ref<Label>& label : popup->portraitRoot->GetNode().GetAllInTree<Label>()) {
            names.push_back(label->Text());
        }
        EXPECT_THAT(names, testing::ElementsAre("망령 군주")) << "opened " << opened + 1 << " times";
    }
}

// Under the level stands either the openings left or the countdown, in one place: no empty line above it, and the boss
// header as far below it in either mode.
TEST_F(GuildRaidPage, TheOpeningsAndTheCountdownShareOneLineAboveTheBosses) {
    Record(1, 3600);
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    const Ref<UIGuildRaidPopup> popup = UIGuildMain::instance->guildRaidRoot->openPopupObj;
    const auto rectOf = [&](const Node& node) { return node.Get<Widget>()->WorldRect(); };
    // The empty space between two widgets stacked one above the other.
    const auto between = [](Rect a, Rect b) { return std::max(a.min.y, b.min.y) - std::min(a.max.y, b.max.y); };
    std::optional<float> headerGap;
    // The first mode comes round again at the end, so a shift left behind by the change of mode
    // shows up too.
    for (const bool enter : {true, false, true}) {
        popup->OpenPopup(kRaid, enter);
        Step(60);  // the box's opening zoom is over
        // The countdown is measured by the parent that holds its label, the openings by the label
        // itself.
        const Node& line = enter ? *popup->EnterTimeLabel->GetNode().Parent() : popup->EnterCountLabel->GetNode();
        const Node& column = *popup->portraitRoot->GetNode().Parent();
        const auto grid = std::ranges::find(column.Children(), &popup->portraitRoot->GetNode());
        // The header is the child just before the portraits, so the portraits must not come first,
        // or the step back below would leave the list.
        ASSERT_NE(grid, column.Children().begin());
        const Rect shown = rectOf(line);
        const char* mode = enter ? "enter" : "open";
        const Rect level = rectOf(popup->guildlevelLimitLabel->GetNode());
        const Rect header = rectOf(**(grid - 1));
        EXPECT_LE(between(level, shown), 10) << mode << ": the line comes right under the level";
        EXPECT_GE(between(shown, header), 20) << mode << ": the boss header stands clear";
        const float gap = between(level, header);
        // The first pass has nothing to compare with and just sets the measure; each later one is
        // held against the pass before it.
        if (headerGap) EXPECT_NEAR(gap, *headerGap, 1) << mode << ": the header stays in its place";
        headerGap = gap;
    }
}

// The raid cards stand as one block in the middle of the page's panel, not in its top left corner.
TEST_F(GuildRaidPage, TheCardsStandInTheMiddleOfThePanel) {
    ASSERT_TRUE(Icon());
    const Ref<UIGuildRaid> page = UIGuildMain::instance->guildRaidRoot;
    ASSERT_GE(page->guildRaidIcons.size(), 2u);
    // Starts empty and takes the first card as it is. Starting from a default rectangle would draw
    // that rectangle's own corners into the union.
    std::optional<Rect> block;
    for (const Ref<UIGuildRaidIcon>& icon : page->guildRaidIcons) {
        const Rect card = icon->GetNode().Get<Widget>()->WorldRect();
        block = block ? block->Union(card) : card;
    }
    const Rect panel = page->raidRoot->GetNode().Parent()->Get<Widget>()->WorldRect();
    EXPECT_NEAR(block->Center().x, panel.Center().x, 1);
    EXPECT_NEAR(block->Center().y, panel.Center().y, 1);
    // With both opposite corners inside the panel the whole block is inside.
    EXPECT_TRUE(panel.Contains(block->min) && panel.Contains(block->max));
}

// The box shows one of its two primary buttons, to open or to enter; with 취소 it stands in the box's middle.
TEST_F(GuildRaidPage, TheBoxsTwoButtonsStandInItsMiddle) {
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    const Ref<UIGuildRaidPopup> popup = UIGuildMain::instance->guildRaidRoot->openPopupObj;
    const auto rectOf = [&](std::string_view name) {
        return popup->GetNode().FindInTree(name)->Get<Widget>()->WorldRect();
    };
    // The opening mode is tried again after the entering one, so the pair must be centred afresh
    // when the buttons are swapped back.
    for (const bool enter : {false, true, false}) {
        popup->OpenPopup(kRaid, enter);
        Step();
        const Rect cancel = rectOf("Btn_Cancel");
        const Rect other = rectOf(enter ? "Btn_Enter" : "Btn_Open");
        const float middle =
            popup->GetNode().FindInTree("Btn_Cancel")->Parent()->Parent()->Get<Widget>()->WorldRect().Center().x;
        // The pair is measured from the left edge of the cancel button to the right edge of the
        // other, so the visible pair is centred, not each button by itself.
        EXPECT_NEAR((cancel.min.x + other.max.x) / 2, middle, 1) << (enter ? "enter" : "open");
        EXPECT_LT(other.min.x - cancel.max.x, 30) << "side by side";
    }
}

TEST_F(GuildRaidPage, TheRankingSaysWhenNoGuildHasClearedAndWhenOursHasNoPlace) {
    UIGuildMain::instance->OpenGuildRaid();
    Step();
    // The ranking page is up one frame after this request, so it has to come before the instance
    // is used.
    GuildManager::instance->SendRaidRank(kRaid);
    Step();
    ASSERT_TRUE(UIGuildRaidRanking::instance);
    UIGuildRaidRanking& ranking = *UIGuildRaidRanking::instance;
    ranking.SetRaidRankingInfo(kRaid);
    EXPECT_TRUE(ranking.emptyLabel->GetNode().Active());
    EXPECT_TRUE(ranking.noPlaceLabel->GetNode().Active());

    GuildManager::GuildRankingInfo* info = GuildManager::instance->rankingInfoList.Find(kRaid);
    ASSERT_TRUE(info);
    info->myRank = 1;
    // The manager's own record is filled through the pointer, in place of an answer from the
    // server; the page shows it once SetRaidRankingInfo runs again.
    info->rankingDataList.push_back({.rank = 1, .gid = 7, .name = "G", .clearTime = 600});
    ranking.SetRaidRankingInfo(kRaid);
    EXPECT_FALSE(ranking.emptyLabel->GetNode().Active());
    EXPECT_FALSE(ranking.noPlaceLabel->GetNode().Active());
    EXPECT_EQ(ranking.myGuildRank->Text(), "1위");
}

TEST(GuildRaidRanking, ThePoolAndTheSharesLoseTheirTensAndHundreds) {
    struct Case {
        int dia;
        int pool;
        int first, second, third;
    };
    // The row for 20,000 shows the plain division: a half, three tenths and two tenths. For 12,340
    // the pool is 12,300, whose parts 6,150, 3,690 and 2,460 are cut to 6,100, 3,600 and 2,400. A
    // pool of 100 gives parts of 50, 30 and 20, which are cut to nothing.
    const Case cases[] = {
        {12'345, 12'295, 6'093, 3'592, 2'391},
        {12'340, 12'300, 6'100, 3'600, 2'400},
        {20'000, 20'000, 10'000, 6'000, 4'000},
        {150, 100, 0, 0, 0},
        {105, 0, 0, 0, 0},
        {99, 0, 0, 0, 0},
    };
    for (const Case& each : cases) {
        const int pool = UIGuildRaidRanking::ShownPool(each.dia);
        EXPECT_EQ(pool, each.pool) << each.dia;
        // The shares are taken from the pool already cut, not from the full amount, so the two
        // steps add up as they do on the page.
        EXPECT_EQ(UIGuildRaidRanking::Share(1, pool), each.first) << each.dia;
        EXPECT_EQ(UIGuildRaidRanking::Share(2, pool), each.second) << each.dia;
        EXPECT_EQ(UIGuildRaidRanking::Share(3, pool), each.third) << each.dia;
    }
    // The fourth place gets nothing, even from a pool that divides evenly.
    EXPECT_EQ(UIGuildRaidRanking::Share(4, 20'000), 0);
}

TEST(GuildRaidRanking, ClearTimesCountEveryHour) {
    // 3,725 is 3,600 + 2 * 60 + 5, hence 01:02:05. 360,000 seconds are 100 hours, so the hours
    // have at least two digits and grow beyond them when needed.
    const std::pair<int, std::string_view> cases[] = {
        {59, "00:00:59"}, {600, "00:10:00"}, {3'725, "01:02:05"}, {36'000, "10:00:00"}, {360'000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UIGuildRaidRanking::ClearTimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace halcyra::test
