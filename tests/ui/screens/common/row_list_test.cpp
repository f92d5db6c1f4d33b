/*
 * Checks that a row list and the grid it fills stay in step while rows are added, redrawn,
 * reordered and removed. The fixture spawns a bare grid and binds the list to it. The test changes
 * rows through the list but reads names back from the grid's node tree, so a mismatch between the
 * two shows up. Its steps build on each other, so their order matters.
 */
#include "ui/screens/common/row_list.h"
#include "engine/ui/grid.h"
#include "support/screen_test.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

class RowListTest : public ScreenTest {
protected:
    RowListTest() : grid(Spawn(R"(<List size="400 400"/>)")->GetInTree<Grid>()) {}

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const Ref<UIPopupItemIcon>& row : grid->GetNode().GetAllInTree<UIPopupItemIcon>()) {
            names.push_back(row->GetNode().Name());
        }
        return names;
    }

    // Draws nothing, so the names and transforms checked below owe nothing to the callback.
    static void Draw(UIPopupItemIcon& /*row*/, int /*entry*/) {}
    static std::string NameOf(int entry) { return std::to_string(entry); }

    // Must stay declared before rows: members are initialised in declaration order, and rows takes
    // this grid.
    Ref<Grid> grid;
    RowList<UIPopupItemIcon> rows{UI_TYPE::POPUPITEMICON, grid};
};

TEST_F(RowListTest, ReusedRowsAreNamedAndPlacedAfreshAndKeepTheOrderOfTheList) {
    const Ref<UIPopupItemIcon> first = rows.Add();
    ASSERT_TRUE(first);
    // Read before Show, which renames this same row to "11".
    const std::string templateName = first->GetNode().Name();
    rows.Show(std::vector{11, 12, 13}, &Draw, &NameOf);
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"11", "12", "13"}));

    // A screen's tweens move, turn and grow its rows; the next drawing puts every row back in its grid cell.
    for (const Ref<UIPopupItemIcon>& row : rows) {
        // This also disturbs the row of 13, which the next, shorter list leaves out.
        row->GetNode().SetLocalTransform({40, 8, 0}, FromEuler({0, 0, 30}), {2, 2, 1});
    }
    rows.Show(std::vector{21, 22}, &Draw, &NameOf);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"21", "22"}));
    const Ref<UIPopupItemIcon> added = rows.Add();
    // Two shown plus one added; the earlier third row is not counted.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(added->GetNode().Name(), templateName) << "a row added without a name has its template's";
    for (const Ref<UIPopupItemIcon>& row : rows) {
        EXPECT_EQ(row->GetNode().LocalPosition(), kZero);
        EXPECT_EQ(row->GetNode().LocalRotation(), kNoRotation);
        EXPECT_EQ(row->GetNode().LocalScale(), kOne);
    }

    // A row pinned on top is first both in the list and among the grid's children.
    rows.MoveToFront(added);
    EXPECT_EQ(rows[0], added);
    EXPECT_EQ(added->GetNode().SiblingIndex(), 0);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{templateName, "21", "22"}));
    // The order is now added, 21, 22, so index 1 is the row named "21".
    rows.Remove(rows[1]);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{templateName, "22"}));
}

}  // namespace
}  // namespace halcyra::test
