// Keeps results, and hands them out one hit at a time.
#include "characters/char_animator.h"
#include "characters/skill_event_info.h"
#include "characters/skills/skill_rows.h"
#include "world/object_manager.h"

namespace halcyra {

// Results left from the same skill's previous run land before the new run starts, while those in
// effectSingleList_ are dropped. ClearSkill goes first and extract empties the buffer entry, so
// whatever ApplyDamage sets off finds neither the old skill as current nor the same results a
// second time. The row must not be null.
void SkillEventInfo::ResetSkill(Row<XML_Skill> skill, int objectOID) {
    ClearSkill();
    if (const auto left = effectList_.extract(skill->index)) {
        for (const auto& [type, results] : left.mapped()) {
            ApplyDamage(skill->index, objectOID, type, results, 0, 1, skill, false);
        }
    }
    effectSingleList_.erase(skill->index);
    skillInfo = skill;
    OID = objectOID;
    skillIndex = skill->index;
}

void SkillEventInfo::ClearSkill() {
    skillInfo = nullptr;
    // bufferedCaster_ is left alone, since ApplyShare falls back on it once OID is 0.
    skillIndex = OID = OID_Target = step = 0;
}

// Discards what waits in both buffers without applying it.
void SkillEventInfo::ClearSkillHit(int skillID) {
    effectList_.erase(skillID);
    effectSingleList_.erase(skillID);
}

void SkillEventInfo::AddSkillEffect(int skillID, uint8_t resultStep, int casterOID, int targetOID, SKILL_EFFECT type,
                                    SkillResults results, bool isSingle) {
    const Shared<ObjectData> caster = ObjectManager::instance->GetObject(casterOID);
    const bool hasNoHitTimes = caster && caster->animator && !caster->animator->motionEventState();
    // Results wait only where a later hit can release them. For a skill other than the current
    // one, or a caster whose animator has no motionEventState, they land at once.
    if (skillID != skillIndex || hasNoHitTimes) {
        return ApplyDamage(skillID, casterOID, type, results, 0, 1, FindSkill(skillID), isSingle);
    }

    step = resultStep;
    OID_Target = targetOID;
    bufferedCaster_ = casterOID;
    if (isSingle) {
        SkillResultLists& lists = effectSingleList_[skillID][type];
        for (const auto& [target, result] : results) lists[target].push_back(result);
        return;
    }
    // There is room for one of each kind: the older one gives way, and lands now.
    auto& kinds = effectList_[skillID];
    // Copied out before Remove and applied after the new set is stored, so the buffer is already
    // in order if landing the older set leads back here.
    const SkillResults older = kinds.Get(type);
    kinds.Remove(type);
    kinds.Add(type, std::move(results));
    if (!older.empty()) ApplyDamage(skillID, casterOID, type, older, 0, 1, FindSkill(skillID), false);
}

bool SkillEventInfo::ApplyHit(int count, int totalCount, bool isSingle, int skillID) {
    return isSingle ? ApplyShare(effectSingleList_, count, totalCount, true, skillID)
                    : ApplyShare(effectList_, count, totalCount, false, skillID);
}

template <class Results>
bool SkillEventInfo::ApplyShare(Buffer<Results>& buffer, int count, int totalCount, bool isSingle, int skillID) {
    const auto entry = buffer.find(skillID);
    if (entry == buffer.end()) return false;
    // Copies, because a hit can end the very skill that deals it.
    const auto kinds = entry->second;
    const int caster = OID != 0 ? OID : bufferedCaster_;
    const Row<XML_Skill> skill = skillInfo;
    // A count of 0 marks the last share. The entry goes before its results land, so a further hit
    // finds nothing and returns false.
    if (count == 0) buffer.erase(entry);

    for (const auto& [type, results] : kinds)
        ApplyDamage(skillID, caster, type, results, count, totalCount, skill, isSingle);
    return true;
}

}  // namespace halcyra
