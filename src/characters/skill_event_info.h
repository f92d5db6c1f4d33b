// Keeps the results of a skill until the hit times of its animation.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/tables/skill_table.h"
#include "net/protocol/combat_codes.h"

namespace halcyra {

// What one effect of a skill does to one target. The amounts are totals over all the skill's hits.
struct SkillEffectInfo {
    int skillNum = 0;
    int target = 0;
    int time = 0;
    int damageFlag = 0;
    int damage = 0;
    int realDamage = 0;
    int HP_target = 0;
    int Absorb_HP = 0;
    int Absorb_MP = 0;
    int ReflectionDamage = 0;
    int stunTime = 0;  // milliseconds
    int stunProb = 0;  // percent
    int buff_index = 0;
    int buff_time = 0;
    uint8_t buff_level = 0;
    float buff_prob = 100;  // percent
    uint8_t buff_flag = 0;
    Row<XML_Skill_Effect> skEffct;
};

// Both by the target's object id.
using SkillResults = OrderedMap<int, SkillEffectInfo>;
using SkillResultLists = OrderedMap<int, std::vector<SkillEffectInfo>>;

// Hits count down: of `totalCount` hits the first has the count `totalCount - 1`, and the last 0.
// `isSingle` marks the results that the client has worked out itself.
class SkillEventInfo {
public:
    // Makes this the skill that is being animated. What the server had left of its last use is applied first.
    void ResetSkill(Row<XML_Skill> skill, int objectOID);
    void ClearSkill();
    // Drops the skill's results without applying them.
    void ClearSkillHit(int skillID);

    // Results that have no hit time to wait for are applied at once.
    void AddSkillEffect(int skillID, uint8_t resultStep, int casterOID, int targetOID, SKILL_EFFECT type,
                        SkillResults results, bool isSingle);
    // Applies one hit's share of the skill's results; false when there are none yet.
    bool ApplyHit(int count, int totalCount, bool isSingle, int skillID);

    static void ApplyDamage(int skillID, int casterOID, SKILL_EFFECT type, const SkillResults& results, int count,
                            int totalCount, Row<XML_Skill> skill, bool isSingle);
    static void ApplyDamage(int skillID, int casterOID, SKILL_EFFECT type, const SkillResultLists& results, int count,
                            int totalCount, Row<XML_Skill> skill, bool isSingle);

    int skillIndex = 0;  // 0 while none is animated
    Row<XML_Skill> skillInfo;
    int OID = 0;  // its caster
    // Of the last results that were kept.
    uint8_t step = 0;
    int OID_Target = 0;

private:
    // By skill, then by the kind of effect.
    template <class Results>
    using Buffer = std::map<int, OrderedMap<SKILL_EFFECT, Results>>;

    template <class Results>
    bool ApplyShare(Buffer<Results>& buffer, int count, int totalCount, bool isSingle, int skillID);

    // Who cast what is buffered: a skill that is stopped before its last hit time forgets its caster, but what it
    // has left still lands as his.
    int bufferedCaster_ = 0;

    Buffer<SkillResults> effectList_;
    Buffer<SkillResultLists> effectSingleList_;
};

}  // namespace halcyra
