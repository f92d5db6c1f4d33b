/*
 * Turns a skill's table rows into per-target results and passes them to AddSkillEffect on the
 * caster's animator. ResolveSkillHit walks the effect lists of one level, picks targets anew for
 * each effect and builds a damage, stun or buff result per target, while ResolvePlainHit rolls
 * damage over a single target list, and does so in single play alone. Both bundle the caster, the
 * skill row and a level in a Cast that lives as long as the call. SendClipHitCheck raises
 * isCheckHit on the local player, and ResolvePlainHit lowers it on its caster.
 */
#include "characters/skills/hit_resolution.h"

#include "base/log.h"
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "characters/skills/skill_targets.h"
#include "engine/scene/game_time.h"
#include "net/network_send.h"
#include "world/object_manager.h"
#include "world/test_scene.h"

namespace halcyra {
namespace {

struct Cast {
    Shared<ObjectData> caster;
    // Held by reference, so the caller keeps its Row alive for as long as the Cast is in use.
    const XML_Skill& skill;
    // ResolveSkillHit stores the number from SkillLevel here; ResolvePlainHit stores that number
    // minus one, or 0 for a normal attack or a caster without player data.
    int level;
};

// Empty while there is nothing to resolve a hit for.
Shared<ObjectData> FindCaster(int oid) {
    // Without a local object the lookup is skipped, so callers get null for that as well as for an
    // unknown caster or one without a gameObject.
    const Shared<ObjectData> caster = LocalObject() ? ObjectManager::instance->GetObject(oid) : nullptr;
    return caster && caster->gameObject ? caster : nullptr;
}

int SkillLevel(const ObjectData& caster, const XML_Skill& skill) {
    // In single mode hitCheckSkillLevel overrides any learned level and is not clamped. Otherwise
    // a learned level of 0 becomes 1, and a caster without player data counts as level 1.
    if (ObjectManager::instance->isSingleMode) return ObjectManager::instance->hitCheckSkillLevel;
    const Shared<PlayerData> player = caster.playerData();
    return player ? std::max(player->GetSkillLevel(skill.index), 1) : 1;
}

// Only the first passive skill that belongs to the skill counts.
int PassiveBuffChance(const PlayerData& player, int skillIndex) {
    for (const auto& [index, level] : player.PassiveSkillList) {
        const auto passive = FindSkill(index);
        if (!passive || passive->parent_skill_index != skillIndex) continue;
        int chance = 0;
        if (const auto row = passive->getLevelInfo(level)) {
            for (const XML_Passive& bonus : row->Passives()) chance += bonus.buff_prob;
        }
        // A match whose level row is missing still ends the search, with 0.
        return chance;
    }
    return 0;
}

SkillEffectInfo BuffResult(const Cast& cast, const XML_Skill_Effect& effect) {
    // The result points at the effect row instead of copying it, so the row must outlive the
    // result, which may wait in the caster's buffer.
    SkillEffectInfo result{
        .buff_index = effect.buff_index,
        .buff_time = effect.buff_time,
        .buff_level = static_cast<uint8_t>(cast.level),
        .skEffct = &effect,
    };
    // An effect with a chance of 0 gets no passive bonus either, while a chance of 20 with a
    // passive worth 5 becomes 25.
    if (effect.buff_prob != 0) {
        const Shared<PlayerData> player = cast.caster->playerData();
        result.buff_prob =
            static_cast<float>(effect.buff_prob + (player ? PassiveBuffChance(*player, cast.skill.index) : 0));
    }
    return result;
}

int Reflected(const ObjectData& target, int damage) {
    // A negative rate counts as 0. With a rate of a quarter of kFullRate, 80 damage reflects 20.
    const int rate = std::max(target.status.reflection_damage_per(), 0);
    return Truncate(static_cast<float>(damage) * static_cast<float>(rate) / kFullRate);
}

int Absorbed(int stat) {
    // Scales the stat by a random factor between 1.6 and 2.8, so a stat of 10 gives roughly 16 to
    // 28.
    return Truncate(static_cast<float>(stat) * Random().Float(160, 280) * 0.01f);
}

SkillEffectInfo DamageResult(const Cast& cast, const ObjectData& target) {
    // A summoned object hits with its owner's stats: the roll, the doubling and the absorption
    // below are all read from the owner.
    const Shared<ObjectData> attacker = MasterOf(cast.caster);
    const DamageRoll roll = ObjectManager::instance->GetDamage(*attacker, target, cast.skill.index, cast.level);
    // A roll that lands for less than 1 is reported as a dodge too, so the target still gets a
    // result.
    if (roll.code < DamageRoll::kHit || roll.damage < 1) return {.damageFlag = DF_DODGE};

    const Shared<PlayerData> player = attacker->playerData();
    const bool mayDouble = player && player->double_dmg_prob >= 1 && cast.skill._default == XML_Skill::kNormalAttack;
    const bool isDouble = mayDouble && Random().Int(0, kFullRate) < player->double_dmg_prob;
    // The doubled value feeds everything after it: a roll of 50 becomes 100, and both the
    // reflection and the critical's share of mana are worked out from 100.
    const int damage = isDouble ? roll.damage * 2 : roll.damage;
    SkillEffectInfo result{
        .damageFlag = isDouble ? DF_DOUBLE_DMG : 0,
        .damage = damage,
        .realDamage = damage,
        .ReflectionDamage = Reflected(target, damage),
    };
    // Absorption belongs to critical hits, so other hits end here. The flags are combined, so a
    // doubled critical carries both.
    if (roll.code != DamageRoll::kCritical) return result;

    result.damageFlag |= DF_CRITICAL;
    result.Absorb_HP = Absorbed(attacker->status.hp_absorb());
    result.Absorb_MP = Absorbed(attacker->status.mp_absorb());
    if (player && player->mp_absorb_by_critical >= 1) {
        // Widened to 64 bits because the rate times the damage may not fit an int before the
        // division brings it down.
        result.Absorb_MP += static_cast<int>(int64_t{player->mp_absorb_by_critical} * damage / kFullRate);
    }
    return result;
}

SkillEffectInfo ResultOf(const Cast& cast, const XML_Skill_Effect& effect, SKILL_EFFECT type,
                         const ObjectData& target) {
    if (type == SE_DAMAGE) return DamageResult(cast, target);
    if (type == SE_STUN) return {.stunTime = effect.stun_time, .stunProb = effect.stun_prob};
    // Whatever is neither damage nor stun starts as a buff result, so SE_HP and the SE_DOT kinds
    // carry the buff's index, time and level as well.
    SkillEffectInfo result = BuffResult(cast, effect);
    if (type == SE_HP) result.Absorb_HP = effect.hp_value;
    return result;
}

void ApplySkillEffect(const Cast& cast, const XML_Skill_Effect& effect, SKILL_EFFECT type) {
    const auto targets = getSkillTarget(cast.caster, effect, cast.skill.index);
    // An empty list has to stop here, because front() below needs a first target.
    if (targets.empty() || !cast.caster->animator) return;

    SkillResults results;
    for (const Shared<ObjectData>& target : targets) {
        SkillEffectInfo result = ResultOf(cast, effect, type, *target);
        result.target = target->nOID;
        result.skillNum = cast.skill.index;
        results.Add(target->nOID, result);
    }
    // The final true makes the buffer append per target. se_damage and se_damage_object both
    // arrive as SE_DAMAGE, and without it the second set would push out the first.
    cast.caster->animator->skillEffect.AddSkillEffect(cast.skill.index, 0, cast.caster->nOID, targets.front()->nOID,
                                                      type, std::move(results), true);
}

SkillResults PlainResults(const Cast& cast, const ObjectManager::Objects& targets) {
    SkillResults results;
    int reflected = 0;
    for (const Shared<ObjectData>& target : targets) {
        const DamageRoll roll = ObjectManager::instance->GetDamage(*cast.caster, *target, cast.skill.index, cast.level);
        // A miss leaves no entry at all, unlike in DamageResult, which reports a dodge.
        if (roll.code < DamageRoll::kHit) continue;
        const int flag = roll.code == DamageRoll::kCritical ? DF_CRITICAL : 0;
        results.Add(target->nOID,
                    {.target = target->nOID, .damageFlag = flag, .damage = roll.damage, .realDamage = roll.damage});
        reflected += Reflected(*target, roll.damage);
    }
    // Reflection is summed into one entry keyed by the caster itself: targets that reflect 5, 0
    // and 7 give a single result of 12.
    if (reflected > 0) results.Add(cast.caster->nOID, {.target = cast.caster->nOID, .ReflectionDamage = reflected});
    return results;
}

}  // namespace

void ResolveSkillHit(int casterOID, int skillNum) {
    const Shared<ObjectData> caster = FindCaster(casterOID);
    // A dead caster stops here unless it is an object, whose skill still resolves.
    if (!caster || (caster->isDead() && !caster->isObject)) return;
    const auto skill = FindSkill(skillNum);
    if (!skill) return LogDebug("Find Not Skill==={}", skillNum);

    const Cast cast{caster, *skill, SkillLevel(*caster, *skill)};
    const auto level = skill->getLevelInfo(cast.level);
    if (!level) return LogDebug("Find Not Skill Level ={}:{}", skillNum, cast.level);
    const auto effects = level->Effects();
    if (!effects) return LogDebug("Find Not Skill Level Effect ={}:{}", skillNum, cast.level);

    const auto apply = [&](const std::vector<XML_Skill_Effect>& list, SKILL_EFFECT type) {
        for (const XML_Skill_Effect& effect : list) ApplySkillEffect(cast, effect, type);
    };
    // Online, what the caster does for its own side comes from the server.
    if (IsSinglePlay()) {
        if (const auto summon = FirstRow(effects->se_summon_object))
            ObjectManager::instance->CreateSummonNPC(*summon, caster);
        apply(effects->se_buff, SE_BUFF);
        apply(effects->se_buff_curhp, SE_BUFF_CURHP);
        apply(effects->se_buff_party_object_healing, SE_BUFF);
        apply(effects->se_buff_party_object, SE_BUFF);
    }
    apply(effects->se_debuff, SE_DEBUFF);
    apply(effects->se_damage, SE_DAMAGE);
    apply(effects->se_damage_object, SE_DAMAGE);
    apply(effects->se_stun, SE_STUN);
    apply(effects->se_dot_by_my_damage_per, SE_DOT_BY_MY_DAMAGE_PER);
    apply(effects->se_dot_by_target_hp_per, SE_DOT_BY_TARGET_HP_PER);
    apply(effects->se_hp, SE_HP);
}

void ResolvePlainHit(int casterOID, int skillNum) {
    const Shared<ObjectData> caster = FindCaster(casterOID);
    if (!caster || caster->isDead()) return;
    // Lowered before the checks below, so the flag is cleared even online or when the skill is
    // unknown.
    caster->isCheckHit = false;
    const auto skill = FindSkill(skillNum);
    if (!skill || !IsSinglePlay() || !caster->animator) return;

    const bool hasLevels = caster->playerData() && skill->_default != XML_Skill::kNormalAttack;
    // A SkillLevel of 3 becomes 2 here.
    const Cast cast{caster, *skill, hasLevels ? SkillLevel(*caster, *skill) - 1 : 0};
    const auto targets = getSkillTarget(caster, *skill);
    if (targets.empty()) return;
    // With isSingle false the buffer holds one set per kind, so a second plain hit that comes
    // while the first still waits makes the first land.
    caster->animator->skillEffect.AddSkillEffect(skillNum, 0, casterOID, targets.front()->nOID, SE_DAMAGE,
                                                 PlainResults(cast, targets), false);
}

void SendClipHitCheck(int casterOID, int skillNum) {
    const Shared<ObjectData> local = LocalObject();
    if (!local || local->nOID != casterOID) return;
    // Raised before the mode check, so in single play and in the test scene the flag is set
    // although no packet leaves.
    local->isCheckHit = true;
    // The test scene has no server to ask.
    if (!IsSinglePlay() && !TestSceneManager::instance) Network_Send::instance->C2G_Sp_Execute_Packet(skillNum);
}

}  // namespace halcyra
