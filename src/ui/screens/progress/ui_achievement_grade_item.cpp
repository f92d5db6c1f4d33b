/*
 * Draws one grade from its table row and marks how it stands to the player's own. SetInfo stores
 * the level that ShowMarker later compares with the player's grade, so the marks can be renewed
 * without the table row.
 */
#include "ui/screens/progress/ui_achievement_grade_item.h"

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIAchievementGradeItem);

void UIAchievementGradeItem::Describe(Type<UIAchievementGradeItem>& type) {
    type.Field("gradeIcon", &UIAchievementGradeItem::gradeIcon);
    type.Field("LevelLabel", &UIAchievementGradeItem::LevelLabel);
    type.Field("descLabel", &UIAchievementGradeItem::descLabel);
    type.Field("activeSpr", &UIAchievementGradeItem::activeSpr);
    type.Field("reachedMark", &UIAchievementGradeItem::reachedMark).Optional();
    type.Field("lockMark", &UIAchievementGradeItem::lockMark).Optional();
    type.Field("statusLabelArr", &UIAchievementGradeItem::statusLabelArr);
}

void UIAchievementGradeItem::OnShow() {
    ShowMarker();
}

void UIAchievementGradeItem::SetInfo(const TXGameTable::XML_GameData_achievement_levelup_info& grade) {
    gradeIcon->SetSprite(Format("medal_{0}", grade.level));
    // Reads the size of the sprite just set, so it must follow SetSprite.
    gradeIcon->SetSize(gradeIcon->SpriteSize());
    LevelLabel->SetText(Format("{0} 등급", grade.level));
    descLabel->SetText(grade.desc);
    infoLevel = grade.level;
    ShowMarker();
    for (size_t column = 0; column < statusLabelArr.size() && column < grade.attr_value.size(); ++column) {
        statusLabelArr[column]->SetText(Format("{0:N0}", grade.attr_value[column]));
    }
}

void UIAchievementGradeItem::ShowMarker() {
    const Shared<PlayerData> player = LocalPlayer();
    const int grade = player ? player->achievement_level : 0;
    // For a player of grade 3, row 2 has the marker and the reached mark, row 3 has neither, and
    // row 4 has the marker and the lock. Without a player the grade counts as 0: the marker shows
    // on every row and nothing is reached.
    activeSpr->SetActive(!player || grade != infoLevel);
    if (reachedMark) reachedMark->SetActive(player && infoLevel < grade);
    if (lockMark) lockMark->SetActive(infoLevel > grade);
}

}  // namespace halcyra
