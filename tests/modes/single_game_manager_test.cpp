// Waves that a map places as scene objects.
#include "modes/dungeons/single_game_manager.h"

#include <gtest/gtest.h>

#include "characters/ai/monster_ai.h"
#include "net/network_send.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

// Two waves as scene nodes, one at 30 seconds with a single monster and one at 0 with two. The
// later wave is listed first, so the order of play has to come from startTime and not from the
// order in the scene.
class SceneWaves : public WorldTest {
protected:
    SceneWaves() {
        LayGround();
        AddLocalPlayer();
        waves = Spawn(R"(
            <SingleGameManager dungeonType="E_NONE">
              <WaveSystem name="Late" startTime="30">
                <Node name="c" component="MonsterAI" npcID="203"/>
              </WaveSystem>
              <WaveSystem name="First" startTime="0">
                <Node name="a" component="MonsterAI" npcID="201"/>
                <Node name="b" component="MonsterAI" npcID="201"/>
              </WaveSystem>
            </SingleGameManager>)");
        // Lets the components start and hide their monsters; the clock waits until a test sets
        // isStart.
        Step(2);
        manager = waves->Get<SingleGameManager>();
    }

    Ref<WaveSystem> Wave(std::string_view name) { return waves->Find(name)->Get<WaveSystem>(); }
    // Looks below the wave's own node, so a monster's name needs to be unique only within its
    // wave.
    Ref<Node> Monster(std::string_view wave, std::string_view name) { return waves->Find(wave)->Find(name); }

    Ref<Node> waves;
    Ref<SingleGameManager> manager;
};

TEST_F(SceneWaves, AWipedOutWaveStartsTheNextBeforeItsTimeAndTheMapRunsToItsEnd) {
    EXPECT_FALSE(Monster("First", "a")->ActiveSelf()) << "the monsters wait hidden";
    manager->isStart = true;
    Step(2);
    EXPECT_TRUE(Wave("First")->play);
    EXPECT_TRUE(Monster("First", "a")->ActiveSelf());
    EXPECT_FALSE(Wave("Late")->play);

    // Of these three reports just one counts for the wave: the second repeats a, and the stranger
    // belongs to no wave.
    manager->SingleModeDeadObject(Monster("First", "a"));
    manager->SingleModeDeadObject(Monster("First", "a"));
    manager->SingleModeDeadObject(Node::Create("Stranger"));
    Step(2);
    EXPECT_FALSE(Wave("First")->isComplete) << "a monster counts once";
    manager->SingleModeDeadObject(Monster("First", "b"));
    Step(3);
    EXPECT_TRUE(Wave("First")->isComplete);
    EXPECT_TRUE(Wave("Late")->play) << "long before its thirty seconds";
    // With the clock below one second, Late can have started only because First was wiped out.
    EXPECT_LT(manager->playTime, 1);

    manager->SingleModeDeadObject(Monster("Late", "c"));
    Step(3);
    EXPECT_TRUE(manager->isComplete);
    // The five are a twice, the stranger, b and c, although the waves hold three monsters.
    EXPECT_EQ(manager->killCount, 5) << "every report counts, also of a stranger";
    const float played = manager->playTime;
    Step(5);
    EXPECT_EQ(manager->playTime, played) << "the clock stops at the end";
}

TEST_F(SceneWaves, AWaveStartsOnItsTimetable) {
    manager->isStart = true;
    // Nobody dies here, so the clock alone starts the wave. The checks at 29 and 30.5 seconds
    // leave room on both sides of 30 for frame rounding.
    RunFor(29);
    EXPECT_FALSE(Wave("Late")->play);
    RunFor(1.5);
    EXPECT_TRUE(Wave("Late")->play);
}

}  // namespace
}  // namespace halcyra::test
