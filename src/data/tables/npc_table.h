// The NPC table: monsters, townsfolk and objects with their stats, looks and skills.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Npc_Skill_Info : XML_Base {
    int level = 0;
    int index = 0;    // skill
    int weight = 0;   // the heaviest of the competing entries wins
    int exetime = 0;  // most uses; 0 for no limit
    int prob = 0;     // chance in percent to compete
    int cycle = 0;    // cool-down in seconds
    int perhp = 0;    // usable only at or below this health percentage

    static void Describe(Type<XML_Npc_Skill_Info>& type);
};

struct XML_Npc_Skill : XML_Base {
    std::vector<XML_Npc_Skill_Info> skill;

    static void Describe(Type<XML_Npc_Skill>& type);
};

// Distances and speeds are in tenths of a world unit, the scale in percent.
struct XML_Npc : XML_Base {
    int index = 0;
    std::string name;
    int nameid = 0;
    std::string name_index;  // the name that players see
    std::string hclass;      // "monster", "npc" or "object"
    std::string lclass;      // the finer kind, such as "merchant"
    int nclass = 0;
    uint8_t boss = 0;  // 0 plain, 1 named, 2 boss
    int map_id = 0;
    int level = 0;
    int expup = 0;  // which marker floats overhead
    int move_speed_base_run = 0;
    int move_speed_base_walk = 0;
    int attack_speed_base = 0;
    int attack_range = 0;
    int volume = 0;
    int hp_bar = 0;  // health of one bar of the target panel; 0 for a single bar
    int max_hp = 0;
    int attack_type = 0;
    int physical_dmg = 0;
    int magic_dmg = 0;
    int physical_ac = 0;
    int magic_ac = 0;
    int accuracy = 0;
    int critical_prob = 0;
    int critical_dmg = 0;
    int dodge = 0;
    int dmg_all_reduced_per = 0;
    int critical_prob_resist = 0;
    int critical_dmg_resist = 0;
    int hp_absorb_reduced_per = 0;
    int cc_resist = 0;
    int stun_resist = 0;
    int slow_resist = 0;
    int move_type = 0;
    int aggression = 0;
    int aggro_radius = 0;
    int chase_range = 0;
    int chase_time = 0;
    int attack_volume = 0;  // body size for hit tests
    std::string path;
    std::string other_path;
    int dmguiheight = 0;
    int scale = 0;
    std::string portrait;
    int Hit_sound = 0;
    int Hit_voice = 0;
    int Dead_nomal = 0;
    int Daed_critical = 0;
    int drop_item_index = 0;
    std::array<std::string, 4> attacked_effect{};
    std::string summon_effect;
    std::string crush_effect;
    std::string directionScene;
    std::string directionBundle;
    std::string endingScene;
    int create_time = 0;
    std::string guildraid_msg;
    int exp_type = 0;
    int gold_type = 0;
    int item_type = 0;
    int chaos_type = 0;
    int p_att_type = 0;
    int m_att_type = 0;
    int p_def_type = 0;
    int m_def_type = 0;
    int cri_reg_type = 0;
    int dodge_type = 0;
    int font_color = 0;
    std::vector<XML_Npc_Skill> skill_list;

    const std::vector<XML_Npc_Skill_Info>& Skills() const { return HeldRows(skill_list, &XML_Npc_Skill::skill); }

    static void Describe(Type<XML_Npc>& type);
};

struct XML_Npc_Table : XML_Base {
    std::vector<XML_Npc> npc;

    // Built by Complete.
    RowIndex<int, XML_Npc> mapNpc;

    Row<XML_Npc> Find(int index) const { return mapNpc.Find(index); }
    void Complete() override;

    static void Describe(Type<XML_Npc_Table>& type);
};

}  // namespace halcyra::TXGameTable
