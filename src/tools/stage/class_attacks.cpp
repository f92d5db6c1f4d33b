/*
 * Refills a player's normal attack list from the skill table, in table order, with the rows marked
 * as normal attacks of the player's class.
 */
#include "tools/stage/class_attacks.h"

#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"

namespace halcyra {

void GiveNormalAttacks(PlayerData& player) {
    player.normalAttackList.clear();
    const Row<XML_Skill_Table> skills = GetTable<XML_Skill_Table>();
    // Clearing comes first, so a missing table leaves an empty list.
    if (!skills) return;
    for (const XML_Skill& skill : skills->skill) {
        if (skill.class_type == player.charType.byClass && skill._default == XML_Skill::kNormalAttack)
            player.normalAttackList.push_back(skill.index);
    }
}

}  // namespace halcyra
