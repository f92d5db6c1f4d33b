// The current guardian's view inside the book: the up caption by level, the rows that a guardian has, the equip
// caption by the loadout, and the view of a guardian that a grade-up has exchanged.
#include <gtest/gtest.h>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/guardian_table.h"
#include "data/util/display_names.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_grade_up_result_popup.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"

namespace halcyra::test {
namespace {

// Each test starts with the book open and its current-guardian view active, but with no guardian
// given to the view by the fixture. A test changes the goat's level or the loadout first and then
// calls SetData, which fills in the captions, rows and buttons that it checks.
class GuardianCurrInfoViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Guardian 11 has all four stats and grades up to 12. Guardian 40 leaves out main_03 but
        // keeps main_04, so its gap lies between filled rows, and it names no skill.
        UseTable<TXGameTable::XML_Guardian_Table>(R"(
            <guardian index="11" item_index="12011" name="산양 메이" grade="1" gradeup_guardian_index="12"
                      main_01="a_physical_dmg" value_01="12" main_02="a_magic_dmg" value_02="12"
                      main_03="a_physical_ac" value_03="6" main_04="a_max_hp" value_04="100"
                      guardianicon="Guardian_Goat"/>
            <guardian index="12" item_index="12011" name="산양 메이" grade="3" main_01="a_physical_dmg" value_01="15"
                      guardianicon="Guardian_Goat"/>
            <guardian index="40" item_index="12011" name="빈 가디언" grade="2" main_01="a_physical_dmg" value_01="5"
                      main_02="a_magic_dmg" value_02="5" main_04="a_max_hp" value_04="50" guardianicon="Guardian_Goat"/>)");
        goat = MakeShared<GuardianData>();
        goat->SetGuardianIndex(11);
        goat->ishave = true;
        player->GuardianList.Set(11, goat);
        menu->OpenMenu(UI_TYPE::GURDIANBOOK);
        Step(2);
        // A fatal failure here makes gtest skip the test body, so the tests can use view without
        // checking it.
        ASSERT_TRUE(UIGuardianInfoPage::instance && UIGuardianInfoPage::instance->currInfoView);
        view = UIGuardianInfoPage::instance->currInfoView;
        view->SetActive(true);
    }

    // The button is the parent node of its caption label, so the parent's own flag is read.
    static bool UpShown(const UIGuardianCurrInfoView& view) {
        return view.upBtnLabel->GetNode().Parent()->ActiveSelf();
    }

    Shared<GuardianData> goat;
    Ref<UIGuardianCurrInfoView> view;
};

TEST_F(GuardianCurrInfoViewTest, TheUpButtonLevelsBelowTheCapAndGradesUpAtIt) {
    // The cap of this grade 1 guardian is 30: at 29 the button still levels, and at 30 the same
    // button grades up.
    goat->SetLevel(29);
    view->SetData(goat);
    EXPECT_TRUE(UpShown(*view));
    EXPECT_EQ(view->upBtnLabel->Text(), "레벨업");
    EXPECT_EQ(view->LevelLabel->Text(), "Lv. 29");
    EXPECT_EQ(view->equipBtnLabel->Text(), "장착");
    EXPECT_EQ(view->gradeSpr->SpriteName(), CommonUtil::GetItemGradeName(goat->grade)) << "the grade's letter";

    goat->SetLevel(30);
    // The loadout holds guardian indices, so putting 11 in a slot equips the goat. The view learns
    // of it at the next SetData.
    player->UseGuardianList[4] = 11;
    view->SetData(goat);
    EXPECT_EQ(view->upBtnLabel->Text(), "승급");
    EXPECT_TRUE(view->isEquip);
    EXPECT_EQ(view->equipBtnLabel->Text(), "장착 해제");
}

TEST_F(GuardianCurrInfoViewTest, AnEmptyStatKeyHidesItsRowAndNoSkillHidesTheSkill) {
    // The player does not hold guardian 40, so it is taken from the book's own list by grade. It
    // is the table's only grade 2 row, hence the front.
    const Shared<GuardianData> plain = UIGuardianInfoPage::instance->guardianByListGrade[2].front();
    ASSERT_EQ(plain->index, 40);
    view->SetData(plain);
    ASSERT_EQ(view->statTitleArray.size(), 4U);
    EXPECT_TRUE(view->statTitleArray[0]->ActiveSelf());
    EXPECT_TRUE(view->statTitleArray[1]->ActiveSelf());
    // Rows keep their stat's place: the missing third stat hides the third row, and the fourth
    // does not move up.
    EXPECT_FALSE(view->statTitleArray[2]->ActiveSelf());
    EXPECT_TRUE(view->statTitleArray[3]->ActiveSelf());
    const Ref<Node> value = view->statTitleArray[3]->GetNode().Child(0);
    EXPECT_EQ(value->Get<Label>()->Text(), "+50");
    EXPECT_FALSE(view->uiSkillBtn->ActiveSelf());
    EXPECT_EQ(view->skillIndex, 0);
}

// The grade-up is asked from this view; the result of it is not laid over the old guardian's card.
TEST_F(GuardianCurrInfoViewTest, TheGradeUpResultClosesTheViewOfTheGuardianItExchanged) {
    goat->SetLevel(30);
    view->SetData(goat);
    const Ref<UIGuardianGradeUpResultPopup> result = UIGuardianInfoPage::instance->gradeupResult;
    // The first argument is the guardian given up and the second the one received. The view shows
    // 11, so a result for 40 must not close it.
    result->Open(40, 12);
    EXPECT_TRUE(view->Shown()) << "another guardian's result leaves the view alone";
    result->OnClickOk();
    Step();
    // The view is shown and filled again, so that only the second result can be what closes it.
    view->SetActive(true);
    view->SetData(goat);
    result->Open(11, 12);
    Step();
    EXPECT_TRUE(result->Shown());
    EXPECT_FALSE(view->Shown());
}

}  // namespace
}  // namespace halcyra::test
