// The quest window's missions and hunting quests, played in the field against the sandbox.
#include "data/records/player_data.h"
#include "modes/achievements/client_achievement_manager.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/system_guides.h"
#include "scenarios/field_scenario.h"
#include "ui/screens/progress/ui_quest_hunt.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra::test {
namespace {

constexpr int kSlime = 101;
constexpr int kWolf = 104;
constexpr int kHuntingQuest = 301;
// The step that a hero of level 10 is given, as the hunting test checks first. Its target of three
// wolves and its 5000 gold go with it, so another level in Enter may need other numbers here and
// there.
constexpr int kWolfStep = 2;
constexpr int kHuntingGuide = 13;

// Enter has to come first in each test, since the other helpers need the hero in the field and the
// achievement list loaded. Checks through LocalPlayer and Record read the client's state, those
// through ServerPlayer the sandbox's own.
class QuestWindowScenario : public FieldScenario {
protected:
    // Unless the hero is new to the hunting page, its tutorial is behind him.
    void Enter(bool knowsHunting = true) {
        StandInMeadow({.level = 10, .prepare = [knowsHunting](sandbox::Character& hero) {
                           if (knowsHunting) sandbox::GiveGuide(hero, kHuntingGuide, sandbox::kGuideRewarded);
                       }});
        // Record reads this list, so no test may look up a quest before it is complete.
        WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
        Server().luck = sandbox::Luck::Always;
    }

    // Taps the monster to target it, then holds the attack button until the client sees it dead,
    // however many blows that takes. The finger must be lifted afterwards, or the press would run
    // on into the next kill.
    void Kill(const Shared<ObjectData>& monster) {
        TapCharacter(*monster);
        Step(2);
        MoveFinger(0, TouchPhase::Began, PlaceOf("Buttons/Attack"));
        WaitUntil([&] { return monster->isDead(); }, "the monster to fall", 60);
        MoveFinger(0, TouchPhase::Ended, PlaceOf("Buttons/Attack"));
        Wait(1);
    }

    void OpenQuestWindow() {
        Tap("Btn_Menu");
        Tap("Btn_quest");
        WaitUntil([] { return static_cast<bool>(UIQuestTop::instance); }, "the quest window");
        Step(2);
    }

    // Looks the record up anew on each call and may return an empty pointer, so callers test it
    // before they read a field.
    static Shared<AchievementData> Record(int index) { return ClientAchievementManager::instance->Find(index); }
};

TEST_F(QuestWindowScenario, TheDaysMissionsAreClaimedTogetherAndThenTheirBonusOnce) {
    Enter();
    for (int kill = 0; kill < 3; ++kill) Kill(SpawnAhead(kSlime, 2.5F));
    WaitUntil([] { return Record(102) && Record(102)->isComplete; }, "the third kill's mission");

    OpenQuestWindow();
    EXPECT_TRUE(Sees("초원의 소란")) << "the story comes first";
    Tap("일일 임무");
    EXPECT_TRUE(Sees("오늘의 슬라임"));
    // The bar counts claimed missions, not finished ones: it stands at 0 although the third kill
    // has completed one, and reaches 3 only after the claim.
    EXPECT_TRUE(Sees("진행도 0 / 3"));
    Tap("추가 보상");
    EXPECT_TRUE(Sees("보상을 받을 수 없습니다.")) << "nothing claimed yet";

    // Read after the kills, so that gold picked up from the slimes stays out of the difference.
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("모두 받기");
    WaitFor("진행도 3 / 3");
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), gold + 3000);
    EXPECT_FALSE(Sees("보상 받기"));

    const uint64_t gems = LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE);
    Tap("추가 보상");
    WaitUntil([] { return LocalPlayer()->achievement_reward_daily_all_receive == 1; }, "the bonus");
    // Waits for any rise and leaves the exact sum to the next line, so a wrong amount fails with
    // its value instead of a timeout.
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE) > gems; }, "the bonus's gems");
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE), gems + 30) << "as many as the bonus's icon shows";
    Tap("추가 보상");
    WaitFor("보상을 받을 수 없습니다.");  // once a day, behind the toasts of the claims

    Tap("주간 임무");
    EXPECT_TRUE(Sees("이번 주의 사냥"));
    EXPECT_TRUE(Sees("3 / 50"));
    Tap("월간 임무");
    EXPECT_TRUE(Sees("이달의 토벌"));
    EXPECT_TRUE(Sees("3 / 200"));
    EXPECT_FALSE(Sees("이번 주의 사냥"));
}

TEST_F(QuestWindowScenario, AHuntingRowWalksToItsTargetAndItsRewardIsClaimedThere) {
    Enter();
    ASSERT_TRUE(Record(kHuntingQuest));
    EXPECT_EQ(Record(kHuntingQuest)->step, kWolfStep) << "the only step near level 10";
    OpenQuestWindow();
    Tap("사냥 임무");
    EXPECT_TRUE(Sees("늑대 토벌"));
    // The stored value starts at one and the row shows one less: 1 reads as 0 / 3 here, and 4 as 3
    // / 3 after three kills.
    EXPECT_TRUE(Sees("0 / 3"));
    const Vec3 start = LocalObject()->Position();
    Tap("이동");
    WaitUntil([] { return !UIQuestTop::instance; }, "the window to close");
    // More than 5 units from the start proves the walk; arrival isn't awaited, because the wolves
    // are spawned beside the hero.
    WaitUntil([&] { return Distance(LocalObject()->Position(), start) > 5; }, "the walk towards the wolves", 20);

    for (int kill = 0; kill < 3; ++kill) Kill(SpawnAhead(kWolf, 2.5F));
    WaitUntil([] { return Record(kHuntingQuest)->isComplete; }, "the hunt");
    EXPECT_EQ(Record(kHuntingQuest)->Value, 4) << "counted from one";

    OpenQuestWindow();
    Tap("사냥 임무");
    EXPECT_TRUE(Sees("3 / 3"));
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("보상 받기");
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold + 5000; }, "the hunt's gold");
    WaitFor("5,000");
    EXPECT_TRUE(sandbox::AchievementOf(ServerPlayer().character, kHuntingQuest)->isReward);
}

// The page asks for its guide the first time; the guide's tutorial then walks the page in four taps.
TEST_F(QuestWindowScenario, TheHuntingPageShowsItsTutorialOnceAndItsRewardAfterIt) {
    Enter(false);
    OpenQuestWindow();
    Tap("사냥 임무");
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the hunting tutorial", 10);
    EXPECT_EQ(UITutorialBase::instance->scriptName, "UITutorial_QuestHunt");
    Tap("확인");
    Step(2);
    // Each tap on the catcher moves the tutorial on by one, from step 0 to 3, and the fourth tap
    // ends it and brings the reward.
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(UITutorialBase::instance->currStep, step);
        if (step == 3) {
            // The reward step lights every reward slot of the first row, the last one included.
            const Ref<Node> rewards =
                UIQuestHunt::instance->listRoot->GetNode().Children().front()->FindInTree("Rewards");
            ASSERT_TRUE(rewards);
            const Rect slots = rewards->Get<Widget>()->WorldRect();
            const Rect frame = UITutorialBase::instance->tutorialObjs[3].obj->Get<Widget>()->WorldRect();
            // The intersection equals the slots only if the frame covers them whole: slots from
            // 100 to 300 in a frame from 90 to 280 would give 100 to 280 and fail.
            EXPECT_EQ(frame.Intersection(slots), slots);
        }
        Tap("TouchCatcher");
        Step(2);
    }
    WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
    Tap("OK_Btn");
    WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_EQ(sandbox::GuideState(ServerPlayer().character, kHuntingGuide), sandbox::kGuideRewarded);

    // Leaving the page and coming back gives the tutorial a second chance to open, and the two
    // steps below give it time to appear.
    Tap("일일 임무");
    Tap("사냥 임무");
    Step(2);
    EXPECT_FALSE(UITutorialBase::instance) << "once is enough";
    EXPECT_TRUE(Sees("늑대 토벌"));
}

}  // namespace
}  // namespace halcyra::test
