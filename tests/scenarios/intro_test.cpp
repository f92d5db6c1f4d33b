// The intro of a new character: from the start button of the character list through its cut scenes and fights
// into the world.
#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_send.h"
#include "support/driver.h"
#include "support/enter_world.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

using TutorialScene = TutorialManager::TUTORIAL_SCENE;

constexpr int kMystic = 4;
constexpr const char* kHeroName = "새내기";

class IntroScenario : public testing::Test, public Driver {
protected:
    IntroScenario() : Driver({.skipPatch = true, .classTree = true}) {}

    // A character that has not played the intro, started from the character list.
    void StartIntro(int pcClass) {
        ReachConnectPage(*this);
        AddHero(*this, {.name = kHeroName, .pcClass = pcClass});
        Tap("ConnectButton");
        WaitFor("게임 시작");
        Tap("게임 시작");
        WaitUntil([] { return TutorialManager::instance && TutorialManager::instance->currentCutScene(); },
                  "the opening of the intro", 60);
    }

    TutorialManager& Director() { return *TutorialManager::instance; }

    void WaitForScene(TutorialScene scene) {
        WaitUntil([&] { return Director().routineScene() == scene; },
                  fmt::format("scene {} of the intro after {}", static_cast<int>(scene),
                              static_cast<int>(Director().routineScene())),
                  30);
    }

    void WaitForCutScene() {
        WaitUntil([&] { return static_cast<bool>(Director().currentCutScene()); }, "a cut scene", 10);
    }

    // The player walks there with the stick, turning it towards the point as the camera turns, until a talk, a cut
    // scene or a guardian window takes the stick away.
    void WalkTo(Vec3 point) {
        WaitUntilInWorld(*this);
        WaitUntil([this] { return Sees("Stick/frame"); }, "the stick", 20);
        const Vec2 middle = Find("Stick/frame")->Position();
        MoveFinger(0, TouchPhase::Began, middle);
        Vec2 held = middle;
        WaitUntil(
            [&] {
                // Through the gate the intro ends, and its map with it.
                if (!TutorialManager::instance || !LocalObject()) return true;
                const Vec3 ahead = point - LocalObject()->Position();
                const bool isNear = Length(Vec3(ahead.x, 0, ahead.z)) < kNear;
                if (isNear || !Sees("Stick/frame") || UITutorialBase::instance) return true;
                const Vec3 seen = glm::inverse(FromYaw(Camera::Main()->GetNode().Yaw())) * ahead;
                held = middle + Normalized(Vec2(seen.x, seen.z)) * kStickReach;
                MoveFinger(0, TouchPhase::Moved, held);
                return false;
            },
            fmt::format("the walk to {} {}", point.x, point.z), 90);
        MoveFinger(0, TouchPhase::Ended, held);
    }

    // The player taps through the NPC talk, line by line, to its end.
    void FinishTalk() {
        WaitUntil([] { return GameTalkUI::instance && GameTalkUI::instance->IsRunningTalk(); },
                  "a talk in scene " + std::to_string(Director().routineScene()), 20);
        WaitUntil(
            [&] {
                if (Sees("Cinema/Letterbox")) Tap("Cinema/Letterbox");
                return !GameTalkUI::instance->IsRunningTalk();
            },
            "the end of the talk", 60);
    }

    // The player holds the attack key until the fight's monsters have fallen.
    void Fight(const std::function<bool()>& isOver, std::string_view what) {
        WaitUntil(
            [&] {
                if (isOver()) return true;
                Hold(Key::Space, 0.5);
                return isOver();
            },
            what, 120);
    }

    // Space attacks and also skips a cut scene when it is let go, so one that began during an attack may be over.
    void SkipCutScene() {
        if (Director().currentCutScene() && Sees("SkipBtn")) Tap("SkipBtn");
    }

    void FightAll() {
        Fight([&] { return Director().runningMonster().empty(); }, "the fallen monsters");
    }

    static constexpr float kNear = 1.2f;  // within a checkpoint's reach
    static constexpr float kStickReach = 50;
};

TEST_F(IntroScenario, TheIntroPlaysThroughItsScenesIntoTheWorld) {
    StartIntro(kMystic);
    const Shared<PlayerData> player = LocalPlayer();

    // Class 4 is "mystic" on the cut scenes' tracks and "souleater" in the skill rows: it gets its skills.
    EXPECT_EQ(Director().player_class, "mystic");
    int lent = 0;
    for (const auto& skill : GetTable<TXGameTable::XML_Skill_Table>()->skill) {
        if (skill._class == "souleater" && skill._default == 2) {
            ++lent;
            EXPECT_TRUE(player->ActiveSkillList.Contains(skill.index)) << skill.index;
        }
    }
    EXPECT_GT(lent, 0);
    // The player's own body plays the class's part in the opening.
    const TimelineTrack* own = Director().currentCutScene()->FindTrack("Player_class_mystic");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->target, LocalObject()->animator->Model());

    // The opening's events name the valley on the band of the maps' titles, then tell of it; the skip hides both.
    WaitFor("잊혀진 골짜기");
    ASSERT_TRUE(Director().titleBand);
    EXPECT_TRUE(Director().titleBand->Active());
    WaitFor("수호신이 떠난 땅에서, 한 모험가가 눈을 뜬다.");
    EXPECT_FALSE(Sees("잊혀진 골짜기"));
    EXPECT_FALSE(Director().titleBand->Active());

    // The opening is skipped with its button; the walk begins at the landing.
    Tap("SkipBtn");
    WaitForScene(TutorialManager::SCENE_2);
    Step(3);
    EXPECT_FALSE(Director().currentCutScene());
    EXPECT_FALSE(Sees("수호신이 떠난 땅에서, 한 모험가가 눈을 뜬다."));
    WalkTo({343.16f, 0, 39.86f});
    FinishTalk();

    // The wolves of the ambush come out of their cut scene and fall.
    WaitForScene(TutorialManager::SCENE_3);
    WalkTo({304.72f, 0, 41.94f});
    WaitForCutScene();
    Tap("SkipBtn");
    WaitUntil([&] { return Director().runningMonster().size() == 2; }, "the wolves", 10);
    // The body comes back from the cut scene to where it played, on the ambush's stage.
    EXPECT_LT(Distance(LocalObject()->gameObject->Position(), Vec3(304, 0, 40)), 0.01f);
    FightAll();
    WaitForScene(TutorialManager::SCENE_4);
    WalkTo({300.58f, 0, 32.28f});
    FinishTalk();

    // The boss cannot be hurt until the player is; then the rescue plays and the guardian joins.
    WaitForScene(TutorialManager::SCENE_5);
    WalkTo({276.16f, 0, 39.48f});
    WaitForCutScene();
    Tap("SkipBtn");
    WaitUntil([&] { return Director().runningMonster().size() == 1; }, "the boss", 10);
    Step(2);
    EXPECT_EQ(Director().runningMonster().front()->status.base.physical_ac, 10000);
    Fight([&] { return Director().currentCutScene() || player->guardian_Index() == 5; }, "the rescue");
    SkipCutScene();
    WaitUntil([&] { return player->guardian_Index() == 5; }, "the guardian", 20);
    FightAll();
    FinishTalk();
    EXPECT_EQ(player->guardian_Index(), 85);

    // The guardian window stops the clock; its combination step starts the fight of the three groups.
    WaitForScene(TutorialManager::SCENE_6);
    WalkTo({205.48f, 0, 78.04f});
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the guardian window", 10);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("TouchCatcher");
    TapAt({620, 40});
    Step(2);
    EXPECT_EQ(UITutorialBase::instance->currStep, 1) << "only its button ends the second step";
    Tap("수호신 합체");
    EXPECT_EQ(Time::Scale(), 1);
    WaitForScene(TutorialManager::SCENE_7);
    EXPECT_EQ(Director().runningMonster().size(), 4u);
    EXPECT_EQ(LocalObject()->animator->Model()->Name(), "Mon_Chimera_A_01") << "the guardian's form";
    // On the way to the groups the player takes its own body back, and the guardian comes out.
    WalkTo({205.5f, 0, 84});
    WaitUntil([&] { return static_cast<bool>(player->guardianObject); }, "the guardian beside the player", 5);
    FightAll();
    WaitForScene(TutorialManager::SCENE_8);
    FinishTalk();

    // The last fight: the boss falls, the second window plays the last movie, and the road opens.
    WaitForScene(TutorialManager::SCENE_9);
    WalkTo({180.57f, 0, 129.44f});
    WaitForCutScene();
    Tap("SkipBtn");
    WaitUntil([&] { return Director().runningMonster().size() == 1; }, "the last boss", 10);
    Fight([] { return Time::Scale() == 0; }, "the guardian window");
    Tap("TouchCatcher");
    Tap("수호신의 일격");
    WaitForCutScene();
    Tap("SkipBtn");
    WaitForScene(TutorialManager::SCENE_10);
    EXPECT_EQ(player->guardian_Index(), 0);
    // The guide greets the player, who walks on to the last checkpoint for the farewell.
    FinishTalk();
    WalkTo({180.57f, 0, 129.44f});
    FinishTalk();

    // Through the gate: the lent skills go, the slots are stored empty, and the server loads the character.
    WaitForScene(TutorialManager::SCENE_11);
    WalkTo({176.85f, 0, 137.62f});
    EXPECT_FALSE(Network_Send::instance->singleMode());
    EXPECT_EQ(Settings::instance->GetInt(std::string("USE_SKILL_") + kHeroName + "0"), 0);
    WaitUntilInWorld(*this);
    EXPECT_FALSE(TutorialManager::instance);
    EXPECT_EQ(Servers().roster.Find(kHeroName)->tutorial, 1) << "the server counts the intro as played";
}

TEST_F(IntroScenario, ALostCutSceneOrAFallenBossHoldsNothingUp) {
    StartIntro(0);
    EXPECT_EQ(Director().player_class, "exiless");
    // Tab lends the lesson's guardian at once, for developers.
    Press(Key::Tab);
    EXPECT_EQ(LocalPlayer()->guardian_Index(), 85);
    // Space skips a cut scene as the button does.
    Press(Key::Space);
    WaitForScene(TutorialManager::SCENE_2);
    WalkTo({343.16f, 0, 39.86f});
    FinishTalk();

    // The ambush has lost its director: the script goes on without its cut scene and its wolves.
    WaitForScene(TutorialManager::SCENE_3);
    Director().cutSceneList[1] = nullptr;
    WalkTo({304.72f, 0, 41.94f});
    WaitForScene(TutorialManager::SCENE_4);
    EXPECT_TRUE(Director().runningMonster().empty());
    WalkTo({300.58f, 0, 32.28f});
    FinishTalk();

    // The boss falls before the player is hurt; the rescue still plays, and the talk after it follows.
    WaitForScene(TutorialManager::SCENE_5);
    WalkTo({276.16f, 0, 39.48f});
    WaitForCutScene();
    Tap("SkipBtn");
    WaitUntil([&] { return Director().runningMonster().size() == 1; }, "the boss", 10);
    const Shared<ObjectData> boss = Director().runningMonster().front();
    boss->status.cur_hp = 0;
    boss->SetGState(CGSF_DEAD);
    WaitUntil([&] { return Director().runningMonster().empty(); }, "the fallen boss", 10);
    Step(3);
    LocalObject()->status.cur_hp = LocalObject()->status.max_hp() / 2;
    WaitForCutScene();
    Tap("SkipBtn");
    FinishTalk();
    WaitForScene(TutorialManager::SCENE_6);

    // A trigger fires once; switched off and on again, it fires once more.
    WalkTo({286, 0, 39.48f});
    WalkTo({276.16f, 0, 39.48f});
    Step(2);
    EXPECT_FALSE(Director().currentCutScene());
    WalkTo({286, 0, 39.48f});
    for (const Ref<TutorialTrigger>& trigger : Scenes::FindComponents<TutorialTrigger>()) {
        if (trigger->SceneNumber != 5) continue;
        trigger->SetEnabled(false);
        trigger->SetEnabled(true);
        EXPECT_FALSE(trigger->isCheck);
    }
    WalkTo({276.16f, 0, 39.48f});
    WaitForCutScene();
}

}  // namespace
}  // namespace halcyra::test
