// Finding the way: the guide's trail, walking by itself, and crossing maps through their portals.
#include "characters/char_animator.h"
#include "engine/ui/label.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/ui_game.h"

namespace halcyra::test {
namespace {

constexpr int kTown = 1;
constexpr int kCanyon = 4;
constexpr int kScorpionQueensMap = 32;

class TravelScenario : public FieldScenario {
protected:
    CharAnimator& Me() { return *LocalObject()->animator; }
    int Map() { return LocalPlayer()->nMapID(); }

    int ShownArrows() {
        const PathFinder& guide = *PathFinder::instance;
        if (!guide.EffectList->ActiveSelf()) return 0;
        return static_cast<int>(
            std::ranges::count_if(guide._pathObj, [](const Ref<Node>& arrow) { return arrow && arrow->ActiveSelf(); }));
    }

    std::string DistanceText() { return UIGame::instance->AutoMoveDesc->Text(); }
};

TEST_F(TravelScenario, TheGuideShowsTheWayAndTheStickTakesOver) {
    EnterWorld({.level = 1, .hasQuests = true});
    // The first quest opens with the elder's words.
    WaitFor("건너뛰기");
    Tap("건너뛰기");
    WaitFor("초원의 소란");
    WaitUntil([] { return QuestManager::instance->FindQuest(1) && QuestManager::instance->FindQuest(1)->step() >= 1; },
              "the first quest to be accepted");
    Tap("초원의 소란");
    WaitUntil([&] { return Me().isMoveTarget(); }, "the walk to the village elder", 3);
    Wait(0.5);
    EXPECT_GT(ShownArrows(), 1) << "the trail leads to the elder";
    EXPECT_TRUE(DistanceText().starts_with("자동 이동 중 ")) << DistanceText();
    EXPECT_TRUE(DistanceText().ends_with("m")) << DistanceText();

    Steer({0, -1}, 0.5);
    EXPECT_FALSE(Me().isMoveTarget()) << "the stick stops the walk";
    EXPECT_FALSE(Me().runQuestTask) << "and the quest's task";
    Wait(0.2);
    EXPECT_EQ(ShownArrows(), 0);
    EXPECT_EQ(DistanceText(), "");

    // Tapping the quest again takes up the way where the player now stands.
    Tap("초원의 소란");
    WaitUntil([&] { return Me().isMoveTarget(); }, "the walk to go on", 3);
    WaitUntil([&] { return Me().IsArriveAtTarget; }, "the arrival at the elder", 30);
}

TEST_F(TravelScenario, WalkingToAnotherMapCrossesThePortalsOnTheWay) {
    EnterWorld({.level = 1});
    ASSERT_EQ(Map(), kTown);
    Me().MoveMapTask(kCanyon);
    WaitUntil([&] { return Me().isMoveTarget(); }, "the walk to the village gate", 3);
    WaitUntil([&] { return Map() == kMeadow; }, "the portal to take the player to the meadow", 60);
    WaitUntilInWorld(*this);
    WaitUntil([&] { return Me().isMoveTarget(); }, "the walk to go on in the meadow", 3);

    // Out of the town, the auto button takes over from the walk as well.
    Tap("AUTO");
    Step();
    EXPECT_FALSE(Me().isMoveTarget());
    EXPECT_FALSE(Me().runQuestTask);
    Tap("AUTO");
    Me().MoveMapTask(kCanyon);
    WaitUntil([&] { return Map() == kCanyon; }, "the walk on through the meadow's portal to the canyon", 90);
    WaitUntilInWorld(*this);
    Wait(1);
    EXPECT_FALSE(Me().isMoveTarget()) << "there the walk ends";
    EXPECT_TRUE(Me().isUsePad) << "and the stick is free again";
}

// The exits of the world bosses' maps lead to the town, as the portal table routes the walks through them.
TEST_F(TravelScenario, AWalkFromAWorldBossMapLeavesThroughItsExitToTheTown) {
    EnterWorld({.level = 45});
    TeleportTo(kScorpionQueensMap);
    ASSERT_EQ(Map(), kScorpionQueensMap);
    Me().MoveMapTask(kTown);
    WaitUntil([&] { return Me().isMoveTarget(); }, "the walk to the map's exit", 3);
    WaitUntil([&] { return Map() == kTown; }, "the exit to take the player to the town", 30);
}

}  // namespace
}  // namespace halcyra::test
