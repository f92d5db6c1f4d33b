/*
 * Builds a buff's record from its table row and finds its full duration. The columns are copied in
 * the initializer list; the duration depends on whether an item or a skill gives the buff.
 */
#include "world/object_buff.h"

#include "base/text.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"

namespace halcyra {

ObjectBuff::ObjectBuff(const XML_Buff& row, uint8_t level)
    : buff_index(row.index),
      buff_level(level),
      buff_icon(row.buff_icon),
      isDebuff(Contains(row.property, "debuff")),
      buff_class(row.buff_class),
      char_state_type(row.char_state_type),
      buff_direction(row.buff_direction),
      refresh_type(row.refresh_type),
      special_effect(row.special_effect),
      guildwar_buffcancel(row.guildwar_buffcancel),
      save(row.save) {
    // Fills only the paths; the nodes stay empty here.
    for (size_t slot = 0; slot < effects.size(); ++slot) effects[slot].path = row.effectPrefab[slot];
    // Reads `buff_level`, so it has to follow the initializers.
    FindDuration(row);
}

void ObjectBuff::FindDuration(const XML_Buff& row) {
    if (row.buff_by_type == E_BUFF_TYPE::bbt_item) {
        // Without a row for this level, `buffMaxTime` stays 0 and `questCount` stays 1.
        if (const auto level = row.getLevelInfo(buff_level)) {
            buffMaxTime = level->buff_time;
            questCount = level->quest_count;
        }
    } else if (row.buff_by_type == E_BUFF_TYPE::bbt_skill) {
        const auto skill = GetTable<XML_Skill_Table>()->Find(row.buff_by_index);
        const auto level = skill ? skill->getLevelInfo(buff_level) : nullptr;
        if (!level || !level->Effects()) return;

        // The time belongs to the skill effect that gives this buff. Debuffs are searched first,
        // so they win if both lists name it; if neither does, the time stays 0.
        auto giver = FindRow(level->Effects()->se_debuff, &XML_Skill_Effect::buff_index, row.index);
        if (!giver) giver = FindRow(level->Effects()->se_buff, &XML_Skill_Effect::buff_index, row.index);
        if (giver) buffMaxTime = giver->buff_time;
    }
}

}  // namespace halcyra
