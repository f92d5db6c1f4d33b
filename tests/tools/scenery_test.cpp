// The generated maps and effects, as the client loads them.

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/tables/table_set.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/orbit_rig.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/atlases.h"
#include "support/core/engine_test.h"
#include "support/core/packed_content.h"

namespace halcyra {
namespace {

// How far from a portal's middle its exit may be written down.
constexpr float kPortalReach = 3;

// The tables give places as x and z only, so the tests take heights from the loaded scene through
// Ground and ask CanWalk about its baked mesh. Both answer for the scene that is loaded at the
// moment, so a map has to be loaded before any point of it is looked up.
class SceneryTest : public test::EngineTest {
protected:
    SceneryTest() { test::MountPackedContent(); }

    // A frame passes after the load, before a test casts rays at the scene or reads its nodes.
    void Load(const std::string& scene) {
        Scenes::Load(scene);
        Step();
    }

    // The ray starts at height 1000 and reaches down to -1000, and it meets the BackGround layer
    // alone, so a prop on another layer does not lift the result. A hit is required: x and z must
    // lie over the map's ground.
    static Vec3 Ground(float x, float z) {
        const auto hit = Physics::instance->Raycast({{x, 1000, z}, -kUp}, 2000, LayerMask::Of({"BackGround"}));
        return hit.value().point;
    }

    // A complete status is not enough, as the path's last corner must also lie within half a unit
    // of the goal that was asked for. The status is tested first, so corners is read only for a
    // complete path. With the same point twice it tells whether a walker can stand there at all.
    static bool CanWalk(Vec3 from, Vec3 to) {
        const NavPath path = Navigation::Mesh().FindPath(from, to);
        return path.status == NavPath::Status::Complete && Distance(path.corners.back(), to) < 0.5f;
    }

    // Lists all paths of the bundle, then drops those that do not end in .prefab, so a bundle
    // without templates gives an empty list.
    static std::vector<std::string> TemplatesIn(const std::string& bundle) {
        std::vector<std::string> paths = Archive::Open(test::PackedContent().Bundles() / bundle).Paths();
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".prefab"); });
        return paths;
    }
};

// For each map the goals are collected once, from its portals and its spawn areas, and every
// arrival on that map is then tried against all of them. The trace names the scene, as the same
// checks run for every row.
TEST_F(SceneryTest, OnEveryMapOneCanWalkFromEachArrivalToEachSpawnAndPortal) {
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        SCOPED_TRACE(map.scene);
        // A row whose scene is already loaded uses it as it stands, which spares a load. That
        // works because this test only reads the scene.
        if (!Scenes::IsLoaded(map.scene)) Load(map.scene);
        EXPECT_TRUE(Atlases::instance->Holds(map.minimapat, map.minimapat));

        std::vector<Vec3> goals;
        for (const Ref<Node>& node : Scenes::Roots(map.scene)) {
            // Portals are known by the start of their name and only among the scene's roots, so
            // one placed under another node would not be found.
            if (node->Name().starts_with("Portal")) goals.push_back(node->Position());
        }
        if (const auto spawns = tables.Get<XML_Respawn_Table>()->FindByMap(map.index)) {
            // Areas are written in tenths of a unit, and circle_pos_y is the world's z: 575 and
            // 320 mean x 57.5 and z 32. A map without a respawn row keeps its portals as its only
            // goals.
            for (const auto& area : spawns->resp)
                goals.push_back(Ground(area.circle_pos_x * 0.1f, area.circle_pos_y * 0.1f));
        }
        for (const auto& arrival : tables.Get<XML_GameData_Table>()->Teleports()) {
            if (arrival.map != map.index) continue;
            const Vec3 start = Ground(arrival.x, arrival.z);
            // The arrival is tried against itself first, so one that stands off the mesh is
            // reported by its index, even on a map that has no goals.
            EXPECT_TRUE(CanWalk(start, start)) << "teleport " << arrival.index;
            for (const Vec3& goal : goals) EXPECT_TRUE(CanWalk(start, goal)) << goal.x << ", " << goal.z;
        }
    }
}

// The way out that the world map and the auto-move walk to is a portal of the map itself.
TEST_F(SceneryTest, EveryExitOfAMapStandsAtOneOfItsPortals) {
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        // A map without a portal row has no exits to compare and is not even loaded.
        const auto exits = tables.Get<XML_Portal_Table>()->FindByMap(map.index);
        if (!exits) continue;
        SCOPED_TRACE(map.scene);
        if (!Scenes::IsLoaded(map.scene)) Load(map.scene);
        for (const XML_Portal_Data& exit : exits->Destinations()) {
            // Starting from the largest float makes a map that lists exits but has no portal node
            // fail, instead of passing for want of a comparison.
            float nearest = std::numeric_limits<float>::max();
            for (const Ref<Node>& node : Scenes::Roots(map.scene)) {
                if (!node->Name().starts_with("Portal")) continue;
                const Vec3 portal = node->Position();
                // Heights are set to zero on both sides because the exit has only x and z. A
                // portal at (10, 4, 20) and an exit at (12, 21) are about 2.24 apart, which is
                // within kPortalReach.
                nearest = std::min(nearest, Distance(Vec3(portal.x, 0, portal.z), Vec3(exit.pos_x, 0, exit.pos_z)));
            }
            EXPECT_LT(nearest, kPortalReach) << "the exit to map " << exit.map;
        }
    }
}

// A player who comes out of a portal steps out facing away from it, into the map: one set down beside it facing its
// side sees its circle at the side of the view, under the HUD's buttons.
TEST_F(SceneryTest, AnArrivalBesideAPortalFacesAwayFromIt) {
    // Distance in x and z within which an arrival counts as belonging to a portal. One near two
    // portals is checked against both and has to face away from each.
    constexpr float kBeside = 15;
    // In degrees, where 180 is straight away from the portal, so an arrival may look up to 60
    // degrees to either side of that.
    constexpr float kAway = 120;
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        SCOPED_TRACE(map.scene);
        if (!Scenes::IsLoaded(map.scene)) Load(map.scene);
        for (const Ref<Node>& node : Scenes::Roots(map.scene)) {
            if (!node->Name().starts_with("Portal")) continue;
            const Vec3 portal = node->Position();
            for (const auto& arrival : tables.Get<XML_GameData_Table>()->Teleports()) {
                const float east = portal.x - static_cast<float>(arrival.x);
                const float north = portal.z - static_cast<float>(arrival.z);
                if (arrival.map != map.index || std::hypot(east, north) > kBeside) continue;
                // East comes first in atan2, so the bearing is 0 towards positive z and 90 towards
                // positive x, the sense in which dir is compared with it.
                const float bearing = std::atan2(east, north) * kRadiansToDegrees;
                // The remainder folds the difference into -180 to 180, so angles on either side of
                // north compare rightly. With dir 350 and bearing 100 the difference of 250
                // becomes -110, and its size of 110 falls short of kAway.
                const float turn = std::remainder(static_cast<float>(arrival.dir) - bearing, 360.0f);
                EXPECT_GE(std::abs(turn), kAway) << "teleport " << arrival.index;
            }
        }
    }
}

// Software drawing costs about 0.7 ms for a thousand triangles, shadows included.
TEST_F(SceneryTest, EveryArrivalSeenByTheGameCameraWithItsTownsfolkKeepsToTheTriangleBudget) {
    // At the rate given above, 25,000 triangles take about 17.5 ms.
    constexpr size_t kBudget = 25'000;
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    Window::instance->Open("", Window::Mode::Offscreen);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        SCOPED_TRACE(map.scene);
        // There is no IsLoaded check here, since the body adds a light, a camera, townsfolk and a
        // hero to the scene: each row begins with a load of its own.
        Load(map.scene);
        Instantiate(Assets::instance->LoadTemplate("Light/" + map.light_path));
        const Ref<OrbitRig> rig =
            Instantiate(Assets::instance->LoadTemplate("Camera/" + map.camera_path))->GetInTree<OrbitRig>();
        // The row's far distance limits what the camera can see, so the count is taken with the
        // view that this map really has.
        rig->SetFarClip(map.cameraFar);
        if (const auto spawns = tables.Get<XML_Respawn_Table>()->FindByMap(map.index)) {
            for (const auto& area : spawns->resp) {
                const auto npc = tables.Get<XML_Npc_Table>()->Find(area.npc);
                // Only rows of class npc are set up, one for each area whatever its numbers say.
                // Monsters and areas whose npc is not in the table add nothing to the count.
                if (!npc || npc->hclass != "npc") continue;
                Instantiate(Assets::instance->LoadTemplate(npc->path))
                    ->SetPosition(Ground(area.circle_pos_x * 0.1f, area.circle_pos_y * 0.1f));
            }
        }
        const Ref<Node> hero =
            Instantiate(Assets::instance->LoadTemplate("Assets/Design/Char/Player/Lancer/Prefabs/Lancer_Char"));
        // The rig follows the hero's node but looks at the socket on his top, so both must be set
        // before the rig is run.
        rig->follow = hero;
        rig->lookAt = hero->FindInTree("TopSocket");
        for (const auto& arrival : tables.Get<XML_GameData_Table>()->Teleports()) {
            if (arrival.map != map.index) continue;
            hero->SetPosition(Ground(arrival.x, arrival.z));
            // Quarter turns are added to the arrival's own camera angle, so a cameraX of 30 is
            // measured at 30, 120, 210 and 300.
            for (const float heading : {0, 90, 180, 270}) {
                rig->horizontalAxis = arrival.cameraX + heading;
                rig->verticalAxis = arrival.cameraY;
                // The hero has just jumped or the view has just turned, so the rig gets a second
                // to come round before a frame is measured.
                RunFor(1);
                // Drawing is switched on for the one measured frame and off again, so the seconds
                // in between do not pay for software drawing.
                engine.SetDrawing(true);
                Step();
                engine.SetDrawing(false);
                EXPECT_LT(Graphics::instance->TrianglesDrawn(), kBudget)
                    << "teleport " << arrival.index << " heading " << heading;
            }
        }
    }
}

// A player who arrives sees the hero at about one size on every map: no row's orbit, nor scenery that the view would
// have to come in past, brings it in close behind him, as the lowest orbit is, where he stands twice as tall (pixels of
// the 720 high window).
TEST_F(SceneryTest, EveryArrivalShowsTheHeroAtAboutOneSize) {
    constexpr float kShortest = 110;
    constexpr float kTallest = 180;
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    Window::instance->Open("", Window::Mode::Offscreen);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        SCOPED_TRACE(map.scene);
        Load(map.scene);
        const Ref<OrbitRig> rig =
            Instantiate(Assets::instance->LoadTemplate("Camera/" + map.camera_path))->GetInTree<OrbitRig>();
        const Ref<Camera> camera = rig->GetNode().GetInTree<Camera>(Node::Search::All);
        const Ref<Node> hero =
            Instantiate(Assets::instance->LoadTemplate("Assets/Design/Char/Player/Lancer/Prefabs/Lancer_Char"));
        rig->follow = hero;
        rig->lookAt = hero->FindInTree("TopSocket");
        for (const auto& arrival : tables.Get<XML_GameData_Table>()->Teleports()) {
            if (arrival.map != map.index) continue;
            hero->SetPosition(Ground(arrival.x, arrival.z));
            rig->horizontalAxis = arrival.cameraX;
            rig->verticalAxis = arrival.cameraY;
            // The rig is brought to its place by one call, without frames in between, so the
            // height is read from the orbit of this arrival and not from a move still under way.
            rig->Settle();
            // Screen y grows upwards here, as the top less the feet has to come out positive. A
            // socket at 450 and feet at 310 give 140, which lies between the limits.
            const float tall =
                camera->WorldToScreen(rig->lookAt->Position()).y - camera->WorldToScreen(hero->Position()).y;
            EXPECT_GT(tall, kShortest) << "teleport " << arrival.index;
            EXPECT_LT(tall, kTallest) << "teleport " << arrival.index;
        }
    }
}

// What rises above a hero's head, a well's roof or a stall's awning as much as a house, turns see-through while the
// game camera looks at the hero past it, and back once he stands elsewhere.
TEST_F(SceneryTest, ScenerySeenBetweenTheCameraAndTheHeroTurnsSeeThrough) {
    const TableSet tables = TableSet::FromFolder(test::PackedContent().root);
    const XML_Map& village = *tables.Get<XML_Map_Table>()->Find(1);
    Load(village.scene);
    const Ref<OrbitRig> rig =
        Instantiate(Assets::instance->LoadTemplate("Camera/" + village.camera_path))->GetInTree<OrbitRig>();
    const Ref<Node> hero =
        Instantiate(Assets::instance->LoadTemplate("Assets/Design/Char/Player/Lancer/Prefabs/Lancer_Char"));
    rig->follow = hero;
    rig->lookAt = hero->FindInTree("TopSocket");
    rig->verticalAxis = village.cameraY;
    // Sorting comes first because unique removes only neighbours that are equal. A prop with three
    // meshes of one shader gives one name, so the result tells which shaders are in use and not
    // how often.
    const auto shadersOf = [](const Node& node) {
        std::vector<std::string> names;
        for (const Ref<StaticMesh>& mesh : node.GetAllInTree<StaticMesh>())
            names.emplace_back(mesh->SharedMaterial()->GetShader().name);
        std::ranges::sort(names);
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    };
    // The hero stands `beyond` it as the camera looks, so that the line to his head passes through it.
    struct Standing {
        const char* prop;
        // The x and z of the prop on the map; the y of the Vec2 is the world's z.
        Vec2 at;
        float beyond;
    };
    for (const auto& [prop, at, beyond] :
         {Standing{"Well", {57.5f, 32}, 2}, Standing{"Stall", {35.8f, 52.5f}, 2}, Standing{"House", {56, 65.5f}, 5}}) {
        SCOPED_TRACE(prop);
        Ref<Node> obstacle;
        for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
            const Vec3 place = collider->GetNode().Position();
            // The prop is found by its place, within half a unit in x and z, and by its layer.
            // Something else that collides near the same spot but lies on another layer is passed
            // over.
            if (collider->GetNode().GetLayer() == Layer("Director") && glm::distance(Vec2(place.x, place.z), at) < 0.5f)
                obstacle = &collider->GetNode();
        }
        ASSERT_TRUE(obstacle) << "it stands as a node of its own on the camera's layer of obstacles";
        // The hero first stands at the prop's own middle, only to learn from where the camera
        // looks at that place. His real spot is worked out from this direction below.
        hero->SetPosition(Ground(at.x, at.y));
        rig->Settle();
        Vec3 ahead = hero->Position() - rig->GetNode().GetInTree<Camera>(Node::Search::All)->GetNode().Position();
        ahead.y = 0;
        // Only x and z enter the direction, so `beyond` is a distance along the ground. If the
        // camera looks along positive z at the well at (57.5, 32), the hero goes to (57.5, 34).
        const Vec2 spot = at + glm::normalize(Vec2(ahead.x, ahead.z)) * beyond;
        hero->SetPosition(Ground(spot.x, spot.y));
        RunFor(0.5);
        // The list must equal this single name, so a prop of which one mesh kept its usual shader
        // fails.
        EXPECT_EQ(shadersOf(*obstacle), std::vector<std::string>{std::string(shaders::kObstacleHide)});
        // Twenty units to the side take the line from the camera to the hero off the prop, and
        // half a second later no mesh may still have the shader.
        hero->SetPosition(Ground(at.x + 20, at.y));
        RunFor(0.5);
        EXPECT_THAT(shadersOf(*obstacle), testing::Not(testing::Contains(std::string(shaders::kObstacleHide))));
    }
}

TEST_F(SceneryTest, HousesWaterAndTheRimKeepWalkersOutAndRoofsAreNoGround) {
    Load("Village");
    const Vec3 plaza = Ground(48, 40);
    const Vec3 house = Ground(56, 65.5f);
    // The ray to the ground comes down at the house's middle, so a height under 1 shows that the
    // roof is not on the BackGround layer.
    EXPECT_LT(house.y, 1);
    // (48, 52) is the middle of the fountain, the same point that the next test casts its rays
    // towards.
    for (const Vec3& barred : {house, Ground(48, 52), Ground(24, 70), Ground(1, 48)}) {
        EXPECT_FALSE(Navigation::Mesh().Sample(barred, 1)) << barred.x << ", " << barred.z;
    }
    // The straight line between these two runs along x 48 through the barred point (48, 52), so
    // the path has to lead around the fountain.
    EXPECT_TRUE(CanWalk(plaza, Ground(48, 58)));
}

// Rays over the mesh towards the fountain's middle and each lamp post, from every side, end no nearer than where a
// walker's body, as wide as the one that the mesh is baked for, touches the basin's rim or the post's foot.
TEST_F(SceneryTest, AWalkerStopsAtTheRimOfTheFountainAndAtEachLampPost) {
    // Taken from the baker's default settings, so the expected distance moves along when the
    // radius there is changed.
    const float body = NavBakeSettings{}.agentRadius;
    constexpr int kSides = 16;
    struct Standing {
        Vec2 center;
        // The radius of the prop itself, as a circle about its center; the walker's body is added
        // to it in the checks.
        float reach;
    };
    std::vector<Standing> props{{{48, 52}, 2.6f}};
    for (const Vec2 lamp : {Vec2(44.5f, 61), Vec2(51.5f, 61), Vec2(35, 45), Vec2(61, 44.5f), Vec2(41, 36.5f),
                            Vec2(55, 36), Vec2(70, 33.5f), Vec2(73.5f, 21)}) {
        props.push_back({lamp, 0.2f});
    }
    Load("Village");
    int rays = 0;
    for (const auto& [center, reach] : props) {
        for (int side = 0; side < kSides; ++side) {
            // Sixteen sides are 22.5 degrees apart.
            const float angle = glm::two_pi<float>() * float(side) / kSides;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            // The start lies one unit outside the circle where a walker has to stop, so the ray
            // has open ground to cross first.
            const Vec2 start = center + outward * (reach + body + 1);
            const auto from = Navigation::Mesh().Sample(Ground(start.x, start.y), 0.1f);
            // A side whose start is not on the mesh, within 0.1, says nothing about this prop and
            // is left out. Only the sides that remain are counted.
            if (!from) continue;
            ++rays;
            const auto edge = Navigation::Mesh().Raycast(*from, Ground(center.x, center.y));
            // The middle of the prop is off the mesh, so a ray that meets no edge on its way there
            // means that the prop was not cut out.
            ASSERT_TRUE(edge);
            EXPECT_GE(glm::distance(Vec2(edge->position.x, edge->position.z), center), reach + body)
                << "towards " << center.x << ", " << center.y << " from " << start.x << ", " << start.y;
        }
    }
    // The fountain and eight posts make nine props and 144 sides, so more than 72 rays must have
    // been cast. Without this the test would pass if every side were left out.
    EXPECT_GT(rays, kSides * int(props.size()) / 2) << "most sides are open ground";
}

// Every template of the three bundles has to load, but only hits and skills are instantiated,
// since they alone are expected to end. Effects that loop are thus not waited for.
TEST_F(SceneryTest, EveryEffectAndPropBuildsAndHitsAndSkillsEndByThemselves) {
    std::vector<Ref<ParticleEmitter>> passing;
    for (const char* bundle : {"tb_fx.dat", "tb_main.dat", "tb_scene_charselect.scenes"}) {
        for (const std::string& path : TemplatesIn(bundle)) {
            // It is only ever included, with its parameter.
            if (path.ends_with("maps/portal.prefab")) continue;
            const Ref<Node> original = Assets::instance->LoadTemplate(path);
            ASSERT_TRUE(original) << path;
            if (Contains(path, "/hit_eff/hit_") || Contains(path, "/skill_eff/")) {
                passing.push_back(Instantiate(original)->Get<ParticleEmitter>());
            }
        }
    }
    // If the folder names in the paths changed, nothing would be collected and the loop below
    // would check nothing.
    ASSERT_FALSE(passing.empty());
    RunFor(3);
    for (const Ref<ParticleEmitter>& effect : passing) {
        // An effect has ended when its Ref has become empty or its emitter is no longer alive. The
        // name in the message is read only on failure, and then the Ref is not empty.
        EXPECT_FALSE(effect && effect->IsAlive()) << effect->GetNode().Name();
    }
}

}  // namespace
}  // namespace halcyra
