// Keeps the results of a skill until the hit times of its animation.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "data/tables/skill_table.h"
#include "net/protocol/combat_codes.h"

namespace halcyra {

// What one effect of a skill does to one target.
struct SkillEffectInfo {
    int target = 0;
    int time = 0;
    int damageFlag = 0;
    int damage = 0;
    int realDamage = 0;
    int HP_target = 0;
    int Absorb_HP = 0;
    int Absorb_MP = 0;
    int ReflectionDamage = 0;
    int buff_index = 0;
    int buff_time = 0;
    uint8_t buff_level = 0;
    uint8_t buff_flag = 0;
};

// By the target's object id.
using SkillResults = OrderedMap<int, SkillEffectInfo>;

class SkillEventInfo {
public:
    void AddSkillEffect(int /*skillID*/, uint8_t /*step*/, int /*casterOID*/, int /*targetOID*/, SKILL_EFFECT /*type*/,
                        SkillResults /*results*/, bool /*isSingle*/) {
        NotBuilt();
    }
    static void ApplyDamage(int /*skillID*/, int /*casterOID*/, SKILL_EFFECT /*type*/, const SkillResults& /*results*/,
                            int /*count*/, int /*totalCount*/, Row<XML_Skill> /*skill*/, bool /*isSingle*/) {
        NotBuilt();
    }
};

}  // namespace halcyra
