#include "characters/walking.h"

#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "presentation/camera/camera_controller.h"
#include "support/core/engine_test.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

constexpr float kArrival = 2;

// An upward-facing rectangle at height 0.
std::vector<Vec3> Floor(Vec2 from, Vec2 to) {
    const Vec3 a(from.x, 0, from.y), b(from.x, 0, to.y), c(to.x, 0, to.y), d(to.x, 0, from.y);
    return {a, b, c, a, c, d};
}

// Without a camera the view looks north (+z): someone standing at the origin is walked up to from the south, the
// camera's side of him.
class WayInTest : public EngineTest {
protected:
    void Lay(const std::vector<NavBakeSource>& floors) {
        Node::Create("Map")->Add<NavSurface>()->mesh = std::make_shared<NavMesh>(BakeNavMesh(floors), "yard");
    }
    NavPath WayIn() const {
        const NavPath plain = Navigation::Mesh().FindPath(from, kZero);
        return ComingInFromTheSide(plain, kZero, 0, kArrival, kAllAreas);
    }

    const Vec3 from{0, 0, -10};
};

// The last corner before the walk's end, seen from him.
Vec2 ComingFrom(const NavPath& way) {
    for (auto corner = way.corners.rbegin(); corner != way.corners.rend(); ++corner) {
        if (glm::length(Vec2(corner->x, corner->z)) > kArrival) return glm::normalize(Vec2(corner->x, corner->z));
    }
    return {};
}

TEST_F(WayInTest, OnOpenGroundTheLastStepsComeFromHisSide) {
    Lay({{Floor({-15, -15}, {15, 15})}});
    const NavPath way = WayIn();
    ASSERT_EQ(way.status, NavPath::Status::Complete);
    EXPECT_NEAR(glm::length(way.corners.back()), 0, 0.01f) << "the way still ends on him";
    EXPECT_GT(std::abs(ComingFrom(way).x), 0.9f) << "in from the east or the west, not from the camera's side";
    EXPECT_LT(way.Length(), 10 + 1.5f * (kArrival + 1.5f));
}

// He stands in a lane; the ground beside him is reached only round the end of the lane's walls, far behind him.
TEST_F(WayInTest, ASideReachedOnlyTheLongWayRoundKeepsThePlainWay) {
    Lay({{Floor({-1.5f, -20}, {1.5f, 12})},
         {Floor({-6, 12}, {6, 15})},
         {Floor({2.5f, -3}, {6, 12})},
         {Floor({-6, -3}, {-2.5f, 12})}});
    const NavPath plain = Navigation::Mesh().FindPath(from, kZero);
    ASSERT_EQ(plain.status, NavPath::Status::Complete);
    ASSERT_EQ(Navigation::Mesh().FindPath(from, {3.5f, 0, 0}).status, NavPath::Status::Complete)
        << "the side can be reached, the long way";
    const NavPath way = WayIn();
    EXPECT_EQ(way.corners.size(), plain.corners.size());
    EXPECT_NEAR(way.Length(), plain.Length(), 0.01f);
}

// The field's camera follows the hero from 15.8 units off, looking down by 28.6 degrees at his head, as on the maps'
// middle orbit.
class LandingTest : public WorldTest {
protected:
    LandingTest() {
        AddLocalPlayer();
        const Ref<Node> node = Node::Create("Camera");
        camera = node->Add<Camera>();
        camera->fieldOfView = 30;
        node->Add<CameraController>();
        const Quat rotation = FromEuler({28.6f, 0, 0});
        node->SetRotation(rotation);
        node->SetPosition(Vec3(0, 1.8f, 0) - rotation * kForward * 15.8f);
    }

    // Where a point shows on the screen, from its top (0) to its bottom (1), while the camera follows a hero who
    // stands at `spot`.
    float ShownFromTheTop(Vec2 spot, Vec3 point) const {
        Node& view = camera->GetNode();
        const Vec3 start = view.Position();
        view.SetPosition(start + Vec3(spot.x, 0, spot.y));
        const float y = camera->WorldToScreen(point).y / static_cast<float>(camera->PixelSize().y);
        view.SetPosition(start);
        return 1 - y;
    }

    Ref<Camera> camera;
};

// Of a body whose row is `width` wide, as far as its model reaches from its middle and the hero's breadth beside it.
float ClearOfBody(float width) {
    return 2 * width + 0.5f;
}

// A tall boss's top shows below the HUD's top row: the hero lands less far in front of it, as far to its side as
// before or further, clear of its model's reach. Those whose top shows there already, townsfolk among them, land where
// they did.
TEST_F(LandingTest, ATallBodysTopShowsBelowTheTopRow) {
    const Vec2 body(0, 8);
    const struct {
        float width, height;
        bool moves;
    } cases[] = {{2.5f, 3.72f, true}, {2.5f, 3.97f, true}, {1.5f, 3.38f, true},
                 {0, 2.14f, false},   {0, 1.72f, false},   {1.5f, 1, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} wide, {} tall", one.width, one.height));
        const Vec2 plain = BesideBody(body, one.width);
        const Vec2 spot = BesideBody(body, one.width, one.height);
        const Vec3 top(body.x, one.height, body.y);
        EXPECT_GE(ShownFromTheTop(spot, top), 0.2f - 0.001f);
        EXPECT_GE(spot.x, plain.x - 1e-4f) << "as far to the side or further";
        EXPECT_GE(glm::distance(spot, body), ClearOfBody(one.width) - 1e-3f) << "clear of the body";
        if (one.moves) {
            EXPECT_LT(ShownFromTheTop(plain, top), 0.2f);
            EXPECT_GT(spot.y, plain.y);
            EXPECT_LE(spot.y, body.y) << "not behind it";
        } else {
            EXPECT_EQ(spot, plain);
        }
    }
}

// Where the ground ends short of the spot that a tall body asks for, he lands on it, nearer the body than he would
// without its height; without the body's mesh at hand the spot is taken as it is.
TEST_F(LandingTest, ALandingNearerATallBodyStaysOnTheGround) {
    const Vec3 body(0, 0, 8);
    const Vec2 plain = BesideBody({body.x, body.z}, 2.5f);
    const Vec2 nearer = BesideBody({body.x, body.z}, 2.5f, 3.72f);
    const float edge = (plain.y + nearer.y) / 2;
    ASSERT_GT(nearer.y - plain.y, 2);
    auto mesh =
        std::make_shared<NavMesh>(BakeNavMesh({{Floor({-15, -15}, {15, edge})}, {Floor({-3, edge}, {1, 15})}}), "yard");

    // The hero stands on the floor, or a unit below it as on a hill beside the body.
    for (const float below : {0.0f, 1.1f}) {
        const Vec3 landing = LandingBeside(body - Vec3(0, below, 0), 2.5f, 3.72f, mesh.get());
        const auto ground = mesh->Sample({landing.x, 0, landing.z}, 0.5f);
        ASSERT_TRUE(ground) << below;
        EXPECT_LT(Distance(Flat(*ground), Flat(landing)), 0.5f) << below;
        EXPECT_GT(landing.z, plain.y + 0.5f) << below;
        EXPECT_LT(landing.z, edge) << below;
        EXPECT_GE(landing.x, plain.x - 1e-4f) << below;
        EXPECT_GE(Distance(Flat(landing), Flat(body)), ClearOfBody(2.5f) - 1e-3f) << below;
    }

    const Vec3 unchecked = LandingBeside(body, 2.5f, 3.72f, nullptr);
    EXPECT_EQ(Vec2(unchecked.x, unchecked.z), nearer);
    const Vec3 townsperson = LandingBeside(body, 0, 2.14f, mesh.get());
    EXPECT_EQ(Vec2(townsperson.x, townsperson.z), BesideBody({body.x, body.z}, 0));
}

}  // namespace
}  // namespace halcyra::test
