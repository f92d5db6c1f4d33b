// The achievement screen and the grade-up popup, on the tracker's records without a server.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "engine/scene/scenes.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/achievements/client_achievement_manager.h"
#include "support/event_clocks.h"
#include "support/screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_achieve_garde_up_result.h"
#include "ui/screens/progress/ui_achievement.h"
#include "ui/screens/progress/ui_achievement_grade_item.h"
#include "ui/screens/progress/ui_achievement_list_item.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

constexpr int kSlimeHunter = 2;  // combat, two steps: 3 slimes, then 10
constexpr int kCombat = UIAchievement::COMBAT;

// Tests here put records straight into the tracker and then open the screen that draws them. A
// change made after opening shows only once the matching refresh is called on the screen.
class AchievementScreen : public ScreenTest {
protected:
    // The tracker is a shared instance, so its records and its table list are both emptied before
    // the table is loaded again. A test then starts with just the records it gives.
    AchievementScreen() {
        tracker.DataClear();
        tracker.TableDataList.clear();
        tracker.TableLoad();
    }

    // Puts one kSlimeHunter record into the tracker. Value and flags are set independently and
    // nothing checks them against each other, so a caller keeps them consistent: (1, 0, false,
    // false) is under way, (1, 3, true, false) waits for its reward, and (2, 10, true, true) is
    // finished and claimed.
    void Give(int step, int value, bool isComplete, bool isReward) {
        auto record = MakeShared<AchievementData>();
        record->step = step;
        record->Value = record->tempValue = value;
        record->isComplete = isComplete;
        record->isReward = isReward;
        // The index ties the record to the achievement that tests later look up with
        // Find(kSlimeHunter), so it is set before the tracker gets the record.
        record->SetIndex(kSlimeHunter);
        tracker.AddRecord(record, true);
    }

    // Runs two steps after opening so that callers read a screen that has had time to build its
    // tabs and rows. Records should be given before this call.
    Ref<UIAchievement> OpenScreen() {
        const auto screen = UIObjectPool::instance->Open<UIAchievement>(UI_TYPE::ACHIEVEMENT, menu->goMenuRoot);
        Step(2);
        return screen;
    }

    // The reference points into the screen, so it is good only while that screen lives.
    UIAchieveTab& CombatTab(UIAchievement& screen) const { return *screen.categoryTabs[kCombat]; }

    // Bound after the ScreenTest constructor and before this fixture's own constructor body, so
    // the instance has to exist by the time the base is built.
    ClientAchievementManager& tracker = *ClientAchievementManager::instance;
};

// The tab counts steps whose rewards are taken, not achievements. The single record stands at step
// 2 with its reward taken, so step 1 counts as well and the tab reads 2 of 2.
TEST_F(AchievementScreen, ALastStepTakenShowsItsGoalAsCompleteAndCountsInFullOnItsTab) {
    Give(2, 10, true, true);
    const Ref<UIAchievement> screen = OpenScreen();
    EXPECT_EQ(CombatTab(*screen).currCount, 2);
    EXPECT_EQ(CombatTab(*screen).MaxCount, 2);
    EXPECT_FALSE(Sees("슬라임 퇴치 2")) << "the grade page comes first";

    Tap("전투");
    EXPECT_TRUE(Sees("슬라임 퇴치 2"));
    EXPECT_TRUE(Sees("10 / 10"));
    // The grade tab, selected at the start, keeps its frame like every other unselected tab.
    for (const Ref<UIAchieveTab>& tab : screen->categoryTabs) {
        const Ref<Node> frame = CommonUtil::FindChild(tab->GetNode(), "Off");
        EXPECT_TRUE(frame && frame->Active()) << tab->GetNode().Name();
    }
    EXPECT_FALSE(Sees("보상 받기"));
    // Asserted rather than expected, because the next line goes through the node to its sprite.
    const Ref<Node> status = Find("Status");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Get<Sprite>()->SpriteName(), "font_complete");

    // With the only record's reward already taken, claiming everything has nothing to collect and
    // the screen answers with a notice.
    Tap("모두 받기");
    EXPECT_TRUE(Sees("받을 수 있는 보상이 없습니다."));
}

// Plays the two server answers by hand: the record in the tracker is changed first, then
// RefreshData redraws from it.
TEST_F(AchievementScreen, AStepWaitingForItsRewardMarksItsTabUntilTheRewardIsTaken) {
    Give(1, 3, true, false);
    const Ref<UIAchievement> screen = OpenScreen();
    EXPECT_EQ(CombatTab(*screen).NewInfoCount(), 1);
    // A finished step does not count on its tab while its reward waits; it shows as the one new
    // item instead.
    EXPECT_EQ(CombatTab(*screen).currCount, 0);
    Tap("전투");
    EXPECT_TRUE(Sees("보상 받기"));
    EXPECT_TRUE(Sees("3 / 3"));

    // The reward answer, then the step answer.
    tracker.Find(kSlimeHunter)->isReward = true;
    // Taking the reward moves the step from waiting to counted: the new items go from 1 to 0 and
    // the count from 0 to 1, out of the achievement's two steps.
    screen->RefreshData(kSlimeHunter, 2);
    EXPECT_EQ(CombatTab(*screen).NewInfoCount(), 0);
    EXPECT_EQ(CombatTab(*screen).currCount, 1);
    EXPECT_TRUE(Sees("1 / 2"));
    *tracker.Find(kSlimeHunter) = {};
    // The record was just emptied, its index included, so step and index are both written back.
    // Find still has to reach it here, before the index is restored, which holds only while the
    // lookup goes by the key the record was added under.
    tracker.Find(kSlimeHunter)->step = 2;
    tracker.Find(kSlimeHunter)->SetIndex(kSlimeHunter);
    screen->RefreshData(kSlimeHunter, 0);
    Step();
    // The row has moved on to the second step with the emptied value, hence 0 of its goal of 10.
    EXPECT_TRUE(Sees("슬라임 퇴치 2"));
    EXPECT_TRUE(Sees("0 / 10"));
}

// The percentage is experience over what the next grade needs: 75 of 300 is 25%, and later 75 of
// 500 is 15%.
TEST_F(AchievementScreen, TheGradeHeaderShowsTheExperienceTowardsTheNextGradeAndNoneAtTheTop) {
    player->achievement_level = 2;
    player->achievement_exp = 75;
    Ref<UIAchievement> screen = OpenScreen();
    EXPECT_TRUE(Sees("Lv.2 75 / 300(25%)"));
    // The first screen goes away before the second opens, so that the text looked for next cannot
    // come from the old header.
    screen->GetNode().DestroyNow();

    player->achievement_level = 5;
    screen = OpenScreen();
    // The player still holds 75 experience here; at the top grade the header shows zeros instead
    // of dividing by a goal that does not exist.
    EXPECT_TRUE(Sees("Lv.5 0 / 0(0%)"));

    // A grade answer leaves the veil on every grade but the player's, as the rows were drawn; the grades below are
    // marked as reached and those above as shut.
    const auto firstRow = screen->GradeGrid->GetNode().Children().front()->Get<UIAchievementGradeItem>();
    // The size is spoiled on purpose. Without this the comparison below could pass on the size
    // left from the first drawing, and would not show that SetInfo sets it.
    firstRow->gradeIcon->SetSize({10, 10});
    firstRow->SetInfo(GetTable<XML_GameData_Table>()->AchievementLevels().front());
    EXPECT_EQ(firstRow->gradeIcon->Size(), firstRow->gradeIcon->SpriteSize()) << "each medal at its own size";
    player->achievement_level = 4;
    screen->RefresgGradelevel();
    EXPECT_TRUE(Sees("Lv.4 75 / 500(15%)"));
    for (const Node* row : screen->GradeGrid->GetNode().Children()) {
        const auto grade = row->Get<UIAchievementGradeItem>();
        // activeSpr is the veil. With the player at grade 4, a grade 3 row has the veil and the
        // reached mark, the grade 4 row has none of the three, and a grade 5 row has the veil and
        // the lock.
        EXPECT_EQ(grade->activeSpr->ActiveSelf(), grade->infoLevel != 4) << grade->infoLevel;
        EXPECT_EQ(grade->reachedMark->ActiveSelf(), grade->infoLevel < 4) << grade->infoLevel;
        EXPECT_EQ(grade->lockMark->ActiveSelf(), grade->infoLevel > 4) << grade->infoLevel;
    }
}

// Icon i stands for reward slot i + 1: an empty slot hides its own icon and moves none of the others.
TEST_F(AchievementScreen, EachRewardIconShowsItsOwnSlot) {
    const auto& step = *GetTable<XML_Achievement_Table>()->Find(kSlimeHunter)->FindStep(1);
    // The table hands out constant rows, so the casts let the test rewrite the slots in place.
    // This has to happen before the screen opens and fills its rows from them.
    auto& items = const_cast<std::array<int, 3>&>(step.reward_item_index);
    auto& counts = const_cast<std::array<int, 3>&>(step.reward_item_num);
    // The one filled slot sits between two empty ones. If the icons were packed together, item
    // 14003 would turn up in icon 0 rather than icon 1.
    items = {0, 14003, 0};
    counts = {0, 7, 0};
    Give(1, 0, false, false);
    const Ref<UIAchievement> screen = OpenScreen();
    Tap("전투");
    const auto rows = screen->GetNode().GetAllInTree<UIAchievementListItem>();
    ASSERT_FALSE(rows.empty());
    const auto& icons = rows.front()->itemIconArr;
    ASSERT_GE(icons.size(), 2u);
    EXPECT_FALSE(icons[0]->ActiveSelf());
    ASSERT_TRUE(icons[1]->ActiveSelf());
    EXPECT_EQ(icons[1]->itemData->index(), 14003);
    EXPECT_EQ(icons[1]->itemData->itemCount, 7);
}

// The claim of a step's reward ends the row, the step's state stands in its place until the reward can be claimed, and
// the step's rewards stand next to it: the row's parts run across it rather than leaving its end bare.
TEST_F(AchievementScreen, TheClaimOrTheStateEndsTheRowWithTheRewardsBesideIt) {
    for (const bool isComplete : {false, true}) {
        SCOPED_TRACE(isComplete ? "claimable" : "under way");
        // Drops the record of the previous pass, so each pass has one record in one state.
        tracker.DataClear();
        Give(1, isComplete ? 3 : 0, isComplete, false);
        const Ref<UIAchievement> screen = OpenScreen();
        Tap("전투");
        const auto rows = screen->GetNode().GetAllInTree<UIAchievementListItem>();
        ASSERT_FALSE(rows.empty());
        const UIAchievementListItem& row = *rows.front();
        const Rect plate = row.GetNode().Get<Widget>()->WorldRect();
        // The claim's rectangle is read in both passes, even while the claim is hidden, since the
        // state is expected to be centred on that same place.
        const Rect claim = row.completeObj->Get<Widget>()->WorldRect();
        EXPECT_EQ(row.completeObj->ActiveSelf(), isComplete);
        EXPECT_EQ(row.currStatusSpr->GetNode().ActiveSelf(), !isComplete);
        EXPECT_LE(plate.max.x - claim.max.x, 16) << "the claim ends the row";
        if (!isComplete) {
            EXPECT_NEAR(row.currStatusSpr->WorldRect().Center().x, claim.Center().x, 1) << "the state in its place";
        }
        // Holds the right edge of the last visible icon in array order, which is the end of the
        // rewards as long as the icons run from left to right. It stays empty if no icon is shown.
        std::optional<float> rewardsEnd;
        for (const Ref<UIPopupItemIcon>& icon : row.itemIconArr) {
            if (icon->GetNode().ActiveSelf()) rewardsEnd = icon->GetNode().Get<Widget>()->WorldRect().max.x;
        }
        ASSERT_TRUE(rewardsEnd);
        EXPECT_LE(claim.min.x - *rewardsEnd, 16) << "the rewards stand beside the claim";
        // Taken down so that the next pass taps and measures a newly opened screen.
        screen->GetNode().DestroyNow();
    }
}

// The achievement has two steps, so step 7 has no row in the table. The list must still draw the
// record, with a goal of 0 and without borrowing the first step's title.
TEST_F(AchievementScreen, AStepThatTheTableLacksLeavesItsRowBlank) {
    Give(7, 0, false, false);
    OpenScreen();
    Tap("전투");
    EXPECT_TRUE(Sees("0 / 0"));
    EXPECT_FALSE(Sees("슬라임 퇴치 1"));
}

TEST_F(AchievementScreen, TheGradeUpPopupClosesOnlyAfterAMomentAndAGradeWithoutARowHidesIt) {
    const auto popup = UIObjectPool::instance->Open<UIAchieveGardeUPResult>(UI_TYPE::GRADE_UP, menu->goMenuRoot);
    popup->SetCurrGrade(1);
    EXPECT_TRUE(Sees("1 등급이 되었습니다."));
    EXPECT_EQ(popup->nextGradeAttrLabels[0]->Text(), "");
    // For grade 1 the gap equals the one figure shown beside it, as there is no second figure to
    // subtract.
    EXPECT_EQ(popup->currGradeAttrLabels[0]->Text(), popup->GradeAttrGapLabels[0]->Text());
    popup->Close();
    Step();
    EXPECT_TRUE(popup->ActiveSelf()) << "too soon";
    // The same Close call that was ignored right after opening takes effect once this delay has
    // passed.
    Wait(UIAchieveGardeUPResult::kCloseDelaySeconds);
    popup->Close();
    Step();
    EXPECT_FALSE(Scenes::FindComponent<UIAchieveGardeUPResult>()) << "hidden, it is gone";

    const auto beyond = UIObjectPool::instance->Open<UIAchieveGardeUPResult>(UI_TYPE::GRADE_UP, menu->goMenuRoot);
    // No row exists for grade 9, so the popup hides itself without a call to Close, and one step
    // later it can no longer be found.
    beyond->SetCurrGrade(9);
    Step();
    EXPECT_FALSE(Scenes::FindComponent<UIAchieveGardeUPResult>());
}

// The stat table reads as one: a band of headings over ruled lines, each figure flush right under its heading.
TEST_F(AchievementScreen, TheGradeUpTableSetsEachFigureRightUnderItsHeadingOnRuledLines) {
    const auto popup = UIObjectPool::instance->Open<UIAchieveGardeUPResult>(UI_TYPE::GRADE_UP, menu->goMenuRoot);
    popup->SetCurrGrade(2);
    Step(2);
    const Rect band = Find("Headings")->Get<Widget>()->WorldRect();
    // The order must match the headings below: currGradeAttrLabels stand under 이전 (previous) and
    // nextGradeAttrLabels under 현재 (current), whatever their names suggest.
    const std::vector<Ref<Label>>* columns[] = {&popup->currGradeAttrLabels, &popup->nextGradeAttrLabels,
                                                &popup->GradeAttrGapLabels};
    const char* headings[] = {"이전", "현재", "증가"};
    for (size_t c = 0; c < std::size(columns); ++c) {
        const Rect heading = Find(headings[c])->Get<Widget>()->WorldRect();
        EXPECT_TRUE(band.Contains(heading.Center())) << headings[c];
        // World y grows upwards, so the walk starts at the band's lower edge, and each figure's
        // top must lie under the bottom of the one before.
        float above = band.min.y;
        for (const Ref<Label>& figure : *columns[c]) {
            const Rect place = figure->WorldRect();
            EXPECT_NEAR(place.max.x, heading.max.x, 0.5f) << headings[c] << " " << figure->Text();
            // The check above only lines up the label's box with the heading. This one makes sure
            // the text itself reaches the box's right edge, which a centred figure would not.
            EXPECT_NEAR(figure->CharacterRect(figure->CharacterCount()).max.x, figure->LocalRect().max.x, 1.0f)
                << "flush right: " << figure->Text();
            EXPECT_LT(place.max.y, above) << "each line below the one before";
            above = place.min.y;
        }
    }
    int rules = 0;
    // Counts the sprites directly under Stats, leaving out the heading band. Another sprite placed
    // there for decoration would be counted as a rule and break the match.
    for (Node* line : Find("Stats")->Children()) rules += line->Get<Sprite>() && line->Name() != "Headings";
    EXPECT_EQ(rules, static_cast<int>(popup->nextGradeAttrLabels.size())) << "a rule over every line";
    EXPECT_EQ(popup->GradeAttrGapLabels[0]->Text(), "50");
}

// The popup comes up over the HUD: where its frame or its ✕ reached the row of event buttons under the menu, it cut
// their clocks off into a stray glyph or two beside the ✕.
TEST_F(AchievementScreen, TheGradeUpPopupKeepsBelowTheHudsEventClocks) {
    const Ref<UIGame> hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"))->Get<UIGame>();
    // Goes through the HUD's own entry point instead of the pool, and the popup is then looked up
    // in the scene.
    UIGame::CreateGradeUp(2);
    Wait(UIAchieveGardeUPResult::kCloseDelaySeconds);
    const Ref<UIAchieveGardeUPResult> popup = Scenes::FindComponent<UIAchieveGardeUPResult>();
    ASSERT_TRUE(popup);
    // The frame is measured with the hint in place, since the extra line can make it taller;
    // without the hint the test would measure the wrong frame.
    ASSERT_TRUE(Sees("화면을 누르면 닫힙니다.")) << "the close hint adds its line";
    const Rect frame = popup->GetNode().Find("Popup")->Get<Widget>()->WorldRect();
    const Rect close = popup->GetNode().Find("Popup/Btn_Close")->Get<Widget>()->WorldRect();
    const std::vector<Ref<Label>> clocks = WidestEventClocks(*hud);
    // Lets the changed clocks be laid out before their rectangles are read.
    Step();
    for (const Ref<Label>& clock : clocks) {
        EXPECT_FALSE(frame.Overlaps(clock->WorldRect())) << clock->GetNode().Parent()->Name();
        EXPECT_FALSE(close.Overlaps(clock->WorldRect())) << clock->GetNode().Parent()->Name();
    }
}

}  // namespace
}  // namespace halcyra::test
