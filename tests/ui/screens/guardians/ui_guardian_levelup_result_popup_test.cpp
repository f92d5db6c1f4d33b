// The guardian book's level-up result and grade-up popups: each arrow between a value before and after stands in the
// middle of the room between their texts, for figures of every width.
#include <fmt/format.h>

#include <gtest/gtest.h>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_grade_up_popup.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_levelup_result_popup.h"

namespace halcyra::test {
namespace {

constexpr int kOwl = 31;
constexpr int kFox = 21;

// The room between the text before an arrow and the arrow, and between the arrow and the text after it.
std::pair<float, float> GapsBeside(Label& before, const Node& arrow, Label& after) {
    const Rect mark = arrow.Get<Widget>()->WorldRect();
    return {mark.min.x - InkOf(before).max.x, InkOf(after).min.x - mark.max.x};
}

// The only sprite of the row that holds a label: the arrow of a stat row.
const Node& ArrowOfRow(const Label& label) {
    return label.GetNode().Parent()->GetInTree<Sprite>()->GetNode();
}

class GuardianUpgradePopupsTest : public ScreenTest {
protected:
    Ref<UIGuardianInfoPage> OpenBookOn(int index, int level) {
        const Shared<GuardianData> guardian = MakeShared<GuardianData>();
        guardian->SetGuardianIndex(index);
        guardian->SetLevel(level);
        guardian->ishave = true;
        player->GuardianList.Set(index, guardian);
        menu->OpenMenu(UI_TYPE::GURDIANBOOK);
        Step(2);
        const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
        if (page) page->ClickEquipItem(index);
        return page;
    }
};

// The levels and every stat row, after a level gained: the level pair as a one-digit level goes to the next and to
// two digits, and the stats from their narrowest figures ("+60") to their widest ("+1,000").
TEST_F(GuardianUpgradePopupsTest, TheLevelUpResultsArrowsStandInTheMiddleOfTheirGaps) {
    const Ref<UIGuardianInfoPage> page = OpenBookOn(kOwl, 7);
    ASSERT_TRUE(page && page->levelupResult);
    UiGuardianLevelupResultPopup& result = *page->levelupResult;
    for (const auto [from, to] : {std::pair{6, 7}, std::pair{9, 10}, std::pair{1, 12}}) {
        result.Open(kOwl, from, to);
        Step(30);
        const std::string pair = fmt::format("Lv.{} to Lv.{}", from, to);
        const auto [left, right] =
            GapsBeside(*result.currLevelLabel, ArrowOfRow(*result.currLevelLabel), *result.nextLevelLabel);
        EXPECT_GT(left, 0) << pair;
        EXPECT_NEAR(left, right, 1.5f) << pair;
        for (size_t row = 0; row < result.arrows.size(); ++row) {
            ASSERT_TRUE(result.arrows[row]->GetNode().Active()) << pair;
            const auto [before, after] =
                GapsBeside(*result.currValues[row], result.arrows[row]->GetNode(), *result.nextValues[row]);
            EXPECT_GT(before, 0) << pair << ", " << result.currValues[row]->Text();
            EXPECT_NEAR(before, after, 1.5f)
                << pair << ", " << result.currValues[row]->Text() << " to " << result.nextValues[row]->Text();
        }
    }
}

// The grade-up popup's stat rows, the fox's figures against those of its next grade.
TEST_F(GuardianUpgradePopupsTest, TheGradeUpPopupsArrowsStandInTheMiddleOfTheirGaps) {
    const Ref<UIGuardianInfoPage> page = OpenBookOn(kFox, 30);
    ASSERT_TRUE(page && page->GradeupPopupObj);
    page->GradeupPopupObj->SetActive(true);
    Step(30);
    const Ref<UIGuardianGradeUpPopup> popup = page->GradeupPopupObj->Get<UIGuardianGradeUpPopup>();
    ASSERT_TRUE(popup);
    for (size_t row = 0; row < popup->currValues.size(); ++row) {
        Label& before = *popup->currValues[row];
        Label& after = *popup->nextValues[row];
        ASSERT_FALSE(before.Text().empty());
        const auto [left, right] = GapsBeside(before, ArrowOfRow(before), after);
        EXPECT_GT(left, 0) << before.Text();
        EXPECT_NEAR(left, right, 1.5f) << before.Text() << " to " << after.Text();
    }
}

}  // namespace
}  // namespace halcyra::test
