// The quest window's missions and hunting quests, played in the field against the sandbox.
#include "data/records/player_data.h"
#include "modes/achievements/client_achievement_manager.h"
#include "sandbox/features/achievements.h"
#include "scenarios/field_scenario.h"
#include "ui/screens/progress/ui_quest_hunt.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/screens/progress/ui_quest_top.h"

namespace halcyra::test {
namespace {

constexpr int kSlime = 101;
constexpr int kWolf = 104;
constexpr int kHuntingQuest = 301;
constexpr int kWolfStep = 2;

class QuestWindowScenario : public FieldScenario {
protected:
    void Enter() {
        StandInMeadow({.level = 10});
        WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
        Server().luck = sandbox::Luck::Always;
    }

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
    EXPECT_TRUE(Sees("진행도 0 / 3"));
    Tap("추가 보상");
    EXPECT_TRUE(Sees("추가 보상을 받을 수 없습니다.")) << "nothing claimed yet";

    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("모두 받기");
    WaitFor("진행도 3 / 3");
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), gold + 3000);
    EXPECT_FALSE(Sees("보상 받기"));

    const uint64_t gems = LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE);
    Tap("추가 보상");
    WaitUntil([] { return LocalPlayer()->achievement_reward_daily_all_receive == 1; }, "the bonus");
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE) > gems; }, "the bonus's gems");
    Tap("추가 보상");
    WaitFor("추가 보상을 받을 수 없습니다.");  // once a day, behind the toasts of the claims

    Tap("주간 임무");
    EXPECT_TRUE(Sees("이번 주의 사냥"));
    EXPECT_TRUE(Sees("3 / 50"));
}

TEST_F(QuestWindowScenario, AHuntingRowWalksToItsTargetAndItsRewardIsClaimedThere) {
    Enter();
    ASSERT_TRUE(Record(kHuntingQuest));
    EXPECT_EQ(Record(kHuntingQuest)->step, kWolfStep) << "the only step near level 10";
    OpenQuestWindow();
    Tap("사냥 임무");
    EXPECT_TRUE(Sees("늑대 토벌"));
    EXPECT_TRUE(Sees("0 / 3"));
    const Vec3 start = LocalObject()->Position();
    Tap("이동");
    WaitUntil([] { return !UIQuestTop::instance; }, "the window to close");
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

}  // namespace
}  // namespace halcyra::test
