/*
 * Binds the names in the skill data to the members of the row types, and derives each skill's
 * lookups from the filled rows. The descriptions nest from the table through skills, level holders
 * and levels down to effects and their areas. Complete walks the same nesting and sets three
 * members of each skill: the index of levels, the index of damage areas and the class number. Both
 * indexes hold pointers into the nested lists, so Complete must run after the lists are filled,
 * and again if they change.
 */
#include "data/tables/skill_table.h"

#include "base/describe.h"
#include "data/tables/class_words.h"

namespace halcyra::TXGameTable {
namespace {

// Goes down by first entries: the level's first effect table, that table's first se_damage entry,
// that entry's first area. A missing step gives an empty Row, and later entries are not tried: if
// only the second of two se_damage entries has an area, the result is still empty. The Row points
// into the level passed in, so that level must outlive it.
Row<XML_Skill_Effect_Area> DamageArea(const XML_Level_Info& level) {
    const auto effects = level.Effects();
    // The order matters: effects must be known to exist before se_damage is read, and front on an
    // empty vector is undefined. The area list needs no such test, since FirstRow gives an empty
    // Row for an empty list.
    if (!effects || effects->se_damage.empty()) return {};
    return FirstRow(effects->se_damage.front().skill_target_info);
}

}  // namespace

void XML_Skill_Effect_Area::Describe(Type<XML_Skill_Effect_Area>& type) {
    type.Base<XML_Base>();
    type.Field("skill_effect_target_type", &XML_Skill_Effect_Area::skill_effect_target_type);
    type.Field("skill_target_class", &XML_Skill_Effect_Area::skill_target_class);
    type.Field("angle", &XML_Skill_Effect_Area::angle);
    type.Field("radius", &XML_Skill_Effect_Area::radius);
    type.Field("length", &XML_Skill_Effect_Area::length);
    type.Field("width", &XML_Skill_Effect_Area::width);
    type.Field("offset", &XML_Skill_Effect_Area::offset);
    type.Field("self", &XML_Skill_Effect_Area::self);
    type.Field("party", &XML_Skill_Effect_Area::party);
}

void XML_Skill_Effect::Describe(Type<XML_Skill_Effect>& type) {
    type.Base<XML_Base>();
    type.Field("damage_time", &XML_Skill_Effect::damage_time);
    type.Field("damage_type", &XML_Skill_Effect::damage_type);
    type.Field("damage", &XML_Skill_Effect::damage);
    type.Field("absorb", &XML_Skill_Effect::absorb);
    type.Field("Path", &XML_Skill_Effect::Path);
    type.Field("summon_npc_index", &XML_Skill_Effect::summon_npc_index);
    type.Field("summon_npc_num", &XML_Skill_Effect::summon_npc_num);
    type.Field("summon_npc_lifetime", &XML_Skill_Effect::summon_npc_lifetime);
    type.Field("summon_npc_damage", &XML_Skill_Effect::summon_npc_damage);
    type.Field("stun_time", &XML_Skill_Effect::stun_time);
    type.Field("stun_prob", &XML_Skill_Effect::stun_prob);
    type.Field("buff_index", &XML_Skill_Effect::buff_index);
    type.Field("buff_time", &XML_Skill_Effect::buff_time);
    type.Field("buff_prob", &XML_Skill_Effect::buff_prob);
    type.Field("buff_party", &XML_Skill_Effect::buff_party);
    // The numbers start at 1 and have no leading zero, so buff_attr_type_1 fills element 0 and
    // buff_attr_type_3 fills element 2. The value names are numbered alike, which keeps each type
    // and its value at the same element.
    type.Numbered("buff_attr_type_{0}", &XML_Skill_Effect::buff_attr_type, 1);
    type.Numbered("buff_attr_value_{0}", &XML_Skill_Effect::buff_attr_value, 1);
    type.Field("buff_dot_per", &XML_Skill_Effect::buff_dot_per);
    type.Field("buff_except_add_effect", &XML_Skill_Effect::buff_except_add_effect);
    type.Field("buff_except_add_time", &XML_Skill_Effect::buff_except_add_time);
    type.Field("hp_type", &XML_Skill_Effect::hp_type);
    type.Field("hp_value", &XML_Skill_Effect::hp_value);
    // The areas are a list, but the range lookup built by Complete uses just the first area of the
    // first se_damage entry.
    type.Field("skill_target_info", &XML_Skill_Effect::skill_target_info);
}

void XML_Skill_Effect_KnockDown::Describe(Type<XML_Skill_Effect_KnockDown>& type) {
    type.Base<XML_Base>();
    type.Field("knock_down_time", &XML_Skill_Effect_KnockDown::knock_down_time);
    // The five lists that follow take the place of skill_target_info: here the list's name gives
    // the shape of the area. DamageArea does not look at them, so a level that only knocks down
    // gets no entry in attack_rangeList.
    type.Field("Path", &XML_Skill_Effect_KnockDown::Path);
    type.Field("sett_self_sector_to_target", &XML_Skill_Effect_KnockDown::sett_self_sector_to_target);
    type.Field("sett_self_rectangle_to_target", &XML_Skill_Effect_KnockDown::sett_self_rectangle_to_target);
    type.Field("sett_target_circle", &XML_Skill_Effect_KnockDown::sett_target_circle);
    type.Field("sett_self_circle", &XML_Skill_Effect_KnockDown::sett_self_circle);
    type.Field("sett_self_circle_to_target", &XML_Skill_Effect_KnockDown::sett_self_circle_to_target);
}

void XML_Skill_Effect_Table::Describe(Type<XML_Skill_Effect_Table>& type) {
    type.Base<XML_Base>();
    // The one kind that DamageArea reads. A level whose damage sits only in another list, such as
    // se_damage_by_target_hp_per or se_damage_object, has no area in attack_rangeList.
    type.Field("se_damage", &XML_Skill_Effect_Table::se_damage);
    type.Field("se_damage_by_target_hp_per", &XML_Skill_Effect_Table::se_damage_by_target_hp_per);
    type.Field("se_summon_damage", &XML_Skill_Effect_Table::se_summon_damage);
    type.Field("se_knock_down", &XML_Skill_Effect_Table::se_knock_down);
    type.Field("se_stun", &XML_Skill_Effect_Table::se_stun);
    type.Field("se_buff", &XML_Skill_Effect_Table::se_buff);
    type.Field("se_cancel_casting", &XML_Skill_Effect_Table::se_cancel_casting);
    type.Field("se_summon_object", &XML_Skill_Effect_Table::se_summon_object);
    type.Field("se_aggro_reset", &XML_Skill_Effect_Table::se_aggro_reset);
    type.Field("se_buff_party_object_healing", &XML_Skill_Effect_Table::se_buff_party_object_healing);
    type.Field("se_buff_party_object", &XML_Skill_Effect_Table::se_buff_party_object);
    type.Field("se_damage_object", &XML_Skill_Effect_Table::se_damage_object);
    type.Field("se_debuff", &XML_Skill_Effect_Table::se_debuff);
    type.Field("se_buff_curhp", &XML_Skill_Effect_Table::se_buff_curhp);
    type.Field("se_dot_by_target_hp_per", &XML_Skill_Effect_Table::se_dot_by_target_hp_per);
    type.Field("se_dot_by_my_damage_per", &XML_Skill_Effect_Table::se_dot_by_my_damage_per);
    type.Field("se_knock_back", &XML_Skill_Effect_Table::se_knock_back);
    type.Field("se_hp", &XML_Skill_Effect_Table::se_hp);
}

void XML_Passive::Describe(Type<XML_Passive>& type) {
    type.Base<XML_Base>();
    // The three arrays share one numbering from 1 to 3: attr_type_2, value_2 and buffindex_2 all
    // fill element 1 of their arrays.
    type.Numbered("attr_type_{0}", &XML_Passive::attr_type, 1);
    type.Numbered("value_{0}", &XML_Passive::value, 1);
    type.Numbered("buffindex_{0}", &XML_Passive::buffindex, 1);
    type.Field("buff_prob", &XML_Passive::buff_prob);
    type.Field("buff_time", &XML_Passive::buff_time);
    type.Field("casting_time", &XML_Passive::casting_time);
    type.Field("dmg_per", &XML_Passive::dmg_per);
    type.Field("life_time", &XML_Passive::life_time);
}

void XML_PassiveInfo::Describe(Type<XML_PassiveInfo>& type) {
    type.Base<XML_Base>();
    type.Field("se_passive", &XML_PassiveInfo::se_passive);
}

void XML_Level_Info::Describe(Type<XML_Level_Info>& type) {
    type.Base<XML_Base>();
    type.Field("level", &XML_Level_Info::level);
    type.Field("auto_learn", &XML_Level_Info::auto_learn);
    type.Field("cond_player_level_for_learn", &XML_Level_Info::cond_player_level_for_learn);
    type.Field("cond_skill_point_for_learn", &XML_Level_Info::cond_skill_point_for_learn);
    type.Field("cond_gold_for_learn", &XML_Level_Info::cond_gold_for_learn);
    type.Field("spend_type", &XML_Level_Info::spend_type);
    type.Field("spend_value", &XML_Level_Info::spend_value);
    type.Field("skill_info", &XML_Level_Info::skill_info);
    type.Field("skill_effect_desc", &XML_Level_Info::skill_effect_desc);
    type.Field("sk_effect", &XML_Level_Info::sk_effect);
    type.Field("sk_passive_effect", &XML_Level_Info::sk_passive_effect);
}

void XML_Level_Info_Table::Describe(Type<XML_Level_Info_Table>& type) {
    type.Base<XML_Base>();
    // The name level means two things in the data: here it is the list of rows in the holder, and
    // inside each row it is the level's number.
    type.Field("level", &XML_Level_Info_Table::level);
}

void XML_Skill::Describe(Type<XML_Skill>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Skill::index);
    type.Field("main_skill_index", &XML_Skill::main_skill_index);
    type.Field("parent_skill_index", &XML_Skill::parent_skill_index);
    type.Field("child_skill_index_1", &XML_Skill::child_skill_index_1);
    type.Field("child_skill_index_2", &XML_Skill::child_skill_index_2);
    type.Field("summon_skill_index", &XML_Skill::summon_skill_index);
    type.Field("link_step", &XML_Skill::link_step);
    type.Field("_default", &XML_Skill::_default);
    type.Field("guardian_skill", &XML_Skill::guardian_skill);
    type.Field("aggro_skill", &XML_Skill::aggro_skill);
    type.Field("max_level", &XML_Skill::max_level);
    type.Field("name_string", &XML_Skill::name_string);
    type.Field("skill_desc", &XML_Skill::skill_desc);
    type.Field("icon_name", &XML_Skill::icon_name);
    type.Field("name_index", &XML_Skill::name_index);
    type.Field("index_enum", &XML_Skill::index_enum);
    type.Field("skill_class_type", &XML_Skill::skill_class_type);
    // The underscore is part of the name in the data as well. The member could not be called class
    // in any case, since that is a C++ keyword; the same goes for _default.
    type.Field("_class", &XML_Skill::_class);
    // A value given here does not last: Complete overwrites it for each skill with the number it
    // derives from _class. To change a skill's class, change the word and not this number.
    type.Field("class_type", &XML_Skill::class_type);
    type.Field("use_weapon", &XML_Skill::use_weapon);
    type.Field("target_type", &XML_Skill::target_type);
    type.Field("turn", &XML_Skill::turn);
    type.Field("motionname", &XML_Skill::motionname);
    type.Field("attacktype", &XML_Skill::attacktype);
    type.Field("max_target_count", &XML_Skill::max_target_count);
    type.Field("max_execute", &XML_Skill::max_execute);
    type.Field("step_time", &XML_Skill::step_time);
    type.Field("casting_ready_time", &XML_Skill::casting_ready_time);
    type.Field("casting_loop_time", &XML_Skill::casting_loop_time);
    type.Field("execute_ready_time", &XML_Skill::execute_ready_time);
    type.Field("execute_time", &XML_Skill::execute_time);
    type.Field("cool_time", &XML_Skill::cool_time);
    type.Field("get_rage", &XML_Skill::get_rage);
    type.Field("max_rage", &XML_Skill::max_rage);
    type.Field("attacked_effect", &XML_Skill::attacked_effect);
    type.Field("hiteffectPath1", &XML_Skill::hiteffectPath1);
    type.Field("hiteffectPath2", &XML_Skill::hiteffectPath2);
    type.Field("elementhiteffectPath", &XML_Skill::elementhiteffectPath);
    type.Field("hiteffectsound", &XML_Skill::hiteffectsound);
    type.Field("elementhiteffectSound", &XML_Skill::elementhiteffectSound);
    type.Field("chaineffectPath", &XML_Skill::chaineffectPath);
    type.Field("camerashake", &XML_Skill::camerashake);
    type.Field("cameratime", &XML_Skill::cameratime);
    type.Field("camerashakeskill", &XML_Skill::camerashakeskill);
    type.Field("cameratimeskill", &XML_Skill::cameratimeskill);
    type.Field("dashtime", &XML_Skill::dashtime);
    type.Field("dashspeed", &XML_Skill::dashspeed);
    type.Field("motionhittime", &XML_Skill::motionhittime);
    type.Field("motionsoundtime", &XML_Skill::motionsoundtime);
    type.Field("motioncameratime", &XML_Skill::motioncameratime);
    type.Field("motionsoundnum", &XML_Skill::motionsoundnum);
    type.Field("motionjoomtime", &XML_Skill::motionjoomtime);
    type.Field("motionjoomrate", &XML_Skill::motionjoomrate);
    type.Field("motionjoomspeed", &XML_Skill::motionjoomspeed);
    type.Field("motionjoomstaytime", &XML_Skill::motionjoomstaytime);
    type.Field("motionblacktime", &XML_Skill::motionblacktime);
    type.Field("motionblackstaytime", &XML_Skill::motionblackstaytime);
    type.Field("summon_skill", &XML_Skill::summon_skill);
    type.Field("summon_att_rang", &XML_Skill::summon_att_rang);
    type.Field("attack_distance", &XML_Skill::attack_distance);
    type.Field("abnormal", &XML_Skill::abnormal);
    type.Field("Skill_ShowRange", &XML_Skill::Skill_ShowRange);
    type.Field("special_type", &XML_Skill::special_type);
    // Holds the level rows one step further down. Levels uses the first holder, so rows in a
    // second one reach neither of the indexes.
    type.Field("level_info", &XML_Skill::level_info);
}

void XML_Skill_Table::Describe(Type<XML_Skill_Table>& type) {
    type.Base<XML_Base>();
    type.Field("skill", &XML_Skill_Table::skill);
}

// Can be run again on the same table, because Build and Clear drop the old entries and class_type
// is set anew. The skills are taken by reference, not by copy: the lookups must land in the
// table's own rows and point at lists that stay alive.
void XML_Skill_Table::Complete() {
    for (XML_Skill& row : skill) {
        // Keyed by the level number in the row and not by its place in the list, so levels may
        // come in any order. If one skill has two rows for level 3, the first is kept, and the
        // warning gives the row class and the 3 but not the skill.
        row.skillLevelInfo.Build(row.Levels(), &XML_Level_Info::level);
        // Build empties its index itself, but Add does not. Without this call a second run would
        // keep the old pointers, since Add never replaces an entry.
        row.attack_rangeList.Clear();
        for (const XML_Level_Info& level : row.Levels()) {
            // Levels without a damage area are left out. With areas on levels 1 and 3 only, the
            // index has two entries and Find(2) gives an empty Row. The result of Add can be
            // ignored, as Build has already warned of a repeated level.
            if (const auto area = DamageArea(level)) row.attack_rangeList.Add(level.level, *area);
        }
        const auto rowClass = ClassOfWord(row._class);
        // The test of rowClass itself must stay: an empty result also compares as different from
        // all, and would then be dereferenced. A class with the number 3 gives 3, while an unknown
        // word and the word for all classes both give 255. A reader of class_type therefore can't
        // tell those two apart and has to go back to _class.
        row.class_type = rowClass && rowClass != E_CLASS::all ? static_cast<uint8_t>(*rowClass) : XML_Skill::kNoClass;
    }
}

}  // namespace halcyra::TXGameTable
