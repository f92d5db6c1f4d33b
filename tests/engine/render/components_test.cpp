// What the drawing components do while drawing is off.

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/platform/user_input.h"
#include "engine/render/detail_levels.h"
#include "engine/render/environment.h"
#include "engine/render/orbit_rig.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/skinned_mesh.h"
#include "support/core/engine_test.h"

namespace halcyra {
namespace {

class RenderComponents : public test::EngineTest {
protected:
    // A rig 10 units out at a pitch of 20 degrees, following a player whose head stands 2 high between two walls of the
    // given height and thickness, 6 units before and behind him.
    Ref<Camera> RigBetweenWalls(float height, float thickness) {
        // Formatted in two passes: this one fills in height and thickness and turns the doubled
        // braces into a plain pair, which the second pass fills with 6 and -6. The centre lies at
        // half the height, so the wall stands on the ground. The second pass needs fmt::runtime
        // because its format string is only known at run time.
        const std::string wall =
            fmt::format(R"(<BoxCollider position="0 {0} {{}}" size="100 {1} {2}" layer="BackGround"/>)", height / 2,
                        height, thickness);
        const Ref<Node> scene =
            Spawn(fmt::format(R"(<Node>
            <Node name="Player"><Node name="Head" position="0 2 0"/></Node>
            {}{}
            <OrbitRig follow="Player" lookAt="Head" lag="0" solidLayers="BackGround">
              <Item field="orbits" radius="10" pitch="20"/>
              <Camera/>
            </OrbitRig>
        </Node>)",
                              fmt::format(fmt::runtime(wall), 6), fmt::format(fmt::runtime(wall), -6)));
        return scene->GetInTree<Camera>();
    }
};

// Compares the distance between the points, so 0.01 bounds the whole difference and not each
// component.
MATCHER_P(Near, wanted, "") {
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.z;
    return Distance(arg, wanted) < 0.01f;
}

TEST_F(RenderComponents, ACameraGoesBetweenWorldAndScreen) {
    const Ref<Camera> camera = Spawn(R"(<Camera main="true" rotation="0 90 0" fieldOfView="90"/>)")->Get<Camera>();
    const Vec3 point(10, 5, -10);
    // Turned by 90 degrees the camera looks along +X, so the point is 10 deep, 10 to the right and
    // 5 up. With a 90 degree field of view, half the picture's height of 720 covers 10 units at
    // that depth. That gives x = 640 + 360 = 1000 and y = 360 + 180 = 540, counted upwards; z is
    // the depth.
    EXPECT_THAT(camera->WorldToScreen(point), Near(Vec3(1000, 540, 10)));
    // The mirrored point lies behind the camera, which shows as a negative depth.
    EXPECT_LT(camera->WorldToScreen(-point).z, 0);
    EXPECT_THAT(camera->RayThrough({1000, 540}).direction, Near(Normalized(point)));

    EXPECT_EQ(Camera::Main(), camera);
    camera->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderComponents, CopiesShareAMaterialUntilOneAsksForItsOwn) {
    const Ref<Node> original = Spawn(R"(<StaticMesh material="Character; _Rim=2"/>)");
    const Ref<Renderer> copy = Instantiate(original)->Get<Renderer>();
    EXPECT_EQ(copy->SharedMaterial(), original->Get<Renderer>()->SharedMaterial());

    // GetMaterial gives the renderer a material of its own, whereas SharedMaterial leaves the
    // sharing in place. Changes to own must therefore not reach the original.
    const std::shared_ptr<Material> own = copy->GetMaterial();
    own->SetFloat("_Rim", 3);
    EXPECT_EQ(original->Get<Renderer>()->GetMaterial()->GetFloat("_Rim"), 2);

    copy->SetMaterial(std::make_shared<Material>(shaders::kCloaking));
    EXPECT_FALSE(copy->GetMaterial()->HasProperty("_Rim"));
    copy->SetMaterial(own);
    // A material that was set explicitly comes back as the same object, not as another copy.
    EXPECT_EQ(copy->GetMaterial(), own);
}

TEST_F(RenderComponents, ASkinIsReboundByBoneNameAndBakedInItsPose) {
    const Ref<Node> costume = Spawn(R"(<SkinnedMesh><Node name="Arm"/><Node name="Tail"/></SkinnedMesh>)");
    const Ref<Node> body = Spawn(R"(<Node><Node name="Arm" position="0 3 0"/></Node>)");
    const Ref<SkinnedMesh> skin = costume->Get<SkinnedMesh>();
    skin->mesh = Mesh::MakeQuad();
    skin->bones = costume->ChildList();
    // One identity matrix for each of the two bones; the bind poses must match the bones in number
    // and order.
    skin->bindPoses.assign(2, Mat4(1));

    // Returns the names of the bones that the body lacks. Arm is found there and now moves the
    // skin; Tail is not.
    EXPECT_THAT(skin->Rebind(*body), testing::ElementsAre("Tail"));
    costume->SetPosition({1, 0, 0});
    // The bounds are in world space and follow the body's arm at height 3, so moving the costume
    // does not change them.
    EXPECT_THAT(skin->Bounds().Center(), Near(Vec3(0, 3, 0)));
    // The baked mesh is in the costume's own space: with the costume at x = 1, the arm at x = 0
    // comes out at -1.
    EXPECT_THAT(skin->Bake()->Bounds().Center(), Near(Vec3(-1, 3, 0)));
}

TEST_F(RenderComponents, DetailLevelsFollowTheSizeInThePicture) {
    const Ref<Camera> camera = Spawn(R"(<Camera fieldOfView="90"/>)")->Get<Camera>();
    const Ref<Node> model = Spawn(R"(<DetailLevels>
        <Item field="levels" transitionHeight="0.2" renderers="Fine Both"/>
        <Item field="levels" transitionHeight="0.05" renderers="Both"/>
        <StaticMesh name="Fine"/> <StaticMesh name="Both"/>
    </DetailLevels>)");
    // At 4 the first level draws both renderers and none is left out. At 10 the second level draws
    // only Both, so Fine is unused. At 30 the model is smaller than the last level allows, and
    // both are unused.
    for (const auto [distance, leftOut] : {std::pair(4, 0), {10, 1}, {30, 2}}) {
        model->SetPosition({0, 0, distance});
        std::unordered_set<const Renderer*> unused;
        model->Get<DetailLevels>()->AddUnused(*camera, unused);
        EXPECT_EQ(unused.size(), leftOut) << distance;
    }
}

TEST_F(RenderComponents, TheNewestClimateHolds) {
    Spawn(R"(<Climate fogDensity="0.25"/>)");
    const Ref<Node> cutScene = Spawn(R"(<Climate fogDensity="0.5"/>)");
    EXPECT_EQ(Environment::instance->fogDensity, 0.5f);
    // Destroying the newest climate brings back the older one, not the defaults.
    cutScene->DestroyNow();
    EXPECT_EQ(Environment::instance->fogDensity, 0.25f);
}

TEST_F(RenderComponents, AnEffectLivesAsLongAsItsLastParticleAndPlaysAgainWhenShown) {
    const Ref<Node> node = Spawn(R"(<Particles>
        <Particles name="Late" delay="0.5" burst="2" rate="10" duration="0.5" life="1"/>
        <Particles loop="true" rate="5" lingers="true"/>
    </Particles>)");
    const Ref<ParticleEmitter> effect = node->Get<ParticleEmitter>();
    const Ref<ParticleEmitter> late = node->Find("Late")->Get<ParticleEmitter>();
    RunFor(0.4);
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_EQ(late->ParticleCount(), 0);
    RunFor(0.55);
    // At 0.95 seconds Late has been running for 0.45: the burst gave 2, and 0.45 * 10 = 4.5 gives
    // 4 whole births.
    EXPECT_EQ(late->ParticleCount(), 2 + 4);
    RunFor(1.1);
    // Late stops giving birth at 1.0 and its last particle is dead by 2.0; the time is now 2.05.
    // The looping child goes on, but as it is marked lingers it does not keep the effect alive.
    EXPECT_FALSE(effect->IsAlive());

    node->SetActive(false);
    node->SetActive(true);
    // Showing the node again starts the effect from the beginning: 0.05 seconds after Late's delay
    // only its burst of 2 is there.
    RunFor(0.55);
    effect->Stop();
    RunFor(0.5);
    EXPECT_EQ(late->ParticleCount(), 2) << "stopping ends the births, not the particles";
    effect->Restart();
    EXPECT_EQ(late->ParticleCount(), 0);
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(RenderComponents, SimulatingIsRepeatablePausesAndLeavesTheGamesNumbersAlone) {
    // A copy of the shared source's state. If simulating drew from the shared source, the two
    // would give different bits at the end.
    RandomSource untouched = Random();
    const Ref<ParticleEmitter> emitter = Spawn(R"(<Particles burst="1" speed="1 5"/>)")->Get<ParticleEmitter>();
    emitter->Simulate(0.5f);
    const Vec3 place = emitter->Quads(kNoRotation).at(0).corners[0];
    // Simulating starts over each time: a second call for 0.5 seconds shows the state at 0.5, not
    // at 1.0. It also leaves the emitter paused, so RunFor must not move the particle.
    emitter->Simulate(0.5f);
    RunFor(2);
    EXPECT_EQ(emitter->Quads(kNoRotation).at(0).corners[0], place);
    emitter->Play();
    RunFor(0.6);
    EXPECT_FALSE(emitter->IsAlive());
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(RenderComponents, AColumnFadesWhereItsWallTurnsEdgeOn) {
    const Ref<ParticleEmitter> column =
        Spawn(R"(<Particles burst="1" life="2" facing="Cylinder" fadeOut="0"/>)")->Get<ParticleEmitter>();
    column->Simulate(0.5f);
    const Vec3 view = kForward;
    // Both start at the value that fails its expectation, so the test cannot pass when no corner
    // falls into a range.
    float edgeOn = 1;
    float faceOn = 0;
    for (const ParticleQuad& quad : column->Quads(kNoRotation)) {
        for (size_t corner = 0; corner < quad.corners.size(); ++corner) {
            // Leaving out the height gives the direction from the column's upright axis to the
            // corner. Its dot product with the view is near 0 where the wall is seen edge on and
            // near 1 where it is seen flat.
            const Vec3 outwards = Normalized(quad.corners[corner] * Vec3(1, 0, 1));
            const float facing = std::abs(glm::dot(outwards, view));
            if (facing < 0.25f) edgeOn = std::min(edgeOn, quad.cornerAlpha[corner]);
            if (facing > 0.95f) faceOn = std::max(faceOn, quad.cornerAlpha[corner]);
        }
    }
    EXPECT_LT(edgeOn, 0.25f);
    EXPECT_GT(faceOn, 0.95f);
}

TEST_F(RenderComponents, TheRigCirclesItsTarget) {
    const Ref<Node> scene = Spawn(R"(<Node>
        <Node name="Player" position="5 0 5"><Node name="Head" position="0 2 0"/></Node>
        <OrbitRig follow="Player" lookAt="Head" lag="0" verticalAxis="0.25" horizontalAxis="90">
          <Item field="orbits" radius="30" pitch="80"/> <Item field="orbits" radius="14" pitch="60"/>
          <Item field="orbits" radius="6" pitch="0"/>
          <Camera/>
        </OrbitRig>
    </Node>)");
    const Ref<OrbitRig> rig = scene->GetInTree<OrbitRig>();
    const Ref<Camera> camera = scene->GetInTree<Camera>();
    const Ref<Node> player = scene->Find("Player");
    Step();
    // The vertical axis runs from the last orbit at 0 to the middle one at 0.5, so 0.25 lies
    // halfway: radius (6 + 14) / 2 = 10 and pitch (0 + 60) / 2 = 30. The camera is then 10 * cos
    // 30 = 8.66 behind the player and at height 2 + 10 * sin 30 = 7.
    EXPECT_THAT(camera->GetNode().Position(), Near(Vec3(5 - 8.66f, 7, 5)));

    for (OrbitRig::Orbit& orbit : rig->orbits) orbit.screenX = 0.65f;
    player->SetPosition({5, 0, 4});
    Step();
    // The head is held at 0.65 of the width, 0.65 * 1280 = 832, and at half the height, 360.
    EXPECT_THAT(camera->WorldToScreen({5, 2, 4}), Near(Vec3(832, 360, 10)));
    // With the binding the rig starts with, a moving target shifts the camera but does not turn
    // it.
    EXPECT_EQ(rig->horizontalAxis, 90);

    rig->binding = OrbitRig::Binding::SimpleFollow;
    player->SetPosition({5, 0, 3});
    Step();
    EXPECT_NEAR(rig->horizontalAxis, 95.7, 0.1) << "it turns after a target that goes to the right";

    // A movement this large drives the vertical axis to its end, where the first orbit with its
    // radius of 30 applies.
    UserInput::instance->Post(LookEvent{{0, -5000}});
    Step();
    EXPECT_NEAR(Distance(camera->GetNode().Position(), {5, 2, 3}), 30, 1);

    Spawn(R"(<BoxCollider position="0 12 0" size="100 1 100" layer="BackGround"/>)");
    rig->solidLayers = LayerMask::Of({"BackGround"});
    Step();
    // The roof's underside is at 12 - 0.5 = 11.5. Without it the camera would be at about 2 + 30 *
    // sin 80 = 31.5.
    EXPECT_NEAR(camera->GetNode().Position().y, 10.5, 0.1) << "it stays under a roof";
}

// Ground that rises behind the target makes the rig look down from higher up at its full distance, where it would
// otherwise come up against the target's back.
TEST_F(RenderComponents, TheRigLooksOverGroundBehindTheTarget) {
    // The wall behind the player reaches from 5.5 to 6.5 units out and is 5 high. At 25 degrees
    // the line to the head passes its near edge at 2 + 5.5 * tan 25 = 4.56 and is blocked; at 30
    // degrees it passes at 5.18.
    const Ref<Camera> camera = RigBetweenWalls(5, 1);
    Step();
    const Vec3 at = camera->GetNode().Position();
    EXPECT_NEAR(Distance(at, {0, 2, 0}), 10, 0.01) << "the orbit's distance";
    // At 30 degrees the line to the head is free, but the wall still hides the body below it.
    EXPECT_NEAR(at.y, 2 + 10 * std::sin(35 * kDegreesToRadians), 0.01) << "the first pitch that sees all, 35 degrees";
}

// A crest on the way to the camera that passes under the line to the head but over the one to the middle of the body
// would leave only the head in view: the rig looks down over it.
TEST_F(RenderComponents, TheRigKeepsTheBodyInViewOverACrest) {
    // The wall's near edge is 5.9 units out. At the orbit's own 20 degrees the line to the head
    // passes there at 4.15, above the 3.9 of the wall, but the line from height 1 passes at 3.78
    // and is blocked. At 25 degrees that line passes at 4.40.
    const Ref<Camera> camera = RigBetweenWalls(3.9f, 0.2f);
    Step();
    const Vec3 at = camera->GetNode().Position();
    EXPECT_NEAR(Distance(at, {0, 2, 0}), 10, 0.01) << "the orbit's distance";
    EXPECT_NEAR(at.y, 2 + 10 * std::sin(25 * kDegreesToRadians), 0.01) << "the first pitch that sees the body, 25";
    for (const float height : {1.0f, 2.0f}) {
        const Vec3 body(0, height, 0);
        // The ray ends at the camera, so only what stands between it and the body counts as a hit.
        EXPECT_FALSE(Physics::instance->Raycast({body, Normalized(at - body)}, Distance(at, body))) << height;
    }
}

}  // namespace
}  // namespace halcyra
