/*
 * Builds the text of a buff's tooltip from the tables. DescribeBuff takes the stat lines either
 * from the skill that causes the buff, where passives may add to them, or from the buff's own
 * level row, and appends the special description. Both ways format a stat through StatLine, and
 * both report a missing level as nullopt, which becomes an empty string. The remaining time is a
 * separate text, so a caller can renew it without building the rest again.
 */
#include "ui/hud/panels/buff_text.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// This skill's buff gains from its passives whichever buff they name.
constexpr int kSkillWithAllPassives = 211;
// A passive has parallel arrays for buff, stat and value, and this is how many entries of them are
// read.
constexpr size_t kPassiveSlots = 2;

// A match in a later list counts before one in an earlier list.
constexpr std::array kEffectLists{
    &XML_Skill_Effect_Table::se_buff,
    &XML_Skill_Effect_Table::se_buff_party_object,
    &XML_Skill_Effect_Table::se_buff_party_object_healing,
    &XML_Skill_Effect_Table::se_debuff,
    &XML_Skill_Effect_Table::se_dot_by_target_hp_per,
    &XML_Skill_Effect_Table::se_dot_by_my_damage_per,
    &XML_Skill_Effect_Table::se_damage_by_target_hp_per,
};

using Bonuses = OrderedMap<std::string, int>;

// Ends with a line break, so callers can simply join the results.
std::string StatLine(const std::string& key, int value) {
    const int code = CommonUtil::GetAttributeTextIndex(key);
    return CommonUtil::GetAttributeText(code) + " " +
           CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code)) + "\n";
}

// The loop runs on after a match, which is what lets later lists win: a buff found in both se_buff
// and se_debuff yields the se_debuff effect. The result is null if the skill lacks the level or
// its effects.
Row<XML_Skill_Effect> FindEffect(const XML_Skill& skill, int level, int buffIndex) {
    const Row<XML_Level_Info> row = skill.getLevelInfo(level);
    if (!row || !row->Effects()) return {};
    Row<XML_Skill_Effect> found;
    for (const auto list : kEffectLists) {
        if (const auto effect = FindRow((*row->Effects()).*list, &XML_Skill_Effect::buff_index, buffIndex))
            found = effect;
    }
    return found;
}

// Needs a local player, which the caller checks. A child skill missing from the player's passive
// list adds nothing.
void AddPassives(Bonuses& bonuses, const XML_Skill& skill, int buffIndex) {
    for (const int child : {skill.child_skill_index_1, skill.child_skill_index_2}) {
        const int* level = LocalPlayer()->PassiveSkillList.Find(child);
        if (!level) continue;
        for (const XML_Passive& passive : CommonUtil::PassivesOf(child, *level)) {
            for (size_t slot = 0; slot < kPassiveSlots; ++slot) {
                const bool applies = passive.buffindex[slot] == buffIndex || skill.index == kSkillWithAllPassives;
                if (applies && passive.value[slot] != 0 && !passive.attr_type[slot].empty()) {
                    // Sums by stat, so a base of 10 and a passive of 5 on the same stat become one
                    // line with 15.
                    bonuses[passive.attr_type[slot]] += passive.value[slot];
                }
            }
        }
    }
}

// Without a skill row the level line alone is returned, while a skill without an effect for this
// buff gives nullopt and so an empty tooltip.
std::optional<std::string> SkillBuffLines(const XML_Buff& buff, int level, bool withPassives) {
    std::string text = Format("Lv.{0}\n", level);
    const Row<XML_Skill> skill = GetTable<XML_Skill_Table>()->Find(buff.buff_by_index);
    if (!skill) return text;
    const Row<XML_Skill_Effect> effect = FindEffect(*skill, level, buff.index);
    if (!effect) return std::nullopt;

    Bonuses bonuses;
    for (size_t i = 0; i < effect->buff_attr_type.size(); ++i) {
        // The type and value arrays are read by the same index, and an empty type marks an unused
        // entry.
        if (!effect->buff_attr_type[i].empty()) bonuses[effect->buff_attr_type[i]] += effect->buff_attr_value[i];
    }
    // An effect can shut passives out with buff_except_add_effect set to 1. The check for a player
    // guards AddPassives, which uses it unchecked.
    if (withPassives && effect->buff_except_add_effect != 1 && LocalPlayer()) AddPassives(bonuses, *skill, buff.index);
    for (const auto& [key, value] : bonuses) text += StatLine(key, value);
    return text;
}

// Unlike a skill's buff, this has no level line, and a stat listed twice gets two lines because
// nothing is summed.
std::optional<std::string> OwnLines(const XML_Buff& buff, int level) {
    const Row<XML_Buff_level_Info> row = buff.getLevelInfo(level);
    if (!row) return std::nullopt;
    std::string text;
    for (size_t i = 0; i < row->attr.size(); ++i) {
        if (!row->attr[i].empty()) text += StatLine(row->attr[i], row->value[i]);
    }
    return text;
}

}  // namespace

std::string DescribeBuff(const XML_Buff& buff, int level, bool withPassives) {
    const bool isFromSkill = buff.buff_by_type == E_BUFF_TYPE::bbt_skill;
    const auto lines = isFromSkill ? SkillBuffLines(buff, level, withPassives) : OwnLines(buff, level);
    if (!lines) return {};
    // The tables write a line break as "#n".
    return buff.special_tooltip.empty() ? *lines : *lines + ReplaceAll(buff.special_tooltip, "#n", "\n") + "\n";
}

// Negative time counts as 0. Days, hours and minutes are left out when zero, but seconds always
// appear: 93784 gives 1일 2시 3분 4초, and 3605 gives 1시 5초.
std::string RemainingTimeText(int seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(std::max(seconds, 0));
    std::string text = "남은시간: ";
    if (left.Days() > 0) text += Format("{0}일 ", left.Days());
    if (left.Hours() > 0) text += Format("{0}시 ", left.Hours());
    if (left.Minutes() > 0) text += Format("{0}분 ", left.Minutes());
    return text + Format("{0}초", left.Seconds());
}

}  // namespace halcyra
