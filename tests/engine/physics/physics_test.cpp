/*
 * Checks ray casts against solids and layers, the order in which a ray visits colliders, hits on
 * capsules and meshes, and the events of trigger volumes. VisitLog records enter and leave calls,
 * and WalkedSphere records each ray that is tested against it. Both records are emptied as they
 * are read, so an expectation covers what happened since the last reading. Many of the casts go
 * through CastDown, which shoots straight down from a height of 1000 at z = 0.
 */
#include "engine/physics/physics.h"

#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes "+" or "-" and the other node's name for each call, so the order of events can be
// compared as a list.
class VisitLog : public Component, public VolumeListener {
public:
    void OnVolumeEnter(Collider& other) override { lines.push_back("+" + other.GetNode().Name()); }
    void OnVolumeLeave(Collider& other) override { lines.push_back("-" + other.GetNode().Name()); }

    std::vector<std::string> lines;
};

// Writes down each ray that comes near it.
class WalkedSphere : public SphereCollider {
public:
    // One list shared by all the spheres, since the order between them is what counts. It outlives
    // a test, so it has to be cleared before a cast.
    static std::vector<std::string>& Walked() {
        static std::vector<std::string> names;
        return names;
    }

private:
    std::optional<SegmentHit> CastSegment(Vec3 from, Vec3 to) override {
        Walked().push_back(GetNode().Name());
        // Names Collider outright, so a version of this method in SphereCollider would be passed
        // over.
        return Collider::CastSegment(from, to);
    }
};

class PhysicsTest : public EngineTest {
protected:
    static std::optional<RayHit> CastDown(float x, LayerMask layers = LayerMask::All(), float length = 2000) {
        // The direction has length 5, yet `length` counts world units and not multiples of the
        // direction.
        return Physics::instance->Raycast({{x, 1000, 0}, {0, -5, 0}}, length, layers);
    }

    std::vector<std::string> Heard(Ref<VisitLog> log) {
        // Events arrive while the engine runs, so a short run must come before the log is taken.
        RunFor(0.05);
        return std::exchange(log->lines, {});
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestSolidOnItsLayers) {
    Spawn(R"(<BoxCollider layer="BackGround" size="40 2 40" position="0 -1 0"/>)");
    // A trigger around the whole scene, its top at y = 10. Rays must pass through it to the
    // solids.
    Spawn(R"(<BoxCollider trigger="true" size="40 20 40"/>)");
    // With its centre at 0.8 and a height of 1.6, the body stands on the ground and ends at y =
    // 1.6.
    const Ref<Node> hero = Spawn(R"(<CharacterCollider layer="Char" center="0 0.8 0" height="1.6"/>)");

    EXPECT_EQ(CastDown(0)->collider, hero->Get<Collider>());
    EXPECT_NEAR(CastDown(0)->point.y, 1.6f, 0.01f);
    const RayHit ground = CastDown(0, LayerMask::Of({"BackGround"})).value();
    EXPECT_NEAR(ground.point.y, 0, 0.01f);
    EXPECT_NEAR(ground.normal.y, 1, 0.01f);
    // From 1000 the ray ends at y = 10, well above the hero's head.
    EXPECT_FALSE(CastDown(0, LayerMask::All(), 990));
    EXPECT_FALSE(Physics::instance->Raycast({{0, 0.8f, 0}, kRight}, 10)) << "from inside";

    const LayerMask characters = LayerMask::Of({"Char"});
    // Doubling the scale also doubles the centre's offset, so the top is at 1.6 + 1.6 = 3.2.
    hero->SetLocalTransform({5, 0, 0}, kNoRotation, Vec3(2));
    EXPECT_FALSE(CastDown(0, characters));
    EXPECT_NEAR(CastDown(5, characters).value().point.y, 3.2f, 0.01f);
    hero->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(CastDown(5, characters));
}

// Every ray reads the colliders on its layers in the order in which they joined, as a layer changes too: a collider
// keeps its turn when its node changes layers, and takes a new one when it joins again.
TEST_F(PhysicsTest, ARayWalksTheCollidersOfItsLayersInTheOrderTheyJoined) {
    const auto sphere = [](std::string name, std::string_view layer, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->SetLayer(Layer(layer));
        // Added after the layer is set, so the collider joins on the right layer. This call
        // decides its place in the order.
        node->Add<WalkedSphere>();
        return node;
    };
    const auto walked = [](std::initializer_list<std::string_view> layers) {
        WalkedSphere::Walked().clear();
        const auto hit = CastDown(0, LayerMask::Of(layers));
        // The spheres all sit at the origin, under the ray, so there must be a hit exactly when at
        // least one of them was visited.
        EXPECT_EQ(hit.has_value(), !WalkedSphere::Walked().empty());
        return std::exchange(WalkedSphere::Walked(), {});
    };
    const Ref<Node> first = sphere("A", "BackGround");
    const Ref<Node> second = sphere("B", "Char");
    const Ref<Node> third = sphere("C", "BackGround");
    sphere("D", "Obstacle");
    const Ref<Node> group = Node::Create("Group");
    sphere("E", "Default", group);
    EXPECT_THAT(walked({"BackGround", "Char", "Obstacle"}), ElementsAre("A", "B", "C", "D"));
    EXPECT_THAT(walked({"BackGround"}), ElementsAre("A", "C"));

    // B joined between A and C, so on their layer it takes the place between them and not the end.
    second->SetLayer(Layer("BackGround"));
    EXPECT_THAT(walked({"BackGround"}), ElementsAre("A", "B", "C"));
    EXPECT_THAT(walked({"Char"}), IsEmpty());
    // E changes layers through its parent, and still comes after D, which joined earlier.
    group->SetLayerOfTree(Layer("Obstacle"));
    EXPECT_THAT(walked({"Obstacle", "Default"}), ElementsAre("D", "E"));

    third->Get<Collider>()->SetEnabled(false);
    // The layer changes while the collider is switched off, so C must not be visited on its new
    // layer yet.
    third->SetLayer(Layer("Char"));
    EXPECT_THAT(walked({"BackGround", "Char"}), ElementsAre("A", "B"));
    third->Get<Collider>()->SetEnabled(true);
    // By now C has joined again and goes last, even behind D and E, while A merely changes layers
    // and stays first.
    first->SetLayer(Layer("Char"));
    EXPECT_THAT(walked({"BackGround", "Char", "Obstacle"}), ElementsAre("A", "B", "D", "E", "C"));
    EXPECT_THAT(walked({"Char"}), ElementsAre("A", "C"));
    EXPECT_EQ(CastDown(0, LayerMask::Of({"BackGround"}))->collider, second->Get<Collider>());
}

// Capsules are met where their surface is, along the axis into a cap (with the slightest slant) as across the side.
TEST_F(PhysicsTest, ARayMeetsACapsuleOnItsSurface) {
    // The height includes the caps: this capsule spans y = -1 to 1 around x = 3.
    Spawn(R"(<CapsuleCollider radius="0.5" height="2" position="3 0 0"/>)");
    // Lying along z and doubled, it has a radius of 1 and reaches from z = -22 to -18.
    Spawn(R"(<CapsuleCollider radius="0.5" height="2" position="0 0 -20" rotation="90 0 0" scale="2 2 2"/>)");
    struct Case {
        Vec3 from;
        Vec3 direction;
        std::optional<Vec3> point;
    };
    // Cases without a point must miss: at z = 0.6 the ray passes a capsule of radius 0.5. The
    // slants, at most 1e-7, shift a ray by less than a millionth of a unit on its way, so the
    // expected point is the same as for a straight ray.
    const Case cases[] = {
        {{3, 10, 0}, {0, -1, 0}, Vec3{3, 1, 0}},          {{3, 10, 0}, {-2.3e-8f, -1, 0}, Vec3{3, 1, 0}},
        {{3, -10, 0}, {1e-7f, 1, 0}, Vec3{3, -1, 0}},     {{-10, 0.2f, 0}, {1, 0, 0}, Vec3{2.5f, 0.2f, 0}},
        {{-10, 0, 0.6f}, {1, 0, 0}, std::nullopt},        {{0, 0, 0}, {2.3e-8f, 0, -1}, Vec3{0, 0, -18}},
        {{0, 5, -20.5f}, {0, -1, 0}, Vec3{0, 1, -20.5f}},
    };
    const auto text = [](Vec3 v) { return fmt::format("{} {} {}", v.x, v.y, v.z); };
    for (const Case& test : cases) {
        const auto hit = Physics::instance->Raycast({test.from, Normalized(test.direction)}, 100);
        ASSERT_EQ(hit.has_value(), test.point.has_value()) << text(test.from);
        // The assertion above has already made sure that a miss was expected here.
        if (!hit) continue;
        EXPECT_LT(glm::distance(hit->point, *test.point), 0.01f) << text(hit->point);
        EXPECT_LT(glm::dot(hit->normal, test.direction), 0) << "faces the ray";
    }
}

TEST_F(PhysicsTest, AMeshFollowsItsNodesTransform) {
    const Ref<Node> slope = Spawn(R"(<MeshCollider position="0 1 0" scale="2" rotation="0 180 0"/>)");
    EXPECT_FALSE(CastDown(0));
    slope->Get<MeshCollider>()->SetTriangles({{0, 0, -5}, {0, 0, 5}, {10, 5, 0}});
    // Turned by 180 degrees and doubled, world x = -12 is 6 in the mesh. The slope is 3 high
    // there, which gives 3 x 2 + 1 = 7.
    EXPECT_NEAR(CastDown(-12).value().point.y, 7, 0.01f);
    // World x = 4 is -2 in the mesh, before the triangle begins.
    EXPECT_FALSE(CastDown(4));
}

TEST_F(PhysicsTest, BothSidesHearOfAMovingColliderInATrigger) {
    const Ref<Node> zone = Spawn(R"(<BoxCollider name="Zone" trigger="true" size="10"/>)");
    Spawn(R"(<SphereCollider name="Pond" trigger="true" radius="3" position="20 0 0"/>)");
    Spawn(R"(<BoxCollider name="Rock"/>)");
    // The zone ends at x = 5, so the hero starts just outside it.
    const Ref<Node> hero = Spawn(R"(<CharacterCollider name="Hero" position="5.6 0 0"/>)");
    const Ref<VisitLog> zoneLog = zone->Add<VisitLog>();
    const Ref<VisitLog> heroLog = hero->Add<VisitLog>();
    // The rock has been inside the zone from the start, but neither of the two is moving, so
    // nothing is reported.
    EXPECT_THAT(Heard(zoneLog), IsEmpty());

    hero->SetPosition(kZero);
    EXPECT_THAT(Heard(zoneLog), ElementsAre("+Hero"));
    hero->SetPosition({20, 0, 0});
    EXPECT_THAT(Heard(zoneLog), ElementsAre("-Hero"));
    hero->Get<Collider>()->SetEnabled(false);
    // The hero's log is read for the first time here and holds the whole journey. Its last entry
    // comes from switching the collider off, which counts as leaving.
    EXPECT_THAT(Heard(heroLog), ElementsAre("+Zone", "-Zone", "+Pond", "-Pond"));

    // One moving side is enough: now that the zone counts as moving, it reports the rock that was
    // inside it all along.
    zone->Get<Collider>()->moving = true;
    EXPECT_THAT(Heard(zoneLog), ElementsAre("+Rock"));
}

}  // namespace
}  // namespace halcyra::test
