#include "modes/cinema/cinema_components.h"

#include "engine/render/light.h"
#include "engine/timeline/timeline.h"
#include "modes/cinema/lighting.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

using CinemaComponents = EngineTest;

TEST_F(CinemaComponents, TheSwitcherCyclesThroughItsSetUpsAndBearsHavingNone) {
    const Ref<Node> scene = Spawn(R"(
        <Node component="LightingSwitcher"><Node name="L0"/><Node name="L1"/><Node name="L2"/></Node>)");
    const Ref<LightingSwitcher> switcher = scene->Get<LightingSwitcher>();
    for (const char* name : {"L0", "L1", "L2"}) switcher->treatments.push_back({.lighting = scene->Find(name)});
    Step();
    std::vector<int> seen{switcher->currentIndex};
    for (int i = 0; i < 3; ++i) {
        switcher->CycleTreatments();
        seen.push_back(switcher->currentIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(scene->Find("L0")->ActiveSelf());
    EXPECT_FALSE(scene->Find("L2")->ActiveSelf());

    switcher->treatments.clear();
    switcher->CycleTreatments();
    EXPECT_EQ(switcher->currentIndex, 0);
}

TEST_F(CinemaComponents, ADirectorReplaysAfterItsPauseAndCanBeSkipped) {
    const Ref<Node> scene =
        Spawn(R"(<Timeline duration="2" component="DirectorController CinemaSkip" delayTime="0.5"/>)");
    const Ref<Timeline> timeline = scene->Get<Timeline>();
    timeline->Play();
    Step();
    scene->Get<CinemaSkip>()->RunSkip();
    Step();
    EXPECT_FALSE(timeline->IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(timeline->IsPlaying());
    RunFor(0.4);
    EXPECT_TRUE(timeline->IsPlaying());
}

TEST_F(CinemaComponents, ACinemaMonsterWhoseSceneNeverPlaysMakesNoMonsters) {
    const Ref<Node> scene = Spawn(R"(<Timeline duration="2" component="CinemaMonster"/>)");
    RunFor(1);
    EXPECT_FALSE(scene->Get<CinemaMonster>()->created());
    EXPECT_TRUE(scene->ActiveSelf());
}

}  // namespace
}  // namespace halcyra::test
