// Finding the way: the guide's trail, walking by itself, and crossing maps through their portals.
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/navigation/navigation.h"
#include "engine/render/skinned_mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/ui_game.h"

namespace halcyra::test {
namespace {

constexpr int kTown = 1;
constexpr int kCanyon = 4;
constexpr int kScorpionQueensMap = 32;
constexpr int kElder = 1;
constexpr int kScout = 8;
constexpr int kGuardCaptain = 2;

// Where a character's body shows, in pixels.
Rect ScreenRectOf(const ObjectData& object) {
    const Camera& camera = *Camera::Main();
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<SkinnedMesh>& skin : object.gameObject->GetAllInTree<SkinnedMesh>()) {
        const Extent box = skin->Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                             corner & 4 ? box.high.z : box.low.z);
            const Vec2 pixel(camera.WorldToScreen(point));
            rect = rect.Union({pixel, pixel});
        }
    }
    return rect;
}

// Neither body hides the other on the screen, once the camera has settled.
void ExpectBesideHim(Driver& game, const ObjectData& him) {
    game.Wait(0.5);
    const Rect hero = ScreenRectOf(*LocalObject());
    const Rect his = ScreenRectOf(him);
    ASSERT_FALSE(hero.Empty());
    ASSERT_FALSE(his.Empty());
    EXPECT_FALSE(hero.Overlaps(his)) << "the hero " << hero.min.x << "-" << hero.max.x << ", " << him.gameObject->Name()
                                     << " " << his.min.x << "-" << his.max.x;
}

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
    // It stands on a dark band of its own, so that a name over a head beside it does not read on with it.
    const Ref<Label> caption = UIGame::instance->AutoMoveDesc;
    const Ref<Sprite> band = caption->GetNode().Parent()->Get<Sprite>();
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->GetNode().Active());
    const Vec2 middle = caption->WorldRect().Center();
    const Vec2 half = caption->TextSize() / 2.0f + Vec2(20, 0);
    EXPECT_TRUE(band->WorldRect().Contains(middle - half) && band->WorldRect().Contains(middle + half));
    EXPECT_LT(band->WorldRect().Size().x, caption->TextSize().x + 100) << "no wider than the text and its fading ends";

    Steer({0, -1}, 0.5);
    EXPECT_FALSE(Me().isMoveTarget()) << "the stick stops the walk";
    EXPECT_FALSE(Me().runQuestTask) << "and the quest's task";
    Wait(0.2);
    EXPECT_EQ(ShownArrows(), 0);
    EXPECT_EQ(DistanceText(), "");
    EXPECT_FALSE(band->GetNode().Active());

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

// A walk up to someone from in front of him or from behind, as the camera sees them, comes in from his side for the
// last steps, so that neither body hides the other where the walk ends.
TEST_F(TravelScenario, AWalkUpToSomeoneEndsBesideHimAsTheCameraSeesThem) {
    EnterWorld({.prepare = [](sandbox::Character& character) { character.map = kTown; }});
    const Shared<ObjectData> elder = AwaitBody(Server().world.Nearest(ServerPlayer(), kElder)->oid);
    const Vec3 forward = Normalized(Flat(Camera::Main()->GetNode().Forward()));
    // From the camera's side of him, and from beyond him.
    for (const float ahead : {-8.0f, 6.0f}) {
        SCOPED_TRACE(ahead);
        const auto start = Navigation::Mesh().Sample(elder->Position() + forward * ahead, 0.5f);
        ASSERT_TRUE(start) << "open ground there";
        LocalObject()->gameObject->SetPosition(*start);
        Step();

        ASSERT_TRUE(Me().MoveNPC(kElder, -1, 0));
        WaitUntil([&] { return !Me().isMoveTarget(); }, "the walk", 20);
        EXPECT_TRUE(Me().IsArriveAtTarget);
        EXPECT_LE(CommonUtil::Distance2D(LocalObject()->Position(), elder->Position()), 2.05f);
        ExpectBesideHim(*this, *elder);
    }
}

// A walk from afar ends by the same rule as a short one: within reach of him, and beside him as the camera sees them
// at the end, though the camera that follows the walker turns on the way, and the camera of a map just entered has
// not been placed yet as the walk's leg there begins.
TEST_F(TravelScenario, AWalkUpToSomeoneFromAfarEndsBesideHim) {
    StandInMeadow({.level = 7, .prepare = [](sandbox::Character& character) { character.position = {114, 0, 116}; }});
    struct Walk {
        const char* what;
        int npc;
        int map;
        // The spawn row that a quest's step names him by, or none.
        int area = 0;
    };
    for (const Walk& walk :
         {Walk{"from beyond the scout, round a bend of the way", kScout, kMeadow},
          Walk{"from the meadow on to the elder in the town", kElder, kTown},
          Walk{"back to the scout in the meadow", kScout, kMeadow},
          Walk{"from the meadow on to the guard captain by a quest's step, which names his spawn row", kGuardCaptain,
               kTown, 2}}) {
        SCOPED_TRACE(walk.what);
        if (walk.area == 0) {
            Me().MoveNpcTask(walk.npc, walk.map);
        } else {
            QuestTaskBase::TaskRow step;
            step.task_type = TXGameTable::E_TASK_TYPE2::npc_talk;
            step.map_id = walk.map;
            step.npc = walk.npc;
            step.area_num = walk.area;
            QuestManager::instance->AddTask(QuestTaskBase::CreateTask(step));
        }
        WaitUntil([&] { return Map() == walk.map; }, "the walk to reach his map", 60);
        WaitUntilInWorld(*this);
        WaitUntil([&] { return Me().IsArriveAtTarget; }, "the arrival", 30);
        const Shared<ObjectData> him = AwaitBody(Server().world.Nearest(ServerPlayer(), walk.npc)->oid);
        EXPECT_LE(CommonUtil::Distance2D(LocalObject()->Position(), him->Position()), 2.05f);
        ExpectBesideHim(*this, *him);
    }
}

// An entry leaves the hero where he stood, under the map's own view, which need not be the view that he stood under
// there (the one of the portal that he came in by): one who stands in front of a townsperson or behind him as that
// view sees them lands beside him, and the server is told; one who stands beside him stays where he is.
TEST(TravelArrival, AnEntryInLineWithATownspersonStandsTheHeroBesideHim) {
    // The elder's row puts him here; the town's view looks north (+z).
    const Vec3 elderPlace(42, 0, 47);
    const struct {
        const char* what;
        Vec3 standing;
        bool moves;
    } cases[] = {{"in front of him", {42, 0, 45.4f}, true},
                 {"behind him", {42.3f, 0, 48.6f}, true},
                 {"beside him", {43.8f, 0, 47}, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        Driver game({.skipPatch = true});
        EnterWorld(game, Hero{.prepare = [&](sandbox::Character& hero) {
                       hero.map = kTown;
                       hero.position = one.standing;
                   }});
        sandbox::GameServer& server = game.Servers().game;
        sandbox::Player& player = *server.sessions.ClientPlayer();
        const int oid = server.world.Nearest(player, kElder)->oid;
        game.WaitUntil(
            [&] {
                return ObjectManager::instance->GetObject(oid) &&
                       ObjectManager::instance->GetObject(oid)->isLoadingComplete;
            },
            "the elder's body");
        const Shared<ObjectData> elder = ObjectManager::instance->GetObject(oid);
        ASSERT_LT(CommonUtil::Distance2D(elder->Position(), elderPlace), 0.1f);
        ExpectBesideHim(game, *elder);
        const Vec3 now = LocalObject()->Position();
        EXPECT_LE(CommonUtil::Distance2D(now, elder->Position()), 2.05f);
        if (one.moves) {
            game.Wait(1);
            EXPECT_LT(CommonUtil::Distance2D(player.position, now), 0.1f) << "the server keeps where he stands";
        } else {
            EXPECT_LT(CommonUtil::Distance2D(now, one.standing), 0.01f);
        }
    }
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
