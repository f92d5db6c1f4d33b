// The ranking window read tab by tab against the sandbox's rankings, whose equal values share ranks.
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/util/battle_points.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "net/protocol/feature_codes.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/runes.h"
#include "support/game_test.h"
#include "ui/screens/dungeons/ui_rank.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

class RankingScenario : public GameTest {
protected:
    std::string Text(std::string_view what) { return Find(what)->Get<Label>()->Text(); }

    // The shown rows whose medal of that name is shown.
    static size_t Shown(std::string_view medal) {
        size_t count = 0;
        for (const Ref<UIRank_ListItem>& row : Scenes::FindComponents<UIRank_ListItem>()) {
            const Ref<Node> found = row->GetNode().FindInTree(medal);
            if (found && found->Active()) ++count;
        }
        return count;
    }
};

TEST_F(RankingScenario, EveryTabShowsItsRanksWithTiesAndThePlayersOwnLine) {
    // The arena's sample field scores 1500 to 1100 by hundreds: the player ties the third. The player's guild is of
    // the lowest level.
    // His runes raise his attack and defence by percentages, which the client takes out of the totals and puts back.
    EnterWorld({.level = 30, .prepare = [this](sandbox::Character& hero) {
                    hero.standing.pvpScore = 1300;
                    Server().Get<sandbox::Guilds>().Found(hero, "은빛기사단");
                    for (const auto& [rune, level] :
                         {std::pair(1, 2), std::pair(2, 1), std::pair(3, 1), std::pair(7, 3)})
                        sandbox::GiveRune(hero, rune, level);
                }});
    // Two rival guilds of one level and experience share the top place; the next one is third.
    for (const auto& [master, guild, level] :
         {std::tuple("강철", "강철늑대", 3), std::tuple("바람", "바람의노래", 3), std::tuple("새벽", "새벽별", 2)}) {
        Server().Get<sandbox::Guilds>().Found(Server().AddScriptedPlayer(master).character, guild).level = level;
    }
    Tap("Btn_Menu");
    Tap("Btn_ranking");
    WaitFor("검성");
    EXPECT_EQ(Shown("Medal1"), 2u) << "two share the top level";
    EXPECT_EQ(Shown("Medal3"), 1u) << "and the next one is third";
    // No rival stands above the game's top level.
    const int topLevel =
        std::ranges::max(GetTable<XML_GameData_Table>()->Levels(), {}, &XML_GameData_level_exp::level).level;
    for (const RankInfoLevel& row : UIRank::instance->levelRankList) EXPECT_LE(row.R_Level, topLevel) << row.R_Name;
    EXPECT_EQ(Text("Pages/0/Mine/MyRank"), "7");
    EXPECT_EQ(Text("Pages/0/Mine/MyValue"), "30");
    // The player's own row bears his guild, as the rivals' rows bear theirs.
    const auto own = std::ranges::find(UIRank::instance->levelRankList, LocalPlayer()->nPID, &RankInfoLevel::R_PID);
    ASSERT_NE(own, UIRank::instance->levelRankList.end());
    EXPECT_EQ(own->R_GuildName, "은빛기사단");
    EXPECT_EQ(own->R_GID, LocalPlayer()->GID);
    EXPECT_EQ(own->R_GRank, GR_MASTER);
    size_t rowsOfHisGuild = 0;
    for (const Ref<Label>& label : Scenes::FindComponents<Label>())
        if (label->Text() == "은빛기사단" && label->GetNode().GetInParents<UIRank_ListItem>()) ++rowsOfHisGuild;
    EXPECT_EQ(rowsOfHisGuild, 1u);

    Tap("전투력");
    WaitFor("52,000");
    EXPECT_EQ(Shown("Medal3"), 2u) << "two share the third battle point";
    EXPECT_EQ(Shown("Medal2"), 1u);
    // The server ranks the player by the battle point that the client works out from his stats, so that his row
    // and his own line, like the HUD, read one figure.
    const uint64_t power = CommonUtil::GetPlayerBattlePoint();
    ASSERT_GT(power, 0u);
    const auto ownPower =
        std::ranges::find(UIRank::instance->powerRankList, LocalPlayer()->nPID, &RankInfoLevel::R_PID);
    ASSERT_NE(ownPower, UIRank::instance->powerRankList.end());
    EXPECT_EQ(ownPower->R_CombatPoint, static_cast<int>(power));
    EXPECT_EQ(Text("Pages/1/Mine/MyValue"), Format("{0:N0}", power));

    Tap("결투장");
    WaitFor("1,500");
    EXPECT_EQ(Shown("Medal3"), 2u) << "the player ties the third score";
    EXPECT_EQ(LocalPlayer()->objectData->status.pvp_rank, 3);
    EXPECT_EQ(Text("Pages/2/Mine/MyRank"), "3");
    EXPECT_EQ(Text("Pages/2/Mine/MyValue"), "1,300");

    Tap("길드");
    WaitFor("강철늑대");
    EXPECT_EQ(Shown("Medal1"), 2u) << "two share the top place";
    EXPECT_EQ(Shown("Medal3"), 1u);
    EXPECT_EQ(Text("Pages/3/Mine/Rank/MyRank"), "4위");
    EXPECT_EQ(Text("Pages/3/Mine/GuildName"), "은빛기사단");
    // A guild row, which names no player, sets its guild in the columns of the own line below, next to the rank.
    Step(1);
    const Ref<Node> ownLine = Find("Pages/3/Mine/GuildName");
    for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
        if (label->Text() != "은빛기사단" || !label->GetNode().GetInParents<UIRank_ListItem>()) continue;
        EXPECT_NEAR(label->WorldRect().min.x, ownLine->Get<Label>()->WorldRect().min.x, 1.0f);
        EXPECT_LT(label->WorldRect().min.x, 400.0f) << "the guild stands where a player's portrait and name would";
    }

    // A minute later the level ranking comes again, and takes the place of the first.
    Wait(61);
    Tap("레벨");
    WaitFor("검성");
    Step(5);
    EXPECT_EQ(UIRank::instance->levelRankList.size(), 7u);
    EXPECT_EQ(Shown("Medal1"), 2u);
}

}  // namespace
}  // namespace halcyra::test
