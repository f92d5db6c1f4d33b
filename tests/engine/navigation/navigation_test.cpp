/*
 * Bakes a small yard and checks path search, sampling, ray casts, carving obstacles and walking
 * agents on it. The fixture hands the baked mesh to a surface component, and the tests query it
 * through Navigation::Mesh(), while obstacles and agents act on it as the engine runs. Expected
 * positions follow from the yard's measures, less a margin of about half a unit that the mesh
 * keeps from walls.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_baker.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"

namespace halcyra::test {
namespace {

using Status = NavPath::Status;

// An upward-facing rectangle that rises by `rise` along x.
std::vector<Vec3> Floor(Vec2 from, Vec2 to, float y = 0, float rise = 0) {
    // The y of `from` and `to` is the world's z. Taken in this order the corners give both
    // triangles a normal that points up, provided `to` is greater than `from` on both axes.
    const Vec3 a(from.x, y, from.y), b(from.x, y, to.y), c(to.x, y + rise, to.y), d(to.x, y + rise, from.y);
    return {a, b, c, a, c, d};
}

// A 30 x 20 yard with a house from x = 12 to 18 that leaves a lane beyond z = 15, a ramp at its east end, a patch of
// mud at its west end, and an island.
std::string BakeYard() {
    // The yard's floor runs on beneath the house, which is a slab at height 4, yet the tests
    // expect no mesh there. The ramp climbs 3 over 10 units, so it is 1.5 high at x = 35.
    return BakeNavMesh({{Floor({0, 0}, {30, 20})},
                        {Floor({30, 0}, {40, 20}, 0, 3)},
                        {Floor({50, 0}, {56, 6})},
                        {Floor({-6, 0}, {0, 20}), "Mud"},
                        {Floor({12, 0}, {18, 15}, 4), ""}});
}

MATCHER_P2(IsNear, point, distance, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // A NaN coordinate makes this comparison false, so such a point never matches.
    return Distance(arg, point) <= distance;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() { surface->mesh = std::make_shared<NavMesh>(BakeYard(), "yard"); }

    static NavMesh& Mesh() { return Navigation::Mesh(); }
    static Ref<NavAgent> AgentAt(Vec3 position) {
        const Ref<Node> node = Node::Create("Walker");
        // The node is placed before the agent is added, so the agent starts from this position.
        node->SetPosition(position);
        return node->Add<NavAgent>();
    }

    const Vec3 west{5, 0, 5};
    const Vec3 east{25, 0, 5};
    Ref<NavSurface> surface = Node::Create("Map")->Add<NavSurface>();
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    const NavPath around = Mesh().FindPath(west, east);
    EXPECT_EQ(around.status, Status::Complete);
    // Turning at about (11.5, 15.5) and (18.5, 15.5), the legs measure 12.3, 7 and 12.3, some 31.7
    // in all.
    EXPECT_NEAR(around.Length(), 31.5f, 1);
    EXPECT_GT(around.PointAt(around.Length() / 2).z, 15);
    EXPECT_THAT(around.corners.back(), IsNear(east, 0.01f));
    // Both ends lie beyond z = 15, past the house, so the path is a straight line with just its
    // two ends as corners.
    EXPECT_EQ(Mesh().FindPath({1, 0, 18}, {29, 0, 17}).corners.size(), 2U);

    const NavPath toIsland = Mesh().FindPath(east, {53, 0, 3});
    EXPECT_EQ(toIsland.status, Status::Partial);
    // The island cannot be reached, so the path leads to the near side of the gap, close to the
    // ramp's end at x = 40.
    EXPECT_GT(toIsland.corners.back().x, 38);

    EXPECT_EQ(Mesh().FindPath(west, {5, 0, 90}).status, Status::Invalid);
    EXPECT_EQ(Mesh().FindPath(west, {NAN, 0, 0}).status, Status::Invalid);
}

TEST_F(NavigationTest, SamplesLieOnTheTrueGroundAndRespectReachAndAreas) {
    // The point asked for is at height 1, but the answer must have the ramp's own height of 1.5.
    EXPECT_THAT(Mesh().Sample({35, 1, 10}, 1).value(), IsNear(Vec3(35, 1.5f, 10), 0.2f));
    EXPECT_NEAR(Mesh().Sample(west + kUp / 2.0f, 1).value().y, 0, 1e-4f);
    EXPECT_FALSE(Mesh().Sample({15, 0, 7}, 2)) << "inside the house";
    // With no limit on the reach, the answer is the yard's far edge at z = 20, less the margin.
    EXPECT_THAT(Mesh().Sample({5, 0, 500}, INFINITY).value(), IsNear(Vec3(5, 0, 19.3f), 0.5f));

    EXPECT_EQ(Mesh().Area("Walkable"), kWalkableArea);
    EXPECT_TRUE(Mesh().Sample({-4, 0, 10}, 1, Mesh().Area("Mud")));
    EXPECT_FALSE(Mesh().Sample({-4, 0, 10}, 1, kWalkableArea));
}

TEST_F(NavigationTest, RaysStopAtEdgesWhoseNormalsPointInward) {
    const NavEdge hit = Mesh().Raycast(west, east).value();
    EXPECT_THAT(hit.position, IsNear(Vec3(11.5f, 0, 5), 0.3f));
    // The normal points back towards the walkable side, against the ray that ran along positive x.
    EXPECT_THAT(hit.normal, IsNear(-kRight, 0.05f));
    // This ray starts on the edge it has just hit, which must not count as a new hit.
    EXPECT_FALSE(Mesh().Raycast(hit.position, west)) << "away from an edge";
    EXPECT_FALSE(Mesh().Raycast(west, west));

    const NavEdge nearest = Mesh().NearestEdge({9, 0, 8}).value();
    EXPECT_NEAR(nearest.distance, 2.5f, 0.3f);
    EXPECT_THAT(nearest.normal, IsNear(-kRight, 0.05f));
}

TEST_F(NavigationTest, AnObstacleCarvesOnlyWhileEnabledAndWhereItRests) {
    // Turned by 90 degrees, the side of 6 runs along z from 14.5 to 20.5 and shuts the whole lane
    // from 15 to 20.
    const Ref<NavObstacle> door =
        Spawn(R"(<NavObstacle position="15 1 17.5" size="6 2 1" rotation="0 90 0"/>)")->Get<NavObstacle>();
    Step();
    EXPECT_EQ(Mesh().FindPath(west, east).status, Status::Partial);
    // Disabling takes effect at once: the next search succeeds without a step in between.
    door->SetEnabled(false);
    EXPECT_EQ(Mesh().FindPath(west, east).status, Status::Complete);

    door->SetEnabled(true);
    door->shape = NavHole::Shape::Cylinder;
    door->size = kOne;
    Step();
    door->GetNode().SetPosition(west);
    // A moved obstacle has to come to rest before it carves its new place, so a second passes here
    // where one step was enough for a new obstacle.
    RunFor(1);
    EXPECT_TRUE(Mesh().Sample({15, 0, 17.5f}, 0.1f));
    EXPECT_FALSE(Mesh().Sample(west, 0.5f));
    // The goal now lies inside the hole, and a path must still be found.
    EXPECT_TRUE(Mesh().FindPath(east, west).Found());
}

TEST_F(NavigationTest, AgentsWalkAroundTheHouseOrOnlySteer) {
    const Ref<NavAgent> walker = AgentAt(west);
    const Ref<NavAgent> guide = AgentAt(east);
    walker->speed = guide->speed = 10;
    // The guide just works out its next position. Its node must still be exactly at the start when
    // the test ends.
    guide->movesNode = false;
    ASSERT_TRUE(walker->SetDestination(east));
    guide->SetPath(Mesh().FindPath(east, {35, 1.5f, 5}));

    // At speed 10 this covers 15.5 of about 31.7 units, which puts the walker halfway, in the lane
    // behind the house. The two seconds after it are more than the rest needs.
    RunFor(1.55);
    EXPECT_GT(walker->GetNode().Position().z, 15);
    RunFor(2);
    EXPECT_THAT(walker->GetNode().Position(), IsNear(east, 0.01f));
    // The last leg runs from the lane at z = 15.5 down to z = 5, so the walker ends up facing
    // negative z.
    EXPECT_LT(walker->GetNode().Forward().z, -0.5f);
    EXPECT_FALSE(walker->HasPath());
    EXPECT_THAT(guide->NextPosition(), IsNear(Vec3(35, 1.5f, 5), 0.2f));
    EXPECT_EQ(guide->GetNode().Position(), east);
}

TEST_F(NavigationTest, AgentsKeepApartAndStopAtADoorThatCloses) {
    // Both agents start on the same spot with the same goal, so they must part even from a
    // distance of zero.
    const Ref<NavAgent> first = AgentAt(west);
    const Ref<NavAgent> second = AgentAt(west);
    for (const auto& agent : {first, second}) agent->SetDestination(east);
    RunFor(1);
    EXPECT_GT(Distance(first->NextPosition(), second->NextPosition()), 0.4f);

    Spawn(R"(<NavObstacle position="15 1 17.5" size="1 2 6"/>)");
    RunFor(10);
    EXPECT_LT(first->GetNode().Position().x, 15);
}

TEST_F(NavigationTest, WithoutAMapNothingIsFoundAndADamagedFileIsNamed) {
    // Navigation::Mesh() can still be called without an active surface; its queries then find
    // nothing.
    surface->SetActive(false);
    EXPECT_FALSE(Mesh().Sample(west, 1));
    EXPECT_FALSE(AgentAt(west)->SetDestination(east));

    std::string flipped = BakeYard();
    // One changed bit halfway through, so the loader has to notice damage well past the start of
    // the file.
    flipped[flipped.size() / 2] ^= 1;
    for (const std::string& bytes : {flipped, flipped.substr(0, 12), std::string()}) {
        EXPECT_THAT(ErrorOf([&] { NavMesh(bytes, "yard.navmesh"); }), testing::HasSubstr("yard.navmesh"));
    }
}

}  // namespace
}  // namespace halcyra::test
