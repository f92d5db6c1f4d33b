/*
 * Spawns small scenes with the cut-scene components and watches what they do to lights, sky,
 * cameras, timelines and monsters. Most tests trigger a component, run the clock to either side of
 * its configured time and compare the state before and after. The monster and light tests use the
 * world fixture, because they need registered characters, while the others get by with the plain
 * engine.
 */
#include "modes/cinema/cinema_components.h"

#include "engine/physics/collider.h"
#include "engine/render/camera_noise.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/timeline/timeline.h"
#include "modes/cinema/lighting.h"
#include "support/core/engine_test.h"
#include "support/world_test.h"
#include "world/object_data.h"

namespace halcyra::test {
namespace {

using CinemaComponents = EngineTest;

TEST_F(CinemaComponents, TheSwitcherCyclesThroughItsSetUpsAndBearsHavingNone) {
    const Ref<Node> scene = Spawn(R"(
        <Node component="LightingSwitcher"><Node name="L0"/><Node name="L1"/><Node name="L2"/></Node>)");
    const Ref<LightingSwitcher> switcher = scene->Get<LightingSwitcher>();
    for (const char* name : {"L0", "L1", "L2"}) switcher->treatments.push_back({.lighting = scene->Find(name)});
    const auto night = std::make_shared<Material>(shaders::kSky);
    switcher->treatments[1].skyBoxMaterial = night;
    Step();
    // The list begins with the index before the first cycle, so three cycles give four entries: 0,
    // 1, 2 and, after the wrap, 0 again.
    std::vector<int> seen{switcher->currentIndex};
    for (int i = 0; i < 3; ++i) {
        switcher->CycleTreatments();
        seen.push_back(switcher->currentIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    // The second set-up brought its sky; the others have none of their own and leave it.
    EXPECT_EQ(Environment::instance->sky, night);
    EXPECT_TRUE(scene->Find("L0")->ActiveSelf());
    EXPECT_FALSE(scene->Find("L2")->ActiveSelf());

    switcher->treatments.clear();
    // With an empty list there is no set-up to move on to; the call has to leave the index at 0.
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
    // After the skip the timeline rests for delayTime, 0.5 seconds. At about 0.3 it must still be
    // silent; at about 0.7 it must be playing again.
    RunFor(0.3);
    EXPECT_FALSE(timeline->IsPlaying());
    RunFor(0.4);
    EXPECT_TRUE(timeline->IsPlaying());
}

TEST_F(CinemaComponents, ACinemaMonsterWhoseSceneNeverPlaysMakesNoMonsters) {
    const Ref<Node> scene = Spawn(R"(<Timeline duration="2" component="CinemaMonster"/>)");
    // The timeline is never started, so the passing of time alone must neither create monsters nor
    // hide the scene.
    RunFor(1);
    EXPECT_FALSE(scene->Get<CinemaMonster>()->created());
    EXPECT_TRUE(scene->ActiveSelf());
}

TEST_F(CinemaComponents, AShakeLastsItsTimeAndStillsItsCameras) {
    // arrVCam lists its cameras by node name, separated by a space. Both are looked at below, one
    // for each gain.
    const Ref<Node> scene = Spawn(R"(
        <Node component="CinemaShake" arrVCam="Near Far" shakeTime="0.5" AmplitudeGain="2" FrequencyGain="3">
          <Node name="Near" component="CameraNoise"/><Node name="Far" component="CameraNoise"/>
        </Node>)");
    scene->Get<CinemaShake>()->RunShake();
    const Ref<CameraNoise> far = scene->Find("Far")->Get<CameraNoise>();
    // No frame is run in between: RunShake sets the gains before it returns.
    EXPECT_EQ(far->amplitudeGain, 2);
    EXPECT_EQ(far->frequencyGain, 3);
    RunFor(0.6);
    EXPECT_EQ(far->amplitudeGain, 0);
    EXPECT_EQ(scene->Find("Near")->Get<CameraNoise>()->frequencyGain, 0);
}

using CinemaMonsterTest = WorldTest;

TEST_F(CinemaMonsterTest, ACutScenesActorsFightOnceItHasPlayed) {
    // The Item entry ties the node "Actor" to monster row 802. The row's number comes back below
    // as charID and as the end of the monster's name.
    const Ref<Node> scene = Spawn(R"(
        <Timeline duration="0.5" component="CinemaMonster">
          <Node name="Actor" position="3 0 4"/>
          <Item field="Monsters" obj="Actor" index="802"/>
        </Timeline>)");
    const Ref<Node> actor = scene->Find("Actor");
    scene->Get<Timeline>()->Play();
    // One second is well past the scene's half second, so what follows its end has happened too.
    RunFor(1);
    ASSERT_TRUE(scene->Get<CinemaMonster>()->created());
    EXPECT_FALSE(scene->ActiveSelf());
    ASSERT_EQ(registry->objectList().size(), 1u);
    const Shared<ObjectData> monster = registry->objectList().Values().front();
    EXPECT_EQ(monster->charID, 802);
    EXPECT_EQ(monster->szName, "CinemaMonster802");
    EXPECT_EQ(monster->gameObject->Position(), Vec3(3, 0, 4));
    // The actor has left the scene's node for the monster's, so it is not hidden along with the
    // scene, which is inactive by now.
    EXPECT_EQ(actor->Parent(), monster->gameObject) << "the actor plays the monster's body";
}

class LightTriggerTest : public WorldTest {
protected:
    LightTriggerTest() {
        me = AddLocalPlayer()->objectData;
        me->gameObject->Add<CharacterCollider>();
        // Members are initialised before this body runs, so the hall already stands around the
        // origin, 2 units to each side. The player is moved out of it before RunFor steps the
        // frames, and each test starts with him outside.
        me->gameObject->SetPosition({20, 0, 0});
        RunFor(0.05);
    }

    float Sun() const { return sun->intensity; }

    Ref<Light> sun = Spawn(R"(<Light name="Sun" intensity="2"/>)")->Get<Light>();
    Ref<Light> lamp = Spawn(R"(<Light name="Lamp" range="5" intensity="3"/>)")->Get<Light>();
    Ref<Node> hall = Spawn(R"(
        <Node component="LightTrigger" inDoorLightIntensity="0.25">
          <Component type="BoxCollider" trigger="true" size="4 2 4"/>
        </Node>)");
    Shared<ObjectData> me;
};

TEST_F(LightTriggerTest, OnlyTheOwnPlayerDimsTheSunIndoorsAndBringsItBack) {
    // Leaving before anyone entered does nothing.
    hall->Get<LightTrigger>()->OnVolumeLeave(*me->gameObject->Get<Collider>());
    RunFor(0.5);
    EXPECT_EQ(Sun(), 2);

    // The wolf is made outside and then moved in, so it enters the volume in the same way as the
    // player does further down.
    const Shared<ObjectData> wolf = AddMonster(20, {10, 0, 0});
    wolf->gameObject->Add<CharacterCollider>();
    wolf->gameObject->SetPosition(kZero);
    RunFor(0.5);
    EXPECT_EQ(Sun(), 2) << "a monster is no one";

    me->gameObject->SetPosition(kZero);
    RunFor(0.3);
    const float partly = Sun();
    // Indoors the sun goes to a quarter, 2 * 0.25 = 0.5. After 0.3 seconds it must be between the
    // two, which shows a fade and not a jump.
    EXPECT_LT(partly, 2);
    EXPECT_GT(partly, 0.5f);
    // Out again before the fade has ended: the light comes back from where it stood.
    me->gameObject->SetPosition({20, 0, 0});
    Step();
    // If the way back began at the indoor value, the sun would drop below partly in this frame.
    EXPECT_GE(Sun(), partly);
    RunFor(1.5);
    EXPECT_EQ(Sun(), 2);

    me->gameObject->SetPosition(kZero);
    RunFor(1.5);
    // The comparison is exact, so the fade has to end on the target itself and not merely close to
    // it. The lamp, scaled likewise, would stand at 0.75 instead of 3.
    EXPECT_EQ(Sun(), 0.5f) << "the fade lands on its target";
    EXPECT_EQ(lamp->intensity, 3) << "only directional lights are dimmed";
}

}  // namespace
}  // namespace halcyra::test
