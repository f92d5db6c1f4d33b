/*
 * Joins three things to each attribute code: a label, a display format and the buff counters it
 * moves. The text functions and the buff functions share one constant table, which they search by
 * code; string keys are first turned into codes. Adding a buff shifts counters in the target's
 * status, and removing it shifts them back by the same amount, so both calls need the same key and
 * value. The two healing codes change current HP or MP instead of a counter. Passive skills are
 * looked up apart from this, in the skill table.
 */
#include "data/util/attributes.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "data/tables/attribute_keys.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "world/object_data.h"

namespace halcyra::CommonUtil {
namespace {

using enum STRINGFORMATTYPE;

// One row of the table. A null `part` means that the attribute has text but no buff counter, so
// shifting it changes nothing.
struct Attribute {
    int code;
    std::string_view label;
    STRINGFORMATTYPE format;
    // What a buff of this attribute raises.
    int BuffStats::* part = nullptr;
    // Used by the combined attributes: A_DMG_PER raises the physical and the magic damage rate by
    // the same amount, and A_AC_PER does so for the two defence rates.
    int BuffStats::* secondPart = nullptr;
};

// Rows are found by code, so their order is free, but of two rows with one code only the first
// would be found. An empty label still leaves the row's format and counters in use.
constexpr Attribute kAttributes[] = {
    {A_MOVE_SPEED, "이동속도", PER, &BuffStats::move_speed_add},
    {A_ATTACK_SPEED, "공격속도", PER, &BuffStats::attack_speed_add},
    {A_PHYSICAL_DMG, "물리공격력", NUMBERING, &BuffStats::physical_dmg_add},
    {A_PHYSICAL_DMG_PER, "물리공격력 증가율", PER, &BuffStats::physical_dmg_per_add},
    {A_MAGIC_DMG, "마법공격력", NUMBERING, &BuffStats::magic_dmg_add},
    {A_MAGIC_DMG_PER, "마법공격력 증가율", PER, &BuffStats::magic_dmg_per_add},
    {A_PHYSICAL_AC, "물리방어력", NUMBERING, &BuffStats::physical_ac_add},
    {A_PHYSICAL_AC_PER, "물리방어 증가율", PER, &BuffStats::physical_ac_per_add},
    {A_MAGIC_AC, "마법방어력", NUMBERING, &BuffStats::magic_ac_add},
    {A_MAGIC_AC_PER, "마법방어 증가율", PER, &BuffStats::magic_ac_per_add},
    {A_DMG_ALL_PER, "피해량 증가", PER, &BuffStats::dmg_all_per_add},
    {A_DMG_ALL_REDUCED_PER, "피해량 감소", PER, &BuffStats::dmg_all_reduced_per_add},
    {A_DMG_DISREGARD, "", NUMBERING, &BuffStats::dmg_disregard_add},
    {A_DMG_FIXED_DECREASE, "", NUMBERING, &BuffStats::dmg_fixed_decrease_add},
    {A_CUR_HP, "현재 HP", NUMBERING},
    {A_CUR_MP, "현재 MP", NUMBERING},
    {A_MAX_HP, "최대HP", NUMBERING, &BuffStats::max_hp_add},
    {A_MAX_HP_PER, "최대 HP 증가", PER, &BuffStats::max_hp_per_add},
    {A_MAX_MP, "최대MP", NUMBERING, &BuffStats::max_mp_add},
    {A_MAX_MP_PER, "최대 MP 증가", PER, &BuffStats::max_mp_per_add},
    {A_MP_REDUCED_PER, "", NUMBERING, &BuffStats::mp_reduced_per_add},
    {A_HP_ABSORB, "HP 흡수", NUMBERING, &BuffStats::hp_absorb_add},
    {A_CRITICAL_PROB, "치명타 확률", PER, &BuffStats::critical_prob_add},
    {A_CRITICAL_PROB_PER, "", NUMBERING, &BuffStats::critical_prob_per_add},
    {A_CRITICAL_PROB_RESIST, "치명타 저항", PER, &BuffStats::critical_prob_resist_add},
    {A_CRITICAL_PROB_RESIST_PER, "", NUMBERING, &BuffStats::critical_prob_resist_per_add},
    {A_CRITICAL_DMG, "치명타 추가 데미지", PER, &BuffStats::critical_dmg_add},
    {A_CRITICAL_DMG_RESIST, "치명타 데미지 저항", PER, &BuffStats::critical_dmg_resist_add},
    {A_PENETRATE, "", NUMBERING, &BuffStats::penetrate_add},
    {A_RESILIENCE, "", NUMBERING, &BuffStats::resilience_add},
    {A_ACCURACY, "명중", PER, &BuffStats::accuracy_add},
    {A_ACCURACY_PER, "", NUMBERING, &BuffStats::accuracy_per_add},
    {A_DODGE, "회피", PER, &BuffStats::dodge_add},
    {A_DODGE_PER, "", NUMBERING, &BuffStats::dodge_per_add},
    {A_RECOVERY_HP, "HP 회복", NUMBERING, &BuffStats::hp_recovery_add},
    {A_RECOVERY_MP, "MP 회복", NUMBERING, &BuffStats::mp_recovery_add},
    {A_STUN_RESIST, "", NUMBERING, &BuffStats::stun_resist_add},
    {A_SLOW_RESIST, "", NUMBERING, &BuffStats::slow_resist_add},
    {A_GOLD_INC, "골드획득 증가율", PER, &BuffStats::gold_inc_add},
    {A_EXP_INC, "경험치획득 증가율", PER, &BuffStats::exp_inc_add},
    {A_SKILL_COOLTIME_DEC, "스킬쿨타임 감소", PER, &BuffStats::skill_cooltime_dec_add},
    {A_LEVEL, "레벨", NUMBERING},
    {A_EXP, "경험치", NUMBERING},
    {A_MP_ABSORB, "MP 흡수", NUMBERING, &BuffStats::mp_absorb_add},
    {A_REFLECTION_DAMAGE_PER, "데미지 반사", PER, &BuffStats::reflection_damage_per_add},
    {A_AGGRO_PER, "어그로 증가", PER},
    {A_DMG_PER, "모든 공격력 증가율", PER, &BuffStats::physical_dmg_per_add, &BuffStats::magic_dmg_per_add},
    {A_AC_PER, "모든 방어력 증가율", PER, &BuffStats::physical_ac_per_add, &BuffStats::magic_ac_per_add},
    {A_DMG, "모든 공격력증가", NUMBERING},
    {A_ITEM_DROP_INC, "아이템 드랍 확률", PER},
    {A_PHYSICAL_DMG_INC, "물리공격력 증가", NUMBERING},
    {A_MAGIC_DMG_INC, "마법공격력 증가", NUMBERING},
    {A_PHYSICAL_AC_INC, "물리방어 증가", NUMBERING},
    {A_MAGIC_AC_INC, "마법방어 증가", NUMBERING},
    {A_PVP_DMG_INC, "PVP 데미지 증가율", PER},
    {A_PVP_DMG_DEC, "PVP 데미지 감소율", PER},
    {A_AC, "모든 방어력증가", NUMBERING},
    {kHealHpCode, "HP 회복", NONE},
    {kHealMpCode, "MP 회복", NONE},
};

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. An unknown code gives null, which callers must test.
const Attribute* FindAttribute(int code) {
    const auto found = std::ranges::find(kAttributes, code, &Attribute::code);
    return found == std::end(kAttributes) ? nullptr : found;
}

// `.*` binds more loosely than `.`, so the member pointer is read from `attribute` first and then
// applied to `status.buff`. A negative `amount` takes a buff back.
void ShiftBuffParts(CharacterStatus& status, const Attribute& attribute, int amount) {
    if (attribute.part) status.buff.*attribute.part += amount;
    if (attribute.secondPart) status.buff.*attribute.secondPart += amount;
}

// `rate` is a share of the maximum, in ten-thousandths.
void RecoverHp(ObjectData& target, int rate) {
    // With a maximum of 2000, a rate of 500 is worth 100 HP. At 1950 HP the cap leaves a gain of
    // 50, and 50 is the number shown. If current HP already lies above the maximum, the gain is
    // negative: HP drops to the maximum and no number appears.
    CharacterStatus& status = target.status;
    const auto current = static_cast<float>(status.cur_hp);
    const auto maximum = static_cast<float>(status.max_hp());
    const float gain = std::min(current + static_cast<float>(rate) * maximum * 0.0001f, maximum) - current;
    status.cur_hp = Truncate(current + gain);
    if (gain > 0) target.ShowNumber(Truncate(gain), DAMAGETEXTTYPE::HEAL);
}

// Unlike the HP rate, `amount` is in plain points. At 90 of 100 MP, an amount of 30 gives a gain
// of 10, and the number shown is that gain, not the 30 asked for.
void RecoverMp(ObjectData& target, int amount) {
    CharacterStatus& status = target.status;
    const int gain = std::min(status.cur_mp + amount, status.max_mp()) - status.cur_mp;
    status.cur_mp += gain;
    if (gain > 0) target.ShowNumber(gain, DAMAGETEXTTYPE::MPABSORB);
}

}  // namespace

uint8_t GetAttributeTextIndex(std::string_view key) {
    return AttributeCodeOf(key);
}

// A code without a row and a row with an empty label end the same way: a debug line and an empty
// string.
std::string GetAttributeText(int code) {
    const Attribute* attribute = FindAttribute(code);
    if (attribute && !attribute->label.empty()) return std::string(attribute->label);
    LogDebug("없는 스탯 ATTRIBUTE_TYPE 번호: {}", code);
    return "";
}

// An unknown code is formatted as a plain number, so callers get a usable format without a test of
// their own.
STRINGFORMATTYPE GetAttributeTextFormatType(int code) {
    const Attribute* attribute = FindAttribute(code);
    return attribute ? attribute->format : NUMBERING;
}

// The list is checked before the label is fetched, so keys of other stats give an empty string
// without leaving a line in the debug log.
std::string GetStatusText(std::string_view key) {
    static constexpr int kMainStats[] = {A_PHYSICAL_DMG, A_PHYSICAL_DMG_INC, A_PHYSICAL_DMG_PER, A_MAGIC_DMG,
                                         A_PHYSICAL_AC,  A_MAGIC_AC,         A_MAX_HP,           A_MAX_MP};
    const int code = GetAttributeTextIndex(key);
    return std::ranges::count(kMainStats, code) > 0 ? GetAttributeText(code) : "";
}

void AddAttribute(ObjectData& target, std::string_view key, int value) {
    const Attribute* attribute = FindAttribute(AttributeCodeOf(key));
    if (!attribute) return;

    // Both steps can run for any row: the healing rows have no counters to shift, and the other
    // rows match neither healing code. `value` means ten-thousandths of the maximum for HP but
    // points for MP.
    ShiftBuffParts(target.status, *attribute, value);
    if (attribute->code == kHealHpCode) RecoverHp(target, value);
    if (attribute->code == kHealMpCode) RecoverMp(target, value);
}

void RemoveAttribute(ObjectData& target, std::string_view key, int value) {
    const Attribute* attribute = FindAttribute(AttributeCodeOf(key));
    if (!attribute) return;

    CharacterStatus& status = target.status;
    ShiftBuffParts(status, *attribute, -value);
    // The maximum is read after the counters have been lowered. In the other order, current HP
    // would be held to the old maximum and could stay above the new one.
    if (attribute->code == A_MAX_HP || attribute->code == A_MAX_HP_PER) {
        status.cur_hp = std::min(status.cur_hp, status.max_hp());
    }
}

// Resets the counters in one go, whatever was added before. Buffs cleared this way must not be
// passed to RemoveAttribute afterwards, or their amounts would be subtracted a second time.
void ClearAddAttriBute(ObjectData& target) {
    target.status.buff = {};
}

const std::vector<XML_Passive>& PassivesOf(int skillIndex, int level) {
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<XML_Passive> kNone;
    const auto skill = GetTable<XML_Skill_Table>()->Find(skillIndex);
    const auto entry = skill ? skill->getLevelInfo(level) : nullptr;
    return entry ? entry->Passives() : kNone;
}

}  // namespace halcyra::CommonUtil
