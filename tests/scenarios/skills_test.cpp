// The skill screen, played by taps: learning, raising and resetting skills, and the pad's slots.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/camera/camera_controller.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/tutorials/ui_passive_skill_tutorial.h"
#include "ui/screens/progress/tutorials/ui_skill_tutorial.h"
#include "ui/screens/progress/ui_skill.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kLastSlot = 7;

class SkillScenario : public GameTest {
protected:
    void SetUp() override {
        // In the meadow, where skills may be cast.
        EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) {
                        hero.skillPoints = 20;
                        hero.map = 3;
                        hero.position = {110, 0, 98};
                    }});
    }

    void OpenSkills() {
        Tap("Btn_Menu");
        Tap("스킬");
        WaitUntil([] { return static_cast<bool>(UISkill::instance); }, "the skill screen");
        Step(2);
    }

    int ActiveLevel(int skill) {
        const auto* known = LocalPlayer()->ActiveSkillList.Find(skill);
        return known ? (*known)->level : 0;
    }

    // The figure beside "돌려받는 스킬 포인트" in the reset box.
    std::string RefundShown() {
        const Ref<Node> caption = Find("돌려받는 스킬 포인트");
        if (!caption) return "no reset box";
        const auto figures = caption->Parent()->GetAllInTree<Label>();
        return figures.size() == 2 ? figures[1]->Text() : "no figure";
    }

    int Owned(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }
};

TEST_F(SkillScenario, ASkillIsRaisedResetAndAPassiveOneLearned) {
    OpenSkills();
    const int skill = UISkill::instance->selectSkillIndex();
    ASSERT_NE(skill, 0) << "the first active skill is chosen";
    ASSERT_EQ(ActiveLevel(skill), 1);

    Tap("LevelUp");
    WaitUntil([&] { return ActiveLevel(skill) == 2; }, "the new level");
    Step(2);
    EXPECT_TRUE(Sees("Lv. 2"));

    // News of another skill must not put that skill under the button, which acts on the chosen one.
    const auto other = std::ranges::find_if(GetTable<XML_Skill_Table>()->skill, [&](const auto& row) {
        return row.index != skill && row.class_type == LocalPlayer()->charType.byClass;
    });
    ASSERT_NE(other, GetTable<XML_Skill_Table>()->skill.end());
    CommonUtil::SendMSGObject(Messages::OnRecvSkillInfo, other->index);
    Step();
    EXPECT_EQ(Find("SkillName")->Get<Label>()->Text(), GetTable<XML_Skill_Table>()->Find(skill)->name_string);
    EXPECT_EQ(UISkill::instance->selectSkillIndex(), skill);
    Tap("LevelUp");
    WaitUntil([&] { return ActiveLevel(skill) == 3; }, "the third level");

    const int diamonds = Owned(sandbox::kRedDiamond);
    const int points = ServerPlayer().character.skillPoints;
    Tap("Reset");
    EXPECT_TRUE(Sees("을 초기화 하시겠습니까?"));
    EXPECT_EQ(RefundShown(), "2") << "the first level stays, so two levels come back";
    Tap("Confirm");
    WaitUntil([&] { return ActiveLevel(skill) == 1; }, "the reset");
    EXPECT_LT(Owned(sandbox::kRedDiamond), diamonds);
    EXPECT_EQ(ServerPlayer().character.skillPoints, points + 2) << "what the box promised";

    Tap("Reset");
    Step(2);
    EXPECT_FALSE(Sees("을 초기화 하시겠습니까?")) << "a skill at its first level has nothing to reset";

    Tap("패시브");
    Step(2);
    const int passive = UISkill::instance->selectSkillIndex();
    ASSERT_NE(passive, skill);
    Tap("LevelUp");
    WaitUntil([&] { return LocalPlayer()->PassiveSkillList.Find(passive) != nullptr; }, "the passive skill");
}

// The LEVEL UP stamp speaks of the raised skill: it stays while the panel shows that skill's news, and goes when the
// panel shows another skill, by its row or by the other tab.
TEST_F(SkillScenario, TheLevelUpStampGoesWithTheRaisedSkill) {
    OpenSkills();
    const auto stamp = [] { return UISkill::instance->GetNode().FindInTree("LevelUpEffect")->Active(); };
    const int skill = UISkill::instance->selectSkillIndex();
    // A row is tapped on its icon, clear of its check box and its button.
    const auto tapRow = [this](int index) {
        const Rect row = UISkill::instance->GetNode().FindInTree(std::to_string(index))->Get<Widget>()->WorldRect();
        TapAt({row.min.x + 40, row.Center().y});
    };
    const auto other = std::ranges::find_if(GetTable<XML_Skill_Table>()->skill, [&](const XML_Skill& row) {
        return row.index != skill && row._default == XML_Skill::kActive &&
               row.class_type == LocalPlayer()->charType.byClass;
    });
    ASSERT_NE(other, GetTable<XML_Skill_Table>()->skill.end());

    Tap("LevelUp");
    EXPECT_TRUE(stamp());
    WaitUntil([&] { return ActiveLevel(skill) == 2; }, "the new level");
    Step(2);
    EXPECT_TRUE(stamp()) << "the answer shows the same skill";
    tapRow(skill);
    EXPECT_TRUE(stamp()) << "its own row again";
    tapRow(other->index);
    ASSERT_EQ(UISkill::instance->selectSkillIndex(), other->index);
    EXPECT_FALSE(stamp()) << "another skill's row";

    tapRow(skill);
    Tap("LevelUp");
    ASSERT_TRUE(stamp());
    Tap("패시브");
    Step(2);
    EXPECT_FALSE(stamp()) << "the passive tab";
}

TEST_F(SkillScenario, ASkillPutInASlotIsCastFromThePadAndKeptAfterANewLogin) {
    OpenSkills();
    const int skill = UISkill::instance->selectSkillIndex();
    ASSERT_TRUE(LocalPlayer()->isEquipSkill(skill)) << "a granted skill takes a free slot";

    const std::string equip = Format("{0}/Equip", skill);
    Tap(equip);
    WaitUntil([&] { return !LocalPlayer()->isEquipSkill(skill); }, "the release");
    Step(20);
    Tap(equip);
    EXPECT_TRUE(UISkill::instance->EquipMarker()->Active()) << "the slots are ringed while one is chosen";
    Tap(Format("Slot{0}", kLastSlot));
    WaitUntil([&] { return LocalPlayer()->UseSkillList[kLastSlot] == skill; }, "the slot");
    EXPECT_EQ(std::ranges::count(LocalPlayer()->UseSkillList, skill), 1);
    EXPECT_FALSE(UISkill::instance->EquipMarker()->Active());

    Tap("Btn_Close");
    Step(2);
    const Ref<UISkillSlot> slot = UIGamePad::instance->skillSlot[kLastSlot];
    EXPECT_EQ(slot->skillIndex(), skill);
    const int mana = ServerPlayer().mp;
    Tap(Format("Buttons/0{0}", kLastSlot + 1));
    WaitUntil([&] { return ServerPlayer().mp < mana; }, "the cast", 3);
    EXPECT_GT(slot->coolTimeSpr->FillAmount(), 0);

    HalcyraManager::instance->SendReStart();
    WaitFor("게임 시작");
    Tap("게임 시작");
    WaitUntilInWorld(*this);
    Step(3);
    EXPECT_EQ(LocalPlayer()->UseSkillList[kLastSlot], skill);
    EXPECT_EQ(UIGamePad::instance->skillSlot[kLastSlot]->skillIndex(), skill);
}

// The skill guide comes at level 3 and has the player raise the skill that the screen chooses first, the first active
// skill of the class in the table: each class's can be raised there, so the guide's own press does not fail.
TEST_F(SkillScenario, EachClassFirstSkillCanBeRaisedWhereTheGuideComes) {
    constexpr int kGuideLevel = 3;
    std::vector<int> seen;
    for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
        if (skill._default != XML_Skill::kActive || std::ranges::find(seen, skill.class_type) != seen.end()) continue;
        seen.push_back(skill.class_type);
        ASSERT_GE(skill.Levels().size(), 2u) << skill.name_string;
        EXPECT_LE(skill.Levels()[1].cond_player_level_for_learn, kGuideLevel) << skill.name_string;
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The skill guides, accepted before, open their tutorials in the field at the sign-in.
class SkillTutorialScenario : public GameTest {
protected:
    void Enter(int guide) {
        AskWhetherToFollow(guide);
        Tap("확인");
        Step(2);
    }

    // Until the tutorial's question whether to follow it.
    void AskWhetherToFollow(int guide) {
        guide_ = guide;
        EnterWorld({.level = 30, .prepare = [guide](sandbox::Character& hero) {
                        hero.skillPoints = 20;
                        sandbox::GiveGuide(hero, guide, sandbox::kGuideUnderWay);
                    }});
        WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the tutorial", 10);
    }

    // A new level comes while the question is up, and its show plays under it; the answer given over the show leaves
    // the tutorial's words, its step and its marks out until the show has ended.
    void AnswerDuringALevelUpShow(std::string_view answer) {
        AskWhetherToFollow(1);
        Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), 31);
        WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the level-up show", 10);
        Tap(answer);
        const UITutorialBase& tutorial = *UITutorialBase::instance;
        std::vector<std::string> seen;
        WaitUntil(
            [&] {
                if (!UILevelupShow::IsOnOrDue()) return true;
                const bool stepShown = std::ranges::any_of(tutorial.tutorialObjs, [](const IngameTutorialObj& step) {
                    return step.obj && step.obj->Active();
                });
                const bool markShown = std::ranges::any_of(tutorial.effectList, [](const Ref<ParticleEmitter>& mark) {
                    return mark && mark->GetNode().Active();
                });
                if (tutorial.textBox->GetNode().Active()) seen.emplace_back("the speech box");
                if (stepShown) seen.emplace_back("a step");
                if (markShown) seen.emplace_back("a mark");
                return false;
            },
            "the show's end", 30);
        EXPECT_TRUE(seen.empty()) << seen.front() << " over the show";
        Step(2);
        ASSERT_TRUE(UITutorialBase::instance);
        EXPECT_TRUE(UITutorialBase::instance->textBox->GetNode().Active()) << "the words once the show has ended";
    }

    static int TutorialStep() { return UITutorialBase::instance ? UITutorialBase::instance->currStep : -1; }

    // The first label inside a step's object.
    static std::string Shown(std::string_view label) {
        return UITutorialBase::instance->GetNode().FindInTree(label)->GetInTree<Label>()->Text();
    }

    void Next(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            Tap("TouchCatcher");
            Step(2);
        }
    }

    // The popup says the reward is paid, and so it is: into the purse, which the client follows, and not by mail. It
    // comes after a level's show that is on or due.
    void TakeReward() {
        WaitUntil([this] { return CanReach("OK_Btn"); }, "the reward", 10);
        Tap("OK_Btn");
        WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close", 10);
        EXPECT_FALSE(UITutorialBase::instance);
        EXPECT_EQ(sandbox::GuideState(ServerPlayer().character, guide_), sandbox::kGuideRewarded);
        const auto serverGold = [this] {
            return static_cast<uint64_t>(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold));
        };
        WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == serverGold(); }, "the purse", 10);
        EXPECT_TRUE(LocalPlayer()->MailList.empty());
    }

    int guide_ = 0;

    // The step's copy of what the screen shows, the first label inside its object, lies inside the step's frame.
    static void ExpectCopyInFrame(std::string_view step) {
        const Ref<Node> frame = UITutorialBase::instance->GetNode().FindInTree(step);
        const Rect outline = frame->Get<Widget>()->WorldRect();
        const Rect copy = frame->GetInTree<Label>()->WorldRect();
        EXPECT_EQ(outline.Intersection(copy), copy) << step;
    }

    // The step's mark stands on the button that the step asks for.
    void ExpectMarkOn(std::string_view button) {
        const Ref<ParticleEmitter>& mark = UITutorialBase::instance->effectList[0];
        ASSERT_TRUE(mark && mark->GetNode().Active());
        EXPECT_TRUE(Find(button)->Get<Widget>()->WorldRect().Contains(Vec2(mark->GetNode().Position())))
            << "the mark beside " << button;
    }

    int ActiveLevel(int skill) {
        const auto* known = LocalPlayer()->ActiveSkillList.Find(skill);
        return known ? (*known)->level : 0;
    }
};

TEST_F(SkillTutorialScenario, TheSkillTutorialLeadsFromTheFieldToARaisedSkillInTheFirstSlot) {
    Enter(1);
    ASSERT_TRUE(UITutorialBase::instance->Get<UISkillTutorial>());
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_FALSE(UISkill::instance);
    EXPECT_FALSE(UITutorialBase::instance->textBox->touchIcon->ActiveSelf()) << "the step waits for its button";
    Next();
    EXPECT_EQ(TutorialStep(), 0) << "a tap aside does not open the skill screen";
    Tap("Btn_Menu");
    Step(2);
    ASSERT_TRUE(UISkill::instance);
    EXPECT_EQ(TutorialStep(), 1);
    Tap("심판의 일격");
    Step(2);
    Next();
    EXPECT_EQ(TutorialStep(), 3);
    EXPECT_EQ(Shown("SkillPoints"), "20") << "the screen's unspent points";
    ExpectCopyInFrame("SkillPoints");
    Next();
    EXPECT_EQ(Shown("SkillCost"), "1,000") << "the screen's gold cost";
    ExpectCopyInFrame("SkillCost");
    Next();
    EXPECT_EQ(TutorialStep(), 5);
    EXPECT_TRUE(Find("Raise")->Active()) << "the points, the cost and the button are shown";
    Next();

    const int skill = UISkill::instance->selectSkillIndex();
    ExpectMarkOn("PressLevelUp");
    Tap("PressLevelUp");
    WaitUntil([&] { return ActiveLevel(skill) == 2; }, "the raised skill");
    EXPECT_EQ(TutorialStep(), 7);
    Next();

    // The tutorial's own row shows the chosen skill, ready to be put into a slot; its button acts for the screen. The
    // skill stands in the first slot already: the press leaves it there and opens the choice, and the first slot, the
    // only one that takes a tap, takes it again. The bar keeps every skill it had. The copy shows the screen's row of
    // that skill, but its button says what the press does and the step asks for, 장착, where the screen's row of a
    // skill on the bar says 장착해제.
    const std::vector<int> bar(LocalPlayer()->UseSkillList.begin(), LocalPlayer()->UseSkillList.end());
    ASSERT_EQ(bar[0], skill);
    const Ref<UIActiveSkillItem> row = Find("TutorialSkill")->Get<UIActiveSkillItem>();
    EXPECT_EQ(row->skillIndex(), skill);
    EXPECT_EQ(Find("TutorialSkill/Equip")->GetInTree<Label>()->Text(), "장착");
    EXPECT_EQ(Find(std::to_string(skill) + "/Equip")->GetInTree<Label>()->Text(), "장착해제") << "the screen's row";
    ExpectMarkOn("TutorialSkill/Equip");
    Tap("TutorialSkill/Equip");
    Step(20);
    EXPECT_TRUE(LocalPlayer()->isEquipSkill(skill));
    EXPECT_EQ(TutorialStep(), 9);
    Next();
    // A ring lies round each slot button while the skill waits for one.
    const Ref<Node> marks = UISkill::instance->EquipMarker();
    ASSERT_TRUE(marks->Active());
    const auto& slots = UISkill::instance->SkillSlots();
    const auto rings = marks->Children();
    ASSERT_EQ(rings.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Rect button = slots[i]->GetNode().Get<Widget>()->WorldRect();
        const Rect ring = rings[i]->Get<Widget>()->WorldRect();
        EXPECT_EQ(ring.Center(), button.Center()) << "slot " << i;
        EXPECT_TRUE(rings[i]->Active());
    }
    Tap("SeeSlots");
    Step(2);
    EXPECT_EQ(TutorialStep(), 11);
    for (size_t i = 0; i < rings.size(); ++i) EXPECT_EQ(rings[i]->Active(), i == 0) << "only the open slot is ringed";
    Tap("Slot0");
    WaitUntil([] { return TutorialStep() == 12; }, "the end of the slot's direction");
    EXPECT_EQ(std::vector<int>(LocalPlayer()->UseSkillList.begin(), LocalPlayer()->UseSkillList.end()), bar);
    Next();
    EXPECT_FALSE(UISkill::instance && UISkill::instance->GetNode().Active()) << "the screens close";
    // The word about the skill buttons of the fight marks the first of them, which now holds the skill.
    ExpectMarkOn("Buttons/01");
    Next(2);
    TakeReward();
}

// A new level's show has the screen to itself, over the field or over the skill screen that the tutorial works on,
// which it leaves open: while the show is on or due the tutorial's page is not drawn, and a step that falls due
// meanwhile, such as the one the screen below calls for, begins once the show has ended. The step that was up comes
// back as it was.
class GuideAndLevelScenario : public SkillTutorialScenario {
protected:
    // A new level, and its show until it has ended: whether the guide's words were drawn meanwhile. `meanwhile` runs
    // once as the show comes, where it lies over the open screens.
    bool WordsSeenDuringTheShow(std::function<void()> meanwhile = {}) {
        stepsDuringTheShow.clear();
        Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), MyCharacter::Level() + 1);
        const std::string words = UITutorialBase::instance->textBox->textLabel->Text();
        bool showed = false;
        bool seen = false;
        WaitUntil(
            [&] {
                if (const Ref<UILevelupShow> show = UILevelupShow::instance; show && !showed) {
                    showed = true;
                    const Node& shown = show->GetNode();
                    for (const Node* screen : shown.Parent()->Children()) {
                        EXPECT_LE(screen->SiblingIndex(), shown.SiblingIndex()) << screen->Name() << " over the show";
                    }
                    if (meanwhile) meanwhile();
                }
                if (!UILevelupShow::IsOnOrDue()) return showed;
                seen = seen || Sees(words);
                if (UITutorialBase::instance) stepsDuringTheShow.insert(TutorialStep());
                return false;
            },
            "the end of the show", 20);
        Step(2);
        return seen;
    }

    // The steps that the guide stood at while the show was on or due.
    std::set<int> stepsDuringTheShow;

    bool SeesWords() const {
        const Ref<UITutorialBase> tutorial = UITutorialBase::instance;
        return tutorial && Sees(tutorial->textBox->textLabel->Text());
    }
};

TEST_F(GuideAndLevelScenario, ALevelThatComesWhileAStepShowsOnTheFieldHoldsItBackUntilTheShowHasEnded) {
    Enter(1);
    ASSERT_EQ(TutorialStep(), 0);
    ASSERT_TRUE(SeesWords());
    // The page that is not drawn still keeps the taps from the HUD below it; the ring round the menu button, whose
    // glow would lie over the show, waits with the rest.
    const Ref<ParticleEmitter> ring = UITutorialBase::instance->effectList[0];
    ASSERT_TRUE(ring->GetNode().Active());
    bool bagInReach = true;
    bool ringShown = true;
    EXPECT_FALSE(WordsSeenDuringTheShow([&] {
        bagInReach = CanReach("Btn_inventory");
        ringShown = ring->GetNode().Active();
    })) << "the guide's words over the show";
    EXPECT_FALSE(bagInReach) << "the HUD's bag button in reach during the show";
    EXPECT_FALSE(ringShown) << "the step's ring over the show";
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_TRUE(SeesWords()) << "the step once the show has ended";
    EXPECT_TRUE(ring->GetNode().Active()) << "the ring once the show has ended";
    Tap("Btn_Menu");
    Step(2);
    EXPECT_TRUE(UISkill::instance);
    EXPECT_EQ(TutorialStep(), 1);
}

TEST_F(GuideAndLevelScenario, AStepThatFallsDueDuringTheShowOnTheSkillScreenBeginsAtItsEnd) {
    Enter(1);
    Tap("Btn_Menu");
    Step(2);
    ASSERT_TRUE(UISkill::instance);
    ASSERT_EQ(TutorialStep(), 1);
    bool calledDuringTheShow = false;
    // The screen calls for the next step while the show plays.
    EXPECT_FALSE(WordsSeenDuringTheShow([&] {
        UITutorialBase::instance->NextCall();
        calledDuringTheShow = true;
    })) << "the guide's words over the show";
    ASSERT_TRUE(calledDuringTheShow);
    EXPECT_EQ(stepsDuringTheShow, std::set<int>{1}) << "the step that fell due began during the show";
    ASSERT_TRUE(UISkill::instance) << "the show leaves the screen open";
    EXPECT_EQ(TutorialStep(), 2) << "the step that fell due";
    EXPECT_TRUE(SeesWords());

    // A screen that goes all the same, as anything that closes the screens takes it, ends the tutorial, which would
    // otherwise frame what lies below.
    UIGameMenu::instance->Close_Window();
    Step(2);
    EXPECT_FALSE(UITutorialBase::instance);
    TakeReward();
}

// The copy of the points label reads what the screen reads, also when a new level brings a point after its step
// began.
TEST_F(GuideAndLevelScenario, ALevelThatComesAfterAStepBeganReachesItsCopyOfALabel) {
    Enter(1);
    Tap("Btn_Menu");
    Step(2);
    Tap("심판의 일격");
    Step(2);
    Next();
    ASSERT_EQ(TutorialStep(), 3);
    ASSERT_EQ(Shown("SkillPoints"), "20");
    EXPECT_FALSE(WordsSeenDuringTheShow()) << "the guide's words over the show";
    ASSERT_EQ(TutorialStep(), 3);
    const std::string points = UISkill::instance->SkillPointLabel()->Text();
    ASSERT_NE(points, "20") << "the new level's point";
    EXPECT_EQ(Shown("SkillPoints"), points) << "the copy of the points label";

    UIGameMenu::instance->Close_Window();
    Step(2);
    ASSERT_FALSE(UITutorialBase::instance);
    TakeReward();
}

// A show that is hidden before its end, whatever hides it, stops where it stands and would never end: it ends there,
// and the guide that stood aside for it comes back at its step and goes on, so that the skill screen below never
// lies locked under a page that draws nothing and drops every tap.
TEST_F(GuideAndLevelScenario, AShowHiddenBeforeItsEndGivesTheSkillScreenBackToTheGuide) {
    Enter(1);
    Tap("Btn_Menu");
    Step(2);
    Tap("심판의 일격");
    Step(2);
    Next(2);
    ASSERT_EQ(TutorialStep(), 4) << "the gold-cost step";
    Server().Get<sandbox::Attributes>().SetLevel(ServerPlayer(), MyCharacter::Level() + 1);
    WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the level-up show", 10);
    Step(10);
    UILevelupShow::instance->GetNode().SetActive(false);
    WaitUntil([] { return !UILevelupShow::IsOnOrDue(); }, "the hidden show's end", 2);
    Step(2);
    EXPECT_TRUE(SeesWords()) << "the gold-cost step once the show has gone";
    Next();
    EXPECT_EQ(TutorialStep(), 5) << "a tap goes on";
    EXPECT_TRUE(SeesWords());

    UIGameMenu::instance->Close_Window();
    Step(2);
    ASSERT_FALSE(UITutorialBase::instance);
    TakeReward();
}

// Levels that come during the steps on the field, after the screens have closed, have their shows there as well; each
// step comes back after its show, and the guide ends and pays as it would without them.
TEST_F(GuideAndLevelScenario, LevelsThatComeDuringTheLastStepsOnTheFieldPlayTheirShows) {
    Enter(1);
    Tap("Btn_Menu");
    Step(2);
    Tap("심판의 일격");
    Step(2);
    Next(4);
    Tap("PressLevelUp");
    WaitUntil([] { return TutorialStep() == 7; }, "the raised skill");
    Next();
    Tap("TutorialSkill/Equip");
    Step(20);
    Next();
    Tap("SeeSlots");
    Step(2);
    Tap("Slot0");
    WaitUntil([] { return TutorialStep() == 12; }, "the end of the slot's direction");
    Next();
    ASSERT_EQ(TutorialStep(), 13);
    ASSERT_FALSE(UISkill::instance && UISkill::instance->GetNode().Active());
    for (const int step : {13, 14}) {
        EXPECT_FALSE(WordsSeenDuringTheShow()) << "the guide's words over the show at step " << step;
        EXPECT_EQ(TutorialStep(), step);
        EXPECT_TRUE(SeesWords()) << "step " << step << " once the show has ended";
        Next();
    }
    TakeReward();
}

TEST_F(SkillTutorialScenario, TheStepsFollowedDuringALevelUpShowBeginAtItsEndWithTheMenuButtonInReach) {
    AnswerDuringALevelUpShow("확인");
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_FALSE(UISkill::instance);
    // The step's copy of the HUD's menu button lies over it and takes the tap that the button is asked for.
    Tap("Btn_Menu");
    Step(2);
    EXPECT_TRUE(UISkill::instance);
    EXPECT_EQ(TutorialStep(), 1);
}

TEST_F(SkillTutorialScenario, TheGuideSkippedDuringALevelUpShowSaysSoAtItsEnd) {
    AnswerDuringALevelUpShow("취소");
    EXPECT_FALSE(UITutorialBase::instance->textBox->textLabel->Text().empty());
    Next();
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_FALSE(UISystemGguideReward::instance) << "a skipped guide pays nothing";
}

// On the field the guide's first word, about the HUD's menu button at the top right, stands on the open ground: the box
// and the portrait keep off every picture, button and text of the HUD, hide a name over a head with its bars whole or
// not at all,
// and the portrait stands over the box's end, so that nothing of what lies under them peeks out between the two.
TEST_F(SkillTutorialScenario, TheGuideOnTheFieldKeepsOffTheHud) {
    Enter(1);
    Step(30);
    const UITutorialTextBox& box = *UITutorialBase::instance->textBox;
    ASSERT_TRUE(box.GetNode().Active());
    const Rect bubble = box.Bg->WorldRect();
    const Rect guide = box.npcIcon->WorldRect();
    // The box's frame is drawn inside its sprite's edge.
    const float frameInset = 12;
    const bool portraitOnRight = guide.Center().x > bubble.Center().x;
    EXPECT_TRUE(portraitOnRight ? guide.min.x <= bubble.max.x - frameInset : guide.max.x >= bubble.min.x + frameInset)
        << "the portrait stands over the end of the frame";
    const auto isDrawn = [](const Widget& widget) {
        if (!widget.GetNode().Active() || widget.Alpha() <= 0 || widget.GetColor().a <= 0) return false;
        const auto* label = dynamic_cast<const Label*>(&widget);
        const auto* sprite = dynamic_cast<const Sprite*>(&widget);
        return (label && !label->Text().empty()) ||
               (sprite && !sprite->SpriteName().empty() && sprite->SpriteName() != " ");
    };
    int looked = 0;
    for (const Ref<Widget>& widget : UIGame::instance->GetNode().GetAllInTree<Widget>()) {
        if (!isDrawn(*widget) || widget->WorldRect().Empty()) continue;
        ++looked;
        EXPECT_FALSE(widget->WorldRect().Overlaps(bubble) || widget->WorldRect().Overlaps(guide))
            << widget->GetNode().Name() << " under the guide";
    }
    EXPECT_GT(looked, 20);
    // A name with its bars is one thing over a head.
    for (const Node* bar : CameraController::instance->objectUIRoot->Children()) {
        std::optional<Rect> whole;
        std::string name;
        for (const Ref<Widget>& part : bar->GetAllInTree<Widget>()) {
            if (!isDrawn(*part) || part->WorldRect().Empty()) continue;
            whole = whole ? whole->Union(part->WorldRect()) : part->WorldRect();
            if (const auto* label = dynamic_cast<const Label*>(part.Get())) name += label->Text();
        }
        if (!whole) continue;
        const bool isHidden = bubble.Intersection(*whole) == *whole || guide.Intersection(*whole) == *whole;
        EXPECT_TRUE(isHidden || !(whole->Overlaps(bubble) || whole->Overlaps(guide))) << name << " cut";
    }
}

// Standing on the open ground, far from the menu button at the top right, the box leaves the button to the lit ring
// on it. The bag stands right beside the menu, the map's name plate right under it and the screen's edges round its
// other sides, so no place beside it is free of another part of the HUD: no pointer mark is drawn, neither over the
// plate nor as a row that stops short of the button, and no tail either, which would point at whatever stands on its
// way (a townsman between the box and the corner).
TEST_F(SkillTutorialScenario, TheGuidesPointerLeavesTheHudCornerOfTheMenuButtonBare) {
    Enter(1);
    Step(30);
    const UITutorialBase& page = *UITutorialBase::instance;
    const UITutorialTextBox& box = *page.textBox;
    ASSERT_TRUE(box.tail);
    EXPECT_FALSE(box.tail->GetNode().Active()) << "no tail";
    const Rect button = page.tutorialObjs[page.currStep].obj->Get<Widget>()->WorldRect();
    const Vec2 gaps = glm::max(box.Bg->WorldRect().min - button.max, button.min - box.Bg->WorldRect().max);
    EXPECT_GT(std::max(gaps.x, gaps.y), 120) << "the box stands far off";
    const bool isLit = std::ranges::any_of(page.effectList, [&](const Ref<ParticleEmitter>& ring) {
        return ring && ring->GetNode().Active() && button.Contains(Vec2(ring->GetNode().Position()));
    });
    EXPECT_TRUE(isLit) << "the ring on the button";
    for (const Node* child : box.GetNode().Children()) {
        EXPECT_FALSE(child->Name() == "PointerMark" && child->Active())
            << "a mark at " << child->Get<Widget>()->WorldRect().Center().x << ","
            << child->Get<Widget>()->WorldRect().Center().y;
    }
}

// On the skill screen the way from the speech box to the list crosses the detail's labels, which stand far wider and
// taller than their text: the row of marks leads on from the tail over their empty parts, keeping off the letters only,
// to beside the lit row.
TEST_F(SkillTutorialScenario, TheGuidesPointerToTheListRunsOnOverTheEmptyPartsOfLabels) {
    Enter(1);
    Tap("Btn_Menu");
    Step(30);
    ASSERT_EQ(TutorialStep(), 1);
    const UITutorialTextBox& box = *UITutorialBase::instance->textBox;
    ASSERT_TRUE(box.tail && box.tail->GetNode().Active());
    std::vector<Vec2> marks;
    for (const Node* child : box.GetNode().Children()) {
        if (child->Name() == "PointerMark" && child->Active())
            marks.push_back(child->Get<Widget>()->WorldRect().Center());
    }
    ASSERT_GE(marks.size(), 3u);
    const float spacing = glm::distance(marks[0], marks[1]);
    EXPECT_LT(glm::distance(box.tail->WorldRect().Center(), marks.front()), 2 * spacing)
        << "the row starts at the tail";
    std::vector<Rect> letters;
    for (const Ref<Label>& label : UIGameMenu::instance->GetNode().GetAllInTree<Label>()) {
        if (!label->GetNode().Active() || label->Text().empty()) continue;
        for (int index = 0; index < label->CharacterCount(); ++index) {
            const Rect character = label->CharacterRect(index).Transformed(label->GetNode().WorldMatrix());
            if (character.Size().x > 0) letters.push_back(character);
        }
    }
    const float half = box.pointerMark->Get<Widget>()->Size().x / 2;
    for (const Vec2 mark : marks) {
        const Rect covered{mark - Vec2{half}, mark + Vec2{half}};
        for (const Rect& letter : letters) EXPECT_FALSE(covered.Overlaps(letter)) << "a mark over letters";
    }
    // The last stands beside the lit row, level with it, and not level with the next row of the list right under it,
    // where it would read as pointing between the two.
    const auto rows = UISkill::instance->GetNode().GetAllInTree<UIActiveSkillItem>();
    ASSERT_GE(rows.size(), 2u);
    const auto isLevelWith = [&](const Ref<UIActiveSkillItem>& row) {
        const Rect rect = row->GetNode().Get<Widget>()->WorldRect();
        return marks.back().y >= rect.min.y && marks.back().y <= rect.max.y;
    };
    EXPECT_TRUE(isLevelWith(rows[0]) && !isLevelWith(rows[1])) << "the last mark at " << marks.back().y;
}

TEST_F(SkillTutorialScenario, ThePassiveTutorialOpensThePassiveTabAndRaisesAPassiveSkill) {
    Enter(2);
    ASSERT_TRUE(UITutorialBase::instance->Get<UIPassiveSkillTutorial>());
    Tap("Btn_Menu");
    Step(2);
    ASSERT_TRUE(UISkill::instance);
    EXPECT_EQ(TutorialStep(), 1);
    Tap("패시브");
    Step(2);
    EXPECT_EQ(TutorialStep(), 2);
    EXPECT_TRUE(Find("PassivePage")->Active());
    // The words about the detail stand beside it, clear of the row below it with the unspent points and the cost.
    const auto expectPointsShown = [] {
        const UITutorialTextBox& box = *UITutorialBase::instance->textBox;
        const Ref<Node> row = UISkill::instance->SkillPointLabel()->GetNode().Parent();
        for (const Ref<Label>& label : row->GetAllInTree<Label>()) {
            if (label->Text().empty()) continue;
            const Rect text = label->WorldRect();
            EXPECT_FALSE(text.Overlaps(box.Bg->WorldRect()) || text.Overlaps(box.npcIcon->WorldRect()))
                << label->Text() << " at step " << TutorialStep();
        }
    };
    Next();
    expectPointsShown();
    Next();
    EXPECT_EQ(TutorialStep(), 4);
    EXPECT_EQ(Shown("LevelUp"), UISkill::instance->SkillCostLabel()->Text());
    // The copy of the cost lies over the screen's, and the copy of the button reads as the screen's does for a passive
    // skill still to be learned.
    const Rect cost = UISkill::instance->SkillCostLabel()->WorldRect();
    EXPECT_TRUE(Find("LevelUp")->GetInTree<Label>()->WorldRect().Contains(cost.Center()));
    EXPECT_EQ(Find("PressLevelUp")->GetInTree<Label>()->Text(), "습득");
    ExpectMarkOn("PressLevelUp");
    const int passive = UISkill::instance->selectSkillIndex();
    Tap("PressLevelUp");
    WaitUntil([&] { return LocalPlayer()->PassiveSkillList.Find(passive) != nullptr; }, "the passive skill");
    EXPECT_EQ(TutorialStep(), 5);
    expectPointsShown();
    Next();
    // The last word, which frames nothing, keeps off the screen's buttons while the screen still shows.
    const UITutorialTextBox& box = *UITutorialBase::instance->textBox;
    int buttons = 0;
    for (const Ref<Button>& button : UISkill::instance->GetNode().GetAllInTree<Button>()) {
        const Ref<Widget> shown = button->GetNode().Get<Widget>();
        if (!button->GetNode().Active() || !shown || shown->WorldRect().Empty()) continue;
        ++buttons;
        EXPECT_FALSE(shown->WorldRect().Overlaps(box.Bg->WorldRect()) ||
                     shown->WorldRect().Overlaps(box.npcIcon->WorldRect()))
            << button->GetNode().Name() << " under the guide";
    }
    EXPECT_GT(buttons, 5);
    Next();
    TakeReward();
    EXPECT_FALSE(UISkill::instance && UISkill::instance->GetNode().Active()) << "its last step closes the screens";
}

}  // namespace
}  // namespace halcyra::test
