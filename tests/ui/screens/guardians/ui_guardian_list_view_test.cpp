// The view of the owned guardians: only what the player owns, its drop-downs, and the cells it reuses.
#include <gtest/gtest.h>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_list_view.h"

namespace halcyra::test {
namespace {

class GuardianListViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Two of equal level in two grades, a defender, and one not owned.
        UseTable<TXGameTable::XML_Guardian_Table>(R"(
            <guardian index="11" item_index="12011" name="가" grade="1" guardianicon="Guardian_Goat"/>
            <guardian index="12" item_index="12011" name="가나" grade="3" guardianicon="Guardian_Goat"/>
            <guardian index="31" item_index="12011" name="다" grade="2" ui_skillicon_type="1" guardianicon="Guardian_Goat"/>
            <guardian index="41" item_index="12011" name="라" grade="6" guardianicon="Guardian_Goat"/>)");
        // Guardian 41 is in the table but gets no record here, so nothing of grade 6 is owned.
        // Levels are 5, 5 and 1, which makes 11 and 12 tie when the list goes by level.
        for (const int index : {11, 12, 31}) {
            auto guardian = MakeShared<GuardianData>();
            guardian->SetGuardianIndex(index);
            guardian->SetLevel(index == 31 ? 1 : 5);
            player->GuardianList.Set(index, guardian);
        }
        menu->OpenMenu(UI_TYPE::GURDIANBOOK);
        Step(2);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use view
        // without checking it.
        ASSERT_TRUE(UIGuardianInfoPage::instance && UIGuardianInfoPage::instance->listView);
        view = UIGuardianInfoPage::instance->listView;
        view->SetActive(true);
    }

    // Reads every cell in bookItemList, active or not, so a cell left in that list after a filter
    // would appear here as an extra index.
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (const Ref<UIGuardianBookItem>& cell : view->bookItemList) indexes.push_back(cell->guardianData->index);
        return indexes;
    }

    Ref<UIGuardianListView> view;
};

TEST_F(GuardianListViewTest, OnlyOwnedGuardiansShowByNameWithAPrefixGoingByGrade) {
    EXPECT_EQ(view->guardianByListGrade[0].size(), 3U);
    EXPECT_TRUE(view->guardianByListGrade[6].empty());
    // Grade alone would put 31 (grade 2) between 12 (grade 3) and 11 (grade 1); the name keeps it
    // last.
    EXPECT_EQ(Shown(), (std::vector<int>{12, 11, 31})) << "가나 starts with 가 and has the higher grade";
    EXPECT_EQ(view->sortTabeTitleLabel->Text(), "이름순");
    EXPECT_TRUE(view->guardianByListGrade[0][0]->ishave);
}

TEST_F(GuardianListViewTest, TheDropDownsFilterAndOrderAndTheChosenItemOnlyCloses) {
    view->openTypeTabList();
    view->ClickTypeTab("1");
    EXPECT_EQ(Shown(), (std::vector<int>{31}));
    EXPECT_EQ(view->typeTabTitleLabel->Text(), "방어");
    EXPECT_FALSE(view->typeTabs[1]->GetNode().Parent()->ActiveSelf()) << "the list closes";

    // Choosing the type already in force must not switch the filter off: the list closes and still
    // shows 31 alone.
    view->openTypeTabList();
    view->ClickTypeTab("1");
    EXPECT_FALSE(view->typeTabs[1]->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<int>{31}));

    // Type "3" brings back all three, so the level order is seen on the whole list: 12 and 11 at
    // level 5, then 31 at level 1.
    view->ClickTypeTab("3");
    view->ClickSortTab("2");
    EXPECT_EQ(Shown(), (std::vector<int>{12, 11, 31})) << "equal levels go by grade";
    view->ClickTab("1");
    EXPECT_EQ(Shown(), (std::vector<int>{11}));
    EXPECT_EQ(view->gradeTabeTitleLabel->Text(), "노멀");
}

}  // namespace
}  // namespace halcyra::test
