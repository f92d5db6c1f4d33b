// Achievements and missions counted in the field, kept by the server, and begun afresh with a new day.
#include "sandbox/features/achievements.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_achieve_garde_up_result.h"
#include "ui/screens/progress/ui_achievement.h"
#include "ui/screens/progress/ui_christmas_event.h"
#include "ui/screens/progress/ui_christmas_event_list_item.h"
#include "ui/screens/progress/ui_connect_reward.h"

namespace halcyra::test {
namespace {

// The value 101 also serves as kDailySlimes below, but the two never mix: this one is a monster
// index given to Spawn, the others are achievement indexes given to Record, Kept and ReportsOf.
constexpr int kSlime = 101;
constexpr int kSlimeHunter = 2;
constexpr int kDailySlimes = 101;
constexpr int kDailyHunt = 102;
constexpr int kHuntingQuest = 301;

// Compares three views of one achievement: the client's record, the state the server keeps, and
// the reports that travelled between them. WatchReports has to run before the reports a test wants
// to see, since nothing earlier is recorded.
class AchievementScenario : public FieldScenario {
protected:
    // Fights through the real controls: a tap picks the slime as the target, then the attack
    // button is held until it is dead. The reference taken at the spawn stays valid for the isDead
    // check while the fight goes on.
    void KillSlimeAhead() {
        const Shared<ObjectData> slime = SpawnAhead(kSlime, 2.5F);
        TapCharacter(*slime);
        Step(2);
        // Finger 0 stays down across the wait, so the attack is held rather than tapped; the
        // matching Ended below must use the same finger, or the next kill would start with the
        // button still pressed.
        MoveFinger(0, TouchPhase::Began, PlaceOf("Buttons/Attack"));
        WaitUntil([&] { return slime->isDead(); }, "the slime to fall", 30);
        MoveFinger(0, TouchPhase::Ended, PlaceOf("Buttons/Attack"));
        Wait(1);
    }

    // The client's copy, which may be null until the client has a record of that index, so waits
    // test the pointer before they read it.
    static Shared<AchievementData> Record(int index) { return ClientAchievementManager::instance->Find(index); }
    // The server's copy, empty when the character has no state for that index. That differs from a
    // state with value 0, and the new-day check relies on it.
    std::optional<sandbox::AchievementState> Kept(int index) {
        return sandbox::AchievementOf(ServerPlayer().character, index);
    }

    // What the tracker reports of one achievement, in the order the server hears it.
    struct Report {
        int code;
        int step;
        int value;
        // Lets whole lists of reports be compared with EXPECT_EQ, so order, number and fields are
        // all checked at once.
        bool operator==(const Report&) const = default;
    };

    // Puts a recorder in front of each of the four achievement handlers and then passes the
    // request on, so the server behaves as it would without it.
    void WatchReports() {
        for (const int code : {AP_UPDATE_VALUE, AP_UPDATE_STEP, AP_COMPLETE, AP_REWARD}) {
            // The present handler must be fetched before Route replaces it; the lambda holds its
            // own copy and calls that, not itself.
            const sandbox::GameServer::Handler original = Server().RouteOf(C2G_ACHIEVEMENT, code);
            Server().Route(C2G_ACHIEVEMENT, code,
                           [this, code, original](sandbox::Player& player, PacketReader& request) {
                               // Reading moves a reader forward, so the fields are read from a
                               // copy and the original handler still starts at the first field.
                               PacketReader fields = request;
                               const int index = fields.ReadInt32();
                               fields.ReadByte();  // the main type
                               const int step = fields.ReadInt32();
                               reports_[index].push_back({code, step, fields.ReadInt32()});
                               original(player, request);
                           });
        }
    }

    // An index that was never reported gives an empty list, because the map's operator[] adds one;
    // this is also why the method is not const.
    std::vector<Report> ReportsOf(int index) { return reports_[index]; }

    // Forces a fresh sign-in by dropping the connection. The servers must be up again before the
    // button is tapped, and the list must be loaded before a test reads Record.
    void SignInAgain() {
        Servers().GoDown();
        WaitFor("재접속");
        Servers().ComeBack();
        Tap("재접속");
        WaitUntilInWorld(*this);
        WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
    }

private:
    // Keyed by achievement index and never cleared, so reports from before and after a new sign-in
    // add up in one list.
    std::map<int, std::vector<Report>> reports_;
};

TEST_F(AchievementScenario, KillsCompleteAnAchievementToClaimForAGradeAndTheDailyMissionsWhichANewDayBeginsAfresh) {
    // Watching begins in prepare so that the hunting quest's first reports, sent without any
    // action by the test, are caught too.
    StandInMeadow({.level = 10, .prepare = [this](sandbox::Character&) { WatchReports(); }});
    WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
    ASSERT_TRUE(Kept(kHuntingQuest)) << "the hunting quest is given its step at once";
    // Stops the test here if there are fewer than two reports, as the next lines index the first
    // two.
    ASSERT_GE(ReportsOf(kHuntingQuest).size(), 2u);
    EXPECT_EQ(ReportsOf(kHuntingQuest)[0], (Report{AP_UPDATE_VALUE, 1, 1})) << "its value goes before its step";
    EXPECT_EQ(ReportsOf(kHuntingQuest)[1].code, AP_UPDATE_STEP);
    EXPECT_EQ(Kept(kHuntingQuest)->value, 1);

    Server().luck = sandbox::Luck::Always;
    for (int kill = 0; kill < 3; ++kill) KillSlimeAhead();

    WaitUntil([] { return Record(kSlimeHunter) && Record(kSlimeHunter)->isComplete; }, "the achievement");
    WaitUntil([] { return Record(kDailyHunt) && Record(kDailyHunt)->isComplete; }, "the daily missions");
    EXPECT_TRUE(Record(kDailySlimes)->isComplete);
    EXPECT_EQ(Kept(kSlimeHunter)->value, 3);
    EXPECT_TRUE(Kept(kDailySlimes)->isComplete);
    EXPECT_TRUE(UIGame::instance->UiMenuNewList.Get(UI_TYPE::ACHIEVEMENT));
    EXPECT_TRUE(UIGame::instance->UiMenuNewList.Get(UI_TYPE::QUEST));
    // The quest began at value 1, so three kills make 4. Once it has moved to another step the
    // value is not checked.
    if (Kept(kHuntingQuest)->step == 1) EXPECT_EQ(Kept(kHuntingQuest)->value, 4);

    // Claimed on the achievement screen: the reward, the next step and the new grade.
    Tap("Btn_Menu");
    Tap("Btn_achievement");
    WaitUntil([] { return static_cast<bool>(UIAchievement::instance); }, "the achievement screen");
    Step(2);
    EXPECT_TRUE(Sees("Lv.1 0 / 200(0%)"));
    Tap("전투");
    EXPECT_TRUE(Sees("슬라임 퇴치 1"));
    EXPECT_TRUE(Sees("3 / 3"));
    const uint64_t gems = LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE);
    Tap("보상 받기");
    WaitFor("슬라임 퇴치 2");
    // The screen starts the new step at 0, while the step report checked below still carries the
    // value 3.
    EXPECT_TRUE(Sees("0 / 10"));
    EXPECT_EQ(Kept(kSlimeHunter)->step, 2);
    WaitFor("2 등급이 되었습니다.");
    // Each kill's count while it runs ahead, then the completion once the server has the goal, the claim, the next
    // step.
    EXPECT_EQ(ReportsOf(kSlimeHunter), (std::vector<Report>{{AP_UPDATE_VALUE, 1, 1},
                                                            {AP_UPDATE_VALUE, 1, 2},
                                                            {AP_UPDATE_VALUE, 1, 3},
                                                            {AP_COMPLETE, 1, 3},
                                                            {AP_REWARD, 1, 3},
                                                            {AP_UPDATE_STEP, 2, 3}}));
    EXPECT_GT(LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE), gems);
    Wait(UIAchieveGardeUPResult::kCloseDelaySeconds + 0.1);
    Tap("화면을 누르면 닫힙니다.");
    Step(2);
    EXPECT_FALSE(Sees("2 등급이 되었습니다."));
    Tap("등급");
    EXPECT_TRUE(Sees("Lv.2 0 / 300(0%)"));
    Tap("Btn_Back");

    // The server keeps them, and the client learns them again at the next sign-in.
    SignInAgain();
    ASSERT_TRUE(Record(kSlimeHunter));
    EXPECT_EQ(Record(kSlimeHunter)->step, 2);
    EXPECT_FALSE(Record(kSlimeHunter)->isComplete);
    EXPECT_TRUE(Record(kDailySlimes)->isComplete);

    // A new day: the day's missions start again, the achievement keeps its step.
    Server().SetNow(Server().Now().AddDays(1));
    // The server's clock has already moved, so the list loaded by this sign-in belongs to the new
    // day.
    SignInAgain();
    EXPECT_FALSE(Kept(kDailySlimes));
    // Either outcome will do: no record on the client, or one that is not complete.
    EXPECT_FALSE(Record(kDailySlimes) && Record(kDailySlimes)->isComplete);
    EXPECT_EQ(Record(kSlimeHunter)->step, 2);
}

// A state kind: the count is the sum of the active skills' levels, which each level-up reports and the next sign-in
// reads afresh.
TEST_F(AchievementScenario, SkillLevelUpsRaiseTheActiveSkillsLevelSum) {
    constexpr int kSteadyTraining = 4;
    constexpr int kJudgement = 111;
    StandInMeadow({.level = 20, .prepare = [](sandbox::Character& character) { character.skillPoints = 10; }});
    WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
    Server().Get<sandbox::Inventory>().Give(ServerPlayer(), sandbox::kGold, 100000);
    // Waits until the server has each level before the next is asked for, so the requests cannot
    // overtake one another.
    const auto raise = [&](int level) {
        Network_Send::instance->C2G_SKILL_LEARN(kJudgement, level);
        WaitUntil([&] { return ServerPlayer().character.SkillLevel(kJudgement) == level; }, "the level-up");
    };
    for (int level = 2; level <= 4; ++level) raise(level);
    WaitUntil([this] { return Kept(kSteadyTraining).has_value() && Kept(kSteadyTraining)->value == 8; }, "the count");
    EXPECT_EQ(Record(kSteadyTraining)->Value, 8) << "five skills at Lv.1, one raised three times";
    EXPECT_FALSE(Record(kSteadyTraining)->isComplete);

    // Two more levels take the sum from 8 to 10, exactly the goal.
    raise(5);
    raise(6);
    WaitUntil([] { return Record(kSteadyTraining)->isComplete; }, "the goal of 10");
    EXPECT_EQ(Kept(kSteadyTraining)->value, 10);
}

// The client never reports the event missions: the server counts the kills and the crafts that it sees, and the
// Christmas page shows the counts and claims the rewards.
TEST_F(AchievementScenario, TheServerCountsTheEventMissionsThatTheClientNeverReports) {
    constexpr int kSnowball = 901;  // ten kills of any monster
    constexpr int kSnowman = 902;   // one craft
    constexpr int kPotionRecipe = 1;
    constexpr int kPotionExchange = 4;
    constexpr int kSmallPotion = 15001;
    constexpr int kMediumPotion = 15002;
    StandInMeadow({.level = 10, .prepare = [this](sandbox::Character&) { WatchReports(); }});
    WaitUntil([] { return ClientAchievementManager::instance->loadComplete; }, "the achievement list");
    sandbox::Player& hero = ServerPlayer();
    // Kills directly on the server, with no target or attack from the client, so the count can
    // only come from the server's side.
    const auto killSlime = [&] {
        sandbox::Npc& slime = Server().world.Spawn(kSlime, hero.zone, hero.position + Vec3(2, 0, 0));
        Server().Get<sandbox::Combat>().Kill(slime, &hero);
    };
    for (int kill = 0; kill < 9; ++kill) killSlime();
    WaitUntil([] { return Record(kSnowball) && Record(kSnowball)->Value == 9; }, "nine kills");
    EXPECT_FALSE(Record(kSnowball)->isComplete);
    // Kills ten and eleven: one reaches the goal, the other shows that the count stays at 10.
    killSlime();
    killSlime();
    WaitUntil([] { return Record(kSnowball)->isComplete; }, "the tenth kill");
    EXPECT_EQ(Kept(kSnowball)->value, 10) << "the goal caps the count";

    // Sends the craft request with one stack of small potions and waits for one more medium potion
    // on the server. The count is set on a clone, so the client's own item keeps its number.
    const auto craft = [&](int recipe, int potions) {
        const int made = sandbox::Inventory::Count(hero.character, kMediumPotion);
        ItemList stacks;
        for (const auto& [uid, item] : LocalPlayer()->itemList) {
            if (item->index() == kSmallPotion && stacks.empty()) stacks.push_back(item->CreateCloneData());
        }
        // A failed ASSERT leaves only this lambda, not the test, but it does keep front() from
        // being called on an empty list.
        ASSERT_FALSE(stacks.empty());
        stacks.front()->itemCount = potions;
        Network_Send::instance->C2G_Item_Craft_Create(recipe, 1, 0, stacks);
        WaitUntil([&] { return sandbox::Inventory::Count(hero.character, kMediumPotion) == made + 1; }, "the potion");
    };
    // The exchange goes first, while the craft mission has no state yet; after a real craft its
    // effect could not be told apart.
    craft(kPotionExchange, 1);
    Step(2);
    EXPECT_FALSE(Kept(kSnowman)) << "an exchange of the exchange event is no craft";
    craft(kPotionRecipe, 3);
    WaitUntil([] { return Record(kSnowman) && Record(kSnowman)->isComplete; }, "the craft");
    // Checked before the claim below, because AP_REWARD is among the watched codes.
    EXPECT_TRUE(ReportsOf(kSnowball).empty());
    EXPECT_TRUE(ReportsOf(kSnowman).empty());

    Tap("Btn_Reward");
    WaitUntil([] { return static_cast<bool>(UIConnectReward::instance); }, "the reward centre");
    Tap("크리스마스 이벤트");
    Step(2);
    EXPECT_TRUE(Sees("몬스터 10마리 처치(10 / 10)"));
    EXPECT_TRUE(Sees("아이템을 1번 제작(1 / 1)"));
    const Ref<UIChristmas_Event> page = UIChristmas_Event::instance;
    ASSERT_TRUE(page);
    // The list holds the last mission first, and the snowball fight is the first.
    const Ref<UIChristmas_Event_ListItem> snowball = page->event_list.back();
    // Makes sure the row is the expected mission before its button is tapped, so a changed order
    // fails here instead of claiming another reward.
    ASSERT_EQ(snowball->userAchieveData->index(), kSnowball);
    // The button is looked up inside this row, so that the tap cannot land on another mission's.
    Tap(snowball->GetNode().FindInTree("Claim").Get());
    WaitUntil([&] { return Kept(kSnowball)->isReward; }, "the snowball fight's reward");
}

}  // namespace
}  // namespace halcyra::test
