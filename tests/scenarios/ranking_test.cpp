// The ranking window read tab by tab against the sandbox's rankings, whose equal values share ranks.
#include <gmock/gmock.h>

#include "data/records/player_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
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
    // The arena's sample field scores 1500 to 1100 by hundreds: the player ties the third.
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) { hero.standing.pvpScore = 1300; }});
    Tap("Btn_Menu");
    Tap("Btn_ranking");
    WaitFor("검성");
    EXPECT_EQ(Shown("Medal1"), 2u) << "two share the top level";
    EXPECT_EQ(Shown("Medal3"), 1u) << "and the next one is third";
    EXPECT_EQ(Text("Pages/0/Mine/MyRank"), "6");
    EXPECT_EQ(Text("Pages/0/Mine/MyValue"), "30");

    Tap("전투력");
    WaitFor("52,000");
    EXPECT_EQ(Shown("Medal3"), 2u) << "two share the third battle point";
    EXPECT_EQ(Shown("Medal2"), 1u);

    Tap("결투장");
    WaitFor("1,500");
    EXPECT_EQ(Shown("Medal3"), 2u) << "the player ties the third score";
    EXPECT_EQ(LocalPlayer()->objectData->status.pvp_rank, 3);
    EXPECT_EQ(Text("Pages/2/Mine/MyRank"), "3");
    EXPECT_EQ(Text("Pages/2/Mine/MyValue"), "1,300");

    Tap("길드");
    Step(2);
    EXPECT_EQ(Shown("Medal1"), 0u) << "no guild is ranked";

    // A minute later the level ranking comes again, and takes the place of the first.
    Wait(61);
    Tap("레벨");
    WaitFor("검성");
    Step(5);
    EXPECT_EQ(UIRank::instance->levelRankList.size(), 6u);
    EXPECT_EQ(Shown("Medal1"), 2u);
}

}  // namespace
}  // namespace halcyra::test
