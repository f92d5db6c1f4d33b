// Runes raised on the rune screen for gold and rune stones, kept by the server across sign-ins.
#include "sandbox/features/runes.h"

#include <algorithm>

#include "data/records/character_status.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/util/battle_points.h"
#include "engine/render/particle_emitter.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kEarthRune = 1;
constexpr int kRuneStone = 13091;
// Behind the starting gear.
constexpr int kFreeSlot = 60;
constexpr int kRuneGuide = 15;

class RuneScenario : public GameTest {
protected:
    // Unless the hero is new to the screen, its tutorial is behind him.
    void Enter(bool knowsRunes = true, int earthLevel = 0) {
        EnterWorld({.level = 20, .prepare = [knowsRunes, earthLevel](sandbox::Character& hero) {
                        hero.items.push_back({.uid = 9301, .index = kRuneStone, .count = 3, .slot = kFreeSlot});
                        hero.items.push_back({.uid = 9302, .index = kRuneStone, .count = 4, .slot = kFreeSlot + 1});
                        if (knowsRunes) sandbox::GiveGuide(hero, kRuneGuide, sandbox::kGuideRewarded);
                        if (earthLevel > 0) sandbox::GiveRune(hero, kEarthRune, earthLevel);
                    }});
    }

    static int TutorialStep() { return UITutorialBase::instance ? UITutorialBase::instance->currStep : -1; }

    // Opens the rune screen for the first time and says yes to its tutorial.
    void StartTutorial() {
        OpenRunes();
        WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the rune tutorial", 10);
        Tap("확인");
        Step(2);
    }

    // A tap on the title bar, where nothing of the tutorial or of the rune screen lies.
    void TapAside() {
        TapAt({620, 40});
        Step(2);
    }

    void TakeReward() {
        WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the reward", 10);
        Tap("OK_Btn");
        WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
    }

    void OpenRunes() {
        Tap("Btn_Menu");
        Tap("Btn_rune");
        WaitUntil([] { return static_cast<bool>(UIRune::instance); }, "the rune screen");
        Step(2);
    }

    // The raise plays its show, which ends in the result.
    void Raise() {
        Tap("강화");
        Tap("확인");
        WaitUntil([] { return Showing(); }, "the raise's show");
        EXPECT_FALSE(UIRune::instance->enchantResult_Popup->ActiveSelf());
        WaitUntil([] { return UIRune::instance->enchantResult_Popup->ActiveSelf(); }, "the result");
        EXPECT_FALSE(Showing());
        Step(2);
    }

    static bool Showing() {
        const Ref<UIDirectionRuneEnchant> show = UIDirectionPageBase::Of<UIDirectionRuneEnchant>();
        return show && show->GetNode().ActiveSelf();
    }

    int Stones() { return sandbox::Inventory::Count(ServerPlayer().character, kRuneStone); }
};

TEST_F(RuneScenario, ARuneIsRaisedForGoldAndStonesOnceFailingAndKeepsItsLevelAndItsStats) {
    Enter();
    OpenRunes();
    EXPECT_TRUE(Sees("대지의 룬"));
    EXPECT_TRUE(Sees("LV : 1")) << "a rune never raised shows its first level";
    EXPECT_TRUE(Sees("룬석\n7"));

    Server().luck = sandbox::Luck::Never;
    Raise();
    EXPECT_TRUE(Sees("강화 실패"));
    EXPECT_EQ(Stones(), 5) << "a failure costs the stones too";
    EXPECT_EQ(sandbox::RuneLevel(ServerPlayer().character, kEarthRune), 0);
    Tap("ResultOK");

    Server().luck = sandbox::Luck::Always;
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    const int defence = MyCharacter::Status()->physical_ac();
    const uint64_t power = CommonUtil::GetPlayerBattlePoint();
    Raise();
    EXPECT_TRUE(Sees("강화 성공"));
    WaitUntil([] { return !LocalPlayer()->RuneDataList.empty(); }, "the raised rune");
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->level, 1);
    EXPECT_EQ(Stones(), 3);
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold - 1000; }, "the gold");
    Tap("ResultOK");
    EXPECT_TRUE(Sees("가이아의 룬\n LV : 1 / 10"));
    // The level's row gives its stats: the earth rune's first level 5 % more defence.
    WaitUntil([] { return MyCharacter::Status()->physical_ac_per() == 500; }, "the rune's defence");
    EXPECT_NEAR(MyCharacter::Status()->physical_ac(), defence * 105 / 100, 1);
    EXPECT_EQ(MyCharacter::Status()->magic_ac_per(), 500);
    EXPECT_GT(CommonUtil::GetPlayerBattlePoint(), power);

    // The next level asks for four stones, of which three are left.
    Tap("강화");
    EXPECT_TRUE(Sees("룬석이 부족합니다."));

    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntilInWorld(*this);
    WaitUntil([] { return !LocalPlayer()->RuneDataList.empty(); }, "the runes at the sign-in");
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->index(), kEarthRune);
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->level, 1);
    WaitUntil([] { return MyCharacter::Status()->physical_ac_per() == 500; }, "the rune's defence at the sign-in");
}

// A raise that spends a whole stack takes it from the bag; the stones held on the screen follow, after a failure too.
TEST_F(RuneScenario, TheStonesHeldFollowARaiseThatSpendsAWholeStack) {
    EnterWorld({.level = 20, .prepare = [](sandbox::Character& hero) {
                    hero.items.push_back({.uid = 9301, .index = kRuneStone, .count = 2, .slot = kFreeSlot});
                    sandbox::GiveGuide(hero, kRuneGuide, sandbox::kGuideRewarded);
                }});
    OpenRunes();
    EXPECT_TRUE(Sees("룬석\n2"));
    Server().luck = sandbox::Luck::Never;
    Raise();
    EXPECT_TRUE(Sees("강화 실패"));
    EXPECT_EQ(Stones(), 0);
    Tap("ResultOK");
    EXPECT_TRUE(Sees("룬석\n0"));
    Tap("강화");
    EXPECT_TRUE(Sees("룬석이 부족합니다."));
    EXPECT_FALSE(UIRune::instance->enchantCheck_Popup->ActiveSelf());
}

// A type's bonus comes with the raise that brings the summed level of its runes to the bonus's level: the earth
// rune's third level brings its type to 3, whose bonus is 3 % more HP, on top of the level's own defence.
TEST_F(RuneScenario, ATypesBonusComesWhenItsRunesReachItsSummedLevel) {
    Enter(true, 2);
    OpenRunes();
    WaitUntil([] { return MyCharacter::Status()->physical_ac_per() == 1000; }, "the second level's defence");
    const int hp = MyCharacter::Status()->max_hp();
    const uint64_t power = CommonUtil::GetPlayerBattlePoint();

    Server().luck = sandbox::Luck::Always;
    Raise();
    EXPECT_TRUE(Sees("강화 성공"));
    Tap("ResultOK");
    WaitUntil([] { return MyCharacter::Status()->physical_ac_per() == 1500; }, "the third level's defence");
    EXPECT_NEAR(MyCharacter::Status()->max_hp(), hp * 103 / 100, 1);
    EXPECT_GT(CommonUtil::GetPlayerBattlePoint(), power);
}

TEST_F(RuneScenario, TheRuneTutorialWaitsForTheChoiceOfARuneAndEndsWithItsReward) {
    Enter(false);
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    StartTutorial();
    EXPECT_EQ(TutorialStep(), 0);
    TapAside();
    ASSERT_EQ(TutorialStep(), 1);
    {
        // The step that tells of the four types frames the whole row of their tabs.
        const Rect frame = UITutorialBase::instance->tutorialObjs[1].obj->Get<Widget>()->WorldRect();
        for (const Ref<UITabBase>& tab : UIRune::instance->tabs) {
            const Rect shown = tab->GetNode().Get<Widget>()->WorldRect();
            EXPECT_EQ(frame.Intersection(shown), shown) << "tab " << tab->GetNode().Name();
        }
    }
    TapAside();
    EXPECT_EQ(TutorialStep(), 2);
    TapAside();
    EXPECT_EQ(TutorialStep(), 2) << "the step waits for a rune";
    Tap("Rune2");
    Step(2);
    EXPECT_EQ(TutorialStep(), 3);
    EXPECT_TRUE(UIRune::instance->iconList.at(1)->selectObj->ActiveSelf()) << "the player's choice is shown";
    TapAside();
    TapAside();
    TapAside();
    TakeReward();
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_EQ(sandbox::GuideState(ServerPlayer().character, kRuneGuide), sandbox::kGuideRewarded);
    EXPECT_TRUE(UIRune::instance) << "the player goes on where the tutorial left him";
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold + 5000; }, "the guide's 5,000 gold");
}

// The step that waits for a rune lets every tap through, so the raise's check can be opened under the guide: the
// guide's page stands aside while the check is open, which keeps the taps, and comes back as it was when it closes.
TEST_F(RuneScenario, TheGuideStandsAsideWhileTheRuneScreenShowsItsCheck) {
    Enter(false);
    StartTutorial();
    TapAside();
    TapAside();
    ASSERT_EQ(TutorialStep(), 2);
    const Ref<UITutorialBase> tutorial = UITutorialBase::instance;
    const std::string words = tutorial->textBox->textLabel->Text();
    const Ref<ParticleEmitter> ring = tutorial->effectList.at(1);
    ASSERT_TRUE(Sees(words));
    ASSERT_TRUE(ring->GetNode().Active());
    Tap("강화");
    Step(2);
    ASSERT_TRUE(UIRune::instance->enchantCheck_Popup->Active());
    EXPECT_FALSE(Sees(words)) << "the guide's words over the check";
    EXPECT_FALSE(ring->GetNode().Active()) << "the step's highlight over the check";
    EXPECT_TRUE(CanReach("취소")) << "the check takes the taps";
    Tap("취소");
    Step(2);
    EXPECT_FALSE(UIRune::instance->enchantCheck_Popup->Active());
    EXPECT_EQ(TutorialStep(), 2);
    EXPECT_TRUE(Sees(words)) << "the step once the check has closed";
    EXPECT_TRUE(ring->GetNode().Active()) << "the highlight once the check has closed";
    Tap("Rune2");
    Step(2);
    EXPECT_EQ(TutorialStep(), 3);
}

TEST_F(RuneScenario, LeavingTheRuneScreenWhileTheTutorialWaitsForARuneEndsIt) {
    Enter(false);
    StartTutorial();
    TapAside();
    TapAside();
    ASSERT_EQ(TutorialStep(), 2);
    Tap("Btn_Close");
    Step(2);
    TakeReward();
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_FALSE(UIRune::instance);
}

}  // namespace
}  // namespace halcyra::test
