/*
 * Fills a popup that sets the stats of a new achievement grade beside those of the grade below,
 * then keeps it open for a short delay. SetCurrGrade reads both table rows, writes the labels and
 * starts CloseEnable, which sets isClose when the delay is over; until then Close does nothing.
 * OnHide destroys the node, so a hidden popup is not filled again.
 */
#include "ui/screens/progress/ui_achieve_garde_up_result.h"

#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_achievement_levelup_info;
using TXGameTable::XML_GameData_Table;

Row<XML_GameData_achievement_levelup_info> GradeRow(int level) {
    return FindRow(GetTable<XML_GameData_Table>()->AchievementLevels(), &XML_GameData_achievement_levelup_info::level,
                   level);
}

// The key picks the text code and the code picks the number format, so a stat's value and its gain
// are written in the same form.
std::string StatText(std::string_view key, int value) {
    const int code = CommonUtil::GetAttributeTextIndex(key);
    return CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code));
}

}  // namespace

HALCYRA_COMPONENT(UIAchieveGardeUPResult);

void UIAchieveGardeUPResult::Describe(Type<UIAchieveGardeUPResult>& type) {
    type.Field("gradeIcon", &UIAchieveGardeUPResult::gradeIcon);
    type.Field("infoLabel", &UIAchieveGardeUPResult::infoLabel);
    type.Field("currGradeAttrLabels", &UIAchieveGardeUPResult::currGradeAttrLabels);
    type.Field("nextGradeAttrLabels", &UIAchieveGardeUPResult::nextGradeAttrLabels);
    type.Field("GradeAttrGapLabels", &UIAchieveGardeUPResult::GradeAttrGapLabels);
    type.Field("CloseLabelObj", &UIAchieveGardeUPResult::CloseLabelObj);
    type.Method("UIInit", &UIAchieveGardeUPResult::UIInit);
    type.Method("Close", &UIAchieveGardeUPResult::Close);
}

void UIAchieveGardeUPResult::UIInit() {
    UIGameMenu::PushPopup(&GetNode());
}

void UIAchieveGardeUPResult::SetCurrGrade(int grade) {
    currGrade_ = grade;
    const auto now = GradeRow(grade);
    // Grade 1 has no grade below it, so its own row stands in and the check passes; grade 4 is
    // compared with row 3.
    const auto before = grade == 1 ? now : GradeRow(grade - 1);
    if (!now || !before) {
        SetActive(false);
        return;
    }
    const size_t rows = nextGradeAttrLabels.size();
    // The next-grade labels and the stat values bound the loop. The other two label lists are read
    // with at(), which throws if either is shorter.
    for (size_t i = 0; i < rows && i < now->attr_value.size(); ++i) {
        if (grade == 1) {
            nextGradeAttrLabels[i]->SetText("");
            const std::string own = StatText(now->attr_type[i], now->attr_value[i]);
            currGradeAttrLabels.at(i)->SetText(own);
            GradeAttrGapLabels.at(i)->SetText(own);
            continue;
        }
        currGradeAttrLabels.at(i)->SetText(StatText(before->attr_type[i], before->attr_value[i]));
        nextGradeAttrLabels[i]->SetText(StatText(now->attr_type[i], now->attr_value[i]));
        // Stats are paired by their position in the two rows: 120 before and 150 now gives a gain
        // of 30.
        GradeAttrGapLabels.at(i)->SetText(StatText(now->attr_type[i], now->attr_value[i] - before->attr_value[i]));
    }
    gradeIcon->SetSprite(Format("Grade_{0:D2}", grade));
    infoLabel->SetText(Format("{0} 등급이 되었습니다.", grade));
    CloseLabelObj->SetActive(false);
    // Cleared before the routine starts, so that a popup filled a second time refuses Close until
    // the new delay has run.
    isClose = false;
    RestartRoutine("CloseEnable", CloseEnable());
}

Routine UIAchieveGardeUPResult::CloseEnable() {
    co_await RealSeconds(kCloseDelaySeconds);
    CloseLabelObj->SetActive(true);
    isClose = true;
}

void UIAchieveGardeUPResult::Close() {
    if (isClose) SetActive(false);
}

void UIAchieveGardeUPResult::OnHide() {
    GetNode().Destroy();
}

}  // namespace halcyra
