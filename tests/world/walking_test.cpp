#include "characters/walking.h"

#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "support/core/engine_test.h"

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

}  // namespace
}  // namespace halcyra::test
