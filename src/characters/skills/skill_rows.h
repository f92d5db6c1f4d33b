// The table lookups that skills need everywhere.
#pragma once

#include <optional>

#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "world/object_data.h"

namespace halcyra {

inline Row<XML_Skill> FindSkill(int index) {
    const auto table = GetTable<XML_Skill_Table>();
    return table ? table->Find(index) : nullptr;
}

inline Row<XML_Npc> NpcRowOf(const ObjectData& object) {
    return GetTable<XML_Npc_Table>()->Find(object.charID);
}

// How far a body reaches towards its attacker, in tenths of a unit.
inline std::optional<float> AttackVolume(const ObjectData& target) {
    const auto row = NpcRowOf(target);
    return row ? std::optional(static_cast<float>(row->attack_volume)) : std::nullopt;
}

// `level` counts the skill's level rows from 0.
inline Row<XML_Skill_Effect_Table> EffectsAt(const XML_Skill& skill, int level) {
    const auto row = RowAt(skill.Levels(), level);
    return row ? row->Effects() : nullptr;
}

// Where the first effect of a list lands.
inline Row<XML_Skill_Effect_Area> FirstArea(const std::vector<XML_Skill_Effect>& effects) {
    return effects.empty() ? nullptr : FirstRow(effects.front().skill_target_info);
}

}  // namespace halcyra
