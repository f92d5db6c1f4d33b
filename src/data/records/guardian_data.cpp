/*
 * Fills a guardian from its table row and scales its main stats by level. The row must be loaded
 * first, because the level change looks up its base values by the stored index and its growth step
 * by the stored grade.
 */
#include "data/records/guardian_data.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/battle_points.h"
#include "data/util/item_rules.h"

namespace halcyra {

bool GuardianData::setTableData(Row<XML_Guardian> row) {
    if (!row) return false;

    // Written directly, since the stats copied below are already those of level 1.
    level_ = 1;
    exp = 0;
    ishave = false;
    index = row->index;
    item_index = row->item_index;
    name = row->name;
    name_index = row->name_index;
    grade = row->grade;
    gradeup_guardian_index = row->gradeup_guardian_index;
    for (size_t i = 0; i < mainStats.size(); ++i) mainStats[i] = {row->main[i], row->value[i]};
    iconeffect = row->iconeffect;
    skill_index = row->skill_index;
    ui_skillicon_type = row->ui_skillicon_type;
    transform = row->transform;
    path = row->path;
    // The table holds hundredths: 150 becomes 1.5.
    scale = static_cast<float>(row->scale) * 0.01f;
    distance = row->distance;
    distance_min = row->distance_min;
    attack_distance = row->attack_distance;
    skill_scale = static_cast<float>(row->skill_scale) * 0.01f;
    atlasname = row->atlasname;
    guardianicon = row->guardianicon;
    return true;
}

bool GuardianData::SetGuardianIndex(int guardianIndex) {
    return setTableData(GetTable<XML_Guardian_Table>()->Find(guardianIndex));
}

void GuardianData::SetLevel(int level) {
    // Loading a row leaves level 1, so setting 1 straight afterwards does nothing.
    if (level == level_) return;
    level_ = level;

    const auto row = GetTable<XML_Guardian_Table>()->Find(index);
    if (!row) return;
    for (const auto& step : GetTable<XML_GameData_Table>()->GuardianLevels()) {
        if (step.grade != grade || step.level != level) continue;
        for (size_t i = 0; i < mainStats.size(); ++i) {
            // Starts from the row's base value, not the current stat, so repeated level changes do
            // not compound.
            mainStats[i].value = row->value[i] + CommonUtil::ShareOf(row->value[i], step.main_attr_up_per);
        }
    }
}

// Worked out on each call, so it follows the latest level.
int GuardianData::battlePoint() const {
    return CommonUtil::GetGuardianDataBattlePoint(*this);
}

}  // namespace halcyra
