/*
 * Names the members of the NPC records and builds mapNpc, keyed by the NPC's index. An NPC row is
 * mostly flat, with skill_list described last. Skills have two records of their own: a wrapper
 * whose only described member is skill, and one with the values of a single skill. Complete reads
 * the npc rows, so they must be loaded before it runs, and it must run again if they are replaced.
 */
#include "data/tables/npc_table.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

// level and index here belong to the skill entry. XML_Npc has members of the same names with
// values of their own, and mapNpc is not keyed by this index.
void XML_Npc_Skill_Info::Describe(Type<XML_Npc_Skill_Info>& type) {
    type.Base<XML_Base>();
    type.Field("level", &XML_Npc_Skill_Info::level);
    type.Field("index", &XML_Npc_Skill_Info::index);
    type.Field("weight", &XML_Npc_Skill_Info::weight);
    type.Field("exetime", &XML_Npc_Skill_Info::exetime);
    type.Field("prob", &XML_Npc_Skill_Info::prob);
    type.Field("cycle", &XML_Npc_Skill_Info::cycle);
    type.Field("perhp", &XML_Npc_Skill_Info::perhp);
}

// Adds a level of nesting only: code that wants the skill values has to go through skill.
void XML_Npc_Skill::Describe(Type<XML_Npc_Skill>& type) {
    type.Base<XML_Base>();
    type.Field("skill", &XML_Npc_Skill::skill);
}

void XML_Npc::Describe(Type<XML_Npc>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Npc::index);
    // name, nameid and name_index are three separate members, and none of them is the lookup key;
    // that is index.
    type.Field("name", &XML_Npc::name);
    type.Field("nameid", &XML_Npc::nameid);
    type.Field("name_index", &XML_Npc::name_index);
    type.Field("hclass", &XML_Npc::hclass);
    type.Field("lclass", &XML_Npc::lclass);
    type.Field("nclass", &XML_Npc::nclass);
    type.Field("boss", &XML_Npc::boss);
    type.Field("map_id", &XML_Npc::map_id);
    type.Field("level", &XML_Npc::level);
    type.Field("expup", &XML_Npc::expup);
    type.Field("move_speed_base_run", &XML_Npc::move_speed_base_run);
    type.Field("move_speed_base_walk", &XML_Npc::move_speed_base_walk);
    type.Field("attack_speed_base", &XML_Npc::attack_speed_base);
    type.Field("attack_range", &XML_Npc::attack_range);
    type.Field("volume", &XML_Npc::volume);
    type.Field("hp_bar", &XML_Npc::hp_bar);
    type.Field("max_hp", &XML_Npc::max_hp);
    type.Field("attack_type", &XML_Npc::attack_type);
    type.Field("physical_dmg", &XML_Npc::physical_dmg);
    type.Field("magic_dmg", &XML_Npc::magic_dmg);
    type.Field("physical_ac", &XML_Npc::physical_ac);
    type.Field("magic_ac", &XML_Npc::magic_ac);
    type.Field("accuracy", &XML_Npc::accuracy);
    type.Field("critical_prob", &XML_Npc::critical_prob);
    type.Field("critical_dmg", &XML_Npc::critical_dmg);
    type.Field("dodge", &XML_Npc::dodge);
    type.Field("dmg_all_reduced_per", &XML_Npc::dmg_all_reduced_per);
    type.Field("critical_prob_resist", &XML_Npc::critical_prob_resist);
    type.Field("critical_dmg_resist", &XML_Npc::critical_dmg_resist);
    type.Field("hp_absorb_reduced_per", &XML_Npc::hp_absorb_reduced_per);
    type.Field("cc_resist", &XML_Npc::cc_resist);
    type.Field("stun_resist", &XML_Npc::stun_resist);
    type.Field("slow_resist", &XML_Npc::slow_resist);
    type.Field("move_type", &XML_Npc::move_type);
    type.Field("aggression", &XML_Npc::aggression);
    type.Field("aggro_radius", &XML_Npc::aggro_radius);
    type.Field("chase_range", &XML_Npc::chase_range);
    type.Field("chase_time", &XML_Npc::chase_time);
    type.Field("attack_volume", &XML_Npc::attack_volume);
    type.Field("path", &XML_Npc::path);
    type.Field("other_path", &XML_Npc::other_path);
    type.Field("dmguiheight", &XML_Npc::dmguiheight);
    type.Field("scale", &XML_Npc::scale);
    type.Field("portrait", &XML_Npc::portrait);
    type.Field("Hit_sound", &XML_Npc::Hit_sound);
    type.Field("Hit_voice", &XML_Npc::Hit_voice);
    // The spelling of this name and the next is part of what is matched. Change the text alone,
    // and data that uses the present name no longer fits the member.
    type.Field("Dead_nomal", &XML_Npc::Dead_nomal);
    type.Field("Daed_critical", &XML_Npc::Daed_critical);
    type.Field("drop_item_index", &XML_Npc::drop_item_index);
    // The pattern has no D2, so its numbers are not padded: attacked_effect_1 goes to slot 0,
    // where the item and guardian patterns give names such as main_01.
    type.Numbered("attacked_effect_{0}", &XML_Npc::attacked_effect, 1);
    type.Field("summon_effect", &XML_Npc::summon_effect);
    type.Field("crush_effect", &XML_Npc::crush_effect);
    type.Field("directionScene", &XML_Npc::directionScene);
    type.Field("directionBundle", &XML_Npc::directionBundle);
    type.Field("endingScene", &XML_Npc::endingScene);
    type.Field("create_time", &XML_Npc::create_time);
    type.Field("guildraid_msg", &XML_Npc::guildraid_msg);
    type.Field("exp_type", &XML_Npc::exp_type);
    type.Field("gold_type", &XML_Npc::gold_type);
    type.Field("item_type", &XML_Npc::item_type);
    type.Field("chaos_type", &XML_Npc::chaos_type);
    type.Field("p_att_type", &XML_Npc::p_att_type);
    type.Field("m_att_type", &XML_Npc::m_att_type);
    type.Field("p_def_type", &XML_Npc::p_def_type);
    type.Field("m_def_type", &XML_Npc::m_def_type);
    type.Field("cri_reg_type", &XML_Npc::cri_reg_type);
    type.Field("dodge_type", &XML_Npc::dodge_type);
    type.Field("font_color", &XML_Npc::font_color);
    type.Field("skill_list", &XML_Npc::skill_list);
}

void XML_Npc_Table::Describe(Type<XML_Npc_Table>& type) {
    type.Base<XML_Base>();
    type.Field("npc", &XML_Npc_Table::npc);
}

// Build gets the whole vector and the key member in one call, in place of the Clear and Add loop
// of the item and guardian tables. The rows need no derived value first, unlike items with their
// userclass. What becomes of a repeated index is decided inside Build, not here.
void XML_Npc_Table::Complete() {
    mapNpc.Build(npc, &XML_Npc::index);
}

}  // namespace halcyra::TXGameTable
