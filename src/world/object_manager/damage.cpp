/*
 * Computes the damage of single hits and of effects over time from the stats of both sides.
 * GetDamage first asks for a fixed blow of the tutorial, then tests immunity and rolls the hit,
 * and only then adds base and main damage and applies the PvP and critical factors. Magic and
 * physical damage share these formulas and differ in the stats and divisors of a DamageKind.
 * GetDotDamage has its own formula, but shares the base damage and the rates.
 */
#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/scene/game_time.h"
#include "modes/tutorial/tutorial_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// From this many levels above the attacker on, a target is harder to hit.
constexpr int kWideLevelGap = 15;
constexpr int kGunnerPassiveSkill = 311;

// What sets magic damage apart from physical damage.
struct DamageKind {
    // Pointers to the getters, so that MainDamage reads the magic or the physical stats without a
    // branch. The initialisers below follow the order of these fields.
    int (CharacterStatus::*attack)() const;
    int (CharacterStatus::*defence)() const;
    float accuracyDivisor;
    float gapDivisor;
    float bonusDivisor;
    float mainDivisor;
    float criticalDivisor;
    float pvpDivisor;
};

constexpr DamageKind kMagic{
    &CharacterStatus::magic_dmg, &CharacterStatus::magic_ac, 13800, 185, 115, 21500, 10400, 51989};
constexpr DamageKind kPhysical{
    &CharacterStatus::physical_dmg, &CharacterStatus::physical_ac, 14500, 200, 135, 22500, 10700, 53781};

// The formulas compute in single precision throughout.
float F(int value) {
    return static_cast<float>(value);
}

// The intro is staged: its blows are fixed, so that it always plays out the same way.
std::optional<int> TutorialDamage(const ObjectData& attacker, const ObjectData& target, int skillIndex) {
    // An empty result leaves the blow to the normal formulas, while 0 is a decided blow without
    // damage.
    constexpr int kBoss = 804;
    constexpr int kInvulnerable = 807;
    constexpr int kFinishingSkill = 1066;
    constexpr int kPlayerBlow = 2600;
    constexpr int kInvulnerableBlow = 500;

    const Shared<ObjectData> player = LocalObject();
    if (!TutorialManager::instance || !player) return std::nullopt;
    const bool isPlayerFit = F(player->status.cur_hp) / F(player->status.max_hp()) >= 0.5f;

    // Tested before the finishing skill, so even that does nothing to the boss while the player
    // has half his HP or more.
    if (target.charID == kInvulnerable || (target.charID == kBoss && isPlayerFit)) return 0;
    if (skillIndex == kFinishingSkill) return std::nullopt;
    if (&attacker == player.Get()) return kPlayerBlow;
    // A player with 1000 HP loses 100 a blow. At 500 he still counts as fit and drops to 400; from
    // then on the boss falls through to the last line and deals 0.
    if (attacker.charID == kBoss && isPlayerFit) return player->status.max_hp() / 10;
    return attacker.charID == kInvulnerable ? kInvulnerableBlow : 0;
}

bool IsImmune(const ObjectData& target) {
    return std::ranges::any_of(
        target.getBuffList(), [](const auto& buff) { return buff->char_state_type == E_BUFF_CHAR_STATE_TYPE::cst_bs; });
}

bool IsPlayer(const ObjectData& object) {
    // A record that is already attached counts even when the player id is 0.
    return object.nPID != 0 || object.playerData();
}

bool RollsHit(const CharacterStatus& attacker, const CharacterStatus& target) {
    constexpr float kLeastPercent = 10;
    const float factor = target.level - attacker.level < kWideLevelGap ? 2 : 1.4f;
    // A lead of 5000 in accuracy gives 2 * 5000 / 200 = 50 percent, or 35 with the factor 1.4 of a
    // wide level gap. A negative lead still leaves the least chance of 10, and results above 100
    // always hit.
    const float percent = std::max(factor * F(attacker.accuracy() - target.dodge()) / 200, kLeastPercent);
    return Random().Float(0, 100) <= percent;
}

bool RollsCritical(const CharacterStatus& attacker, const CharacterStatus& target) {
    constexpr int kFallbackChance = 100;
    const float factor = target.level - attacker.level < kWideLevelGap ? 1 : 0.85f;
    // A lead of zero or less is replaced by the fallback, so the chance never becomes zero or
    // negative.
    const int lead = attacker.critical_prob() - target.critical_prob_resist();
    return Random().Float(0, 1) < factor * F(lead > 0 ? lead : kFallbackChance) / kFullRate;
}

int CriticalCoefficient(const ObjectData& attacker) {
    // A summon takes the coefficient of its owner's class; an attacker without any player behind
    // it gets 0.
    Shared<PlayerData> player = attacker.ownerObjData ? attacker.ownerObjData->playerData() : nullptr;
    if (!player) player = attacker.playerData();
    const auto row = player ? GetTable<XML_ClassDataTable>()->classList.Find(player->charType.byClass) : nullptr;
    return row ? row->damage_critical_coefficient : 0;
}

int SkillDamage(const ObjectData& attacker, Row<XML_Skill> skill, int level) {
    const auto entry = skill ? skill->getLevelInfo(level) : nullptr;
    if (!entry || !entry->Effects()) return 0;
    // Damage to objects takes precedence over general damage, and only the first row of either
    // counts.
    auto effect = FirstRow(entry->Effects()->se_damage_object);
    if (!effect) effect = FirstRow(entry->Effects()->se_damage);
    if (!effect) return 0;

    // The bonus is a flat amount on top, given to players for this one skill alone.
    const bool isStrengthened = skill->index == kGunnerPassiveSkill && attacker.playerData();
    return effect->damage + (isStrengthened ? attacker.playerData()->guuner_dmg_per : 0);
}

// The least that a hit deals.
float BaseDamage(int attack, float roll, int level) {
    // Attack 10000 with a roll of 100 at level 42 gives 10000 * 100 / 1000 = 1000, times 462 / 420
    // = 1100.
    return F(attack) * roll / 1000 * F(level + 420) / 420;
}

int DamageRate(const CharacterStatus& attacker, const CharacterStatus& target) {
    // Comes to 12000 when both bonuses are 0. It can fall to zero or below with enough reduction,
    // which GetDotDamage guards against with a minimum.
    return attacker.dmg_all_per() + 12000 - target.dmg_all_reduced_per();
}

float PvpRate(const CharacterStatus& attacker, const CharacterStatus& target) {
    return F(attacker.pvp_dmg_inc + kFullRate - target.pvp_dmg_dec);
}

// What a hit deals on top of the base.
float MainDamage(const CharacterStatus& attacker, const CharacterStatus& target, const DamageKind& kind,
                 int skillDamage) {
    const float attack = F((attacker.*kind.attack)());
    // Attack 1000 against defence 1200 leaves 3000 - 2400 = 600. From defence 1500 on the result
    // stays at 1, so it never turns negative.
    const float pierce = std::max(3 * attack - 2 * F((target.*kind.defence)()), 1.0f);
    const float aim = F(attacker.accuracy() + 5000) / kind.accuracyDivisor;
    const float force = F(target.level - attacker.level + 250) * attack / kind.gapDivisor;
    const float bonus =
        (aim + force) / kind.bonusDivisor * Random().Float(35, 70) * F(DamageRate(attacker, target)) / 12600;
    // The random part is 1800 to 3000, so a plain attack without skill damage still has power.
    const float power = F(skillDamage) + 12 * Random().Float(150, 250);
    return power * (pierce + bonus) / kind.mainDivisor;
}

}  // namespace

DamageRoll ObjectManager::GetDamage(const ObjectData& attacker, const ObjectData& target, int skillIndex,
                                    int skillLevel) const {
    // The fixed damage goes into the code as well, so a blow of 0 reads as kNoHit.
    if (const auto fixed = TutorialDamage(attacker, target, skillIndex)) return {.code = *fixed, .damage = *fixed};
    const CharacterStatus& mine = attacker.status;
    const CharacterStatus& theirs = target.status;
    if (IsImmune(target) || !RollsHit(mine, theirs)) return {};

    // A monster's plain attack has no skill, and is physical.
    const auto skill = GetTable<XML_Skill_Table>()->Find(skillIndex);
    const DamageKind& kind = skill && skill->attacktype == "magic" ? kMagic : kPhysical;
    // Rolled once and kept, because the same value is part of the sum and the lower limit at the
    // end.
    const float base = BaseDamage((mine.*kind.attack)(), Random().Float(70, 110), mine.level);
    float damage = base + MainDamage(mine, theirs, kind, SkillDamage(attacker, skill, skillLevel));
    if (IsPlayer(attacker) && IsPlayer(target)) damage = damage * PvpRate(mine, theirs) / kind.pvpDivisor;

    const bool isCritical = RollsCritical(mine, theirs);
    if (isCritical) {
        // Applied after the PvP factor, so a critical hit between players is scaled by both.
        const int rate = CriticalCoefficient(attacker) + kFullRate + mine.critical_dmg() - theirs.critical_dmg_resist();
        damage = damage * F(rate) / kind.criticalDivisor;
    }
    // The PvP and critical factors may push the sum below the base, and the base then counts
    // instead.
    return {.code = isCritical ? DamageRoll::kCritical : DamageRoll::kHit,
            .damage = std::max(Truncate(damage), Truncate(base))};
}

int ObjectManager::GetDotDamage(const ObjectData& attacker, const ObjectData& target, const XML_Skill_Effect& effect,
                                SKILL_EFFECT type) {
    if (type != SE_DOT_BY_TARGET_HP_PER && type != SE_DOT_BY_MY_DAMAGE_PER) return 0;
    const CharacterStatus& mine = attacker.status;
    const CharacterStatus& theirs = target.status;
    const int spread = Random().Int(20, 30);
    // Added to both kinds as a seventeenth, so a tick does not depend on the effect's share alone.
    const float base = BaseDamage(mine.magic_dmg(), F(Random().Int(31, 71)), mine.level);

    const bool byHp = type == SE_DOT_BY_TARGET_HP_PER;
    const float share = byHp ? F(theirs.max_hp()) * F(effect.buff_dot_per) / kFullRate
                             : F(effect.buff_dot_per) * F(mine.magic_dmg()) / 5000;
    const float power = share * F(spread + 100) / 100;
    // The minimum keeps the rate positive, so that reduction cannot turn a tick into healing.
    const float rate = F(std::max(100, DamageRate(mine, theirs)));
    const float divisor = byHp ? 15600 : 16800;

    const bool isPvp = attacker.nPID != 0 && target.nPID != 0;
    // With power 1300 and rate 12000, an HP effect ticks for 1300 * 12000 / 15600 = 1000. Between
    // players whose PvP stats cancel out it is a tenth, 100; the base share is added afterwards.
    const float tick = isPvp ? power * PvpRate(mine, theirs) / kFullRate * rate / divisor / 10 : power * rate / divisor;
    return Truncate(base / 17 + tick);
}

}  // namespace halcyra
