// The skill table: every skill of players, guardians and monsters, with its levels and their effects.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// sett_self is 0 and so the target type that a new area starts with; an entry added above it would
// change that. The list names in XML_Skill_Effect_KnockDown repeat some of these names, so keep
// the two in step.
enum class E_SKILL_EFFECT_TARGET_TYPE {
    sett_self,
    sett_target,
    sett_self_circle,
    sett_self_rectangle,
    sett_target_circle,
    sett_target_rectangle,
    sett_self_sector_to_target,
    sett_self_rectangle_to_target,
    sett_self_circle_to_target,
    sett_target_coordinate_circle,
    sett_self_circle_random_pos,
    sett_self_circle_party_min_curhp,
};

// stc_our is 0 and so the class that a new area starts with.
enum class E_SKILL_TARGET_CLASS { stc_our, stc_party, stc_enemy, stc_gnamedmonster, stc_gbossmonster };

// Where an effect lands. Sizes are in tenths of a world unit, the angle in degrees.
struct XML_Skill_Effect_Area : XML_Base {
    E_SKILL_EFFECT_TARGET_TYPE skill_effect_target_type{};
    E_SKILL_TARGET_CLASS skill_target_class{};
    int angle = 0;
    int radius = 0;
    int length = 0;
    int width = 0;
    int offset = 0;
    std::string self;
    std::string party;

    static void Describe(Type<XML_Skill_Effect_Area>& type);
};

// One row shape serves every kind of effect except the knock-down. The kind is not stored in the
// row: it follows from the list of XML_Skill_Effect_Table that holds it, and members that the kind
// has no use for keep their zero or empty start.
struct XML_Skill_Effect : XML_Base {
    int damage_time = 0;
    int damage_type = 0;
    int damage = 0;
    int absorb = 0;
    int Path = 0;
    int summon_npc_index = 0;
    int summon_npc_num = 0;
    int summon_npc_lifetime = 0;  // seconds
    int summon_npc_damage = 0;
    int stun_time = 0;  // milliseconds
    int stun_prob = 0;
    int buff_index = 0;
    int buff_time = 0;
    int buff_prob = 0;
    int buff_party = 0;
    std::array<std::string, 3> buff_attr_type{};
    std::array<int, 3> buff_attr_value{};
    int buff_dot_per = 0;
    int buff_except_add_effect = 0;
    int buff_except_add_time = 0;
    std::string hp_type;
    int hp_value = 0;
    std::vector<XML_Skill_Effect_Area> skill_target_info;

    static void Describe(Type<XML_Skill_Effect>& type);
};

// Has no skill_target_info; its areas are sorted into lists by shape, so code that handles effects
// in general needs a separate branch for it.
struct XML_Skill_Effect_KnockDown : XML_Base {
    int knock_down_time = 0;
    int Path = 0;
    std::vector<XML_Skill_Effect_Area> sett_self_sector_to_target;
    std::vector<XML_Skill_Effect_Area> sett_self_rectangle_to_target;
    std::vector<XML_Skill_Effect_Area> sett_target_circle;
    std::vector<XML_Skill_Effect_Area> sett_self_circle;
    std::vector<XML_Skill_Effect_Area> sett_self_circle_to_target;

    static void Describe(Type<XML_Skill_Effect_KnockDown>& type);
};

// The effects of one skill level, by kind.
struct XML_Skill_Effect_Table : XML_Base {
    std::vector<XML_Skill_Effect> se_damage;
    std::vector<XML_Skill_Effect> se_damage_by_target_hp_per;
    std::vector<XML_Skill_Effect> se_summon_damage;
    std::vector<XML_Skill_Effect_KnockDown> se_knock_down;
    std::vector<XML_Skill_Effect> se_stun;
    std::vector<XML_Skill_Effect> se_buff;
    std::vector<XML_Skill_Effect> se_cancel_casting;
    std::vector<XML_Skill_Effect> se_summon_object;
    std::vector<XML_Skill_Effect> se_aggro_reset;
    std::vector<XML_Skill_Effect> se_buff_party_object_healing;
    std::vector<XML_Skill_Effect> se_buff_party_object;
    std::vector<XML_Skill_Effect> se_damage_object;
    std::vector<XML_Skill_Effect> se_debuff;
    std::vector<XML_Skill_Effect> se_buff_curhp;
    std::vector<XML_Skill_Effect> se_dot_by_target_hp_per;
    std::vector<XML_Skill_Effect> se_dot_by_my_damage_per;
    std::vector<XML_Skill_Effect> se_knock_back;
    std::vector<XML_Skill_Effect> se_hp;

    static void Describe(Type<XML_Skill_Effect_Table>& type);
};

// The slots of the three arrays go together by position, so a change of length must be made to all
// of them.
struct XML_Passive : XML_Base {
    std::array<std::string, 3> attr_type{};
    std::array<int, 3> value{};
    std::array<int, 3> buffindex{};
    int buff_prob = 0;
    int buff_time = 0;
    int casting_time = 0;
    int dmg_per = 0;
    int life_time = 0;

    static void Describe(Type<XML_Passive>& type);
};

struct XML_PassiveInfo : XML_Base {
    std::vector<XML_Passive> se_passive;

    static void Describe(Type<XML_PassiveInfo>& type);
};

struct XML_Level_Info : XML_Base {
    int level = 0;
    int auto_learn = 0;
    int cond_player_level_for_learn = 0;
    int cond_skill_point_for_learn = 0;
    int cond_gold_for_learn = 0;
    std::string spend_type;  // "st_mp" or "st_hp"; any other word costs nothing
    int spend_value = 0;
    int skill_info = 0;
    std::string skill_effect_desc;
    std::vector<XML_Skill_Effect_Table> sk_effect;
    std::vector<XML_PassiveInfo> sk_passive_effect;

    // Only the first effect table counts, and the Row is empty for a level without one, as a
    // purely passive level may be. Test it before use.
    Row<XML_Skill_Effect_Table> Effects() const { return FirstRow(sk_effect); }
    // Unlike Effects this gives a whole list: every passive in the first holder. Without a holder
    // the list is empty, so a loop over it needs no test.
    const std::vector<XML_Passive>& Passives() const {
        return HeldRows(sk_passive_effect, &XML_PassiveInfo::se_passive);
    }

    static void Describe(Type<XML_Level_Info>& type);
};

struct XML_Level_Info_Table : XML_Base {
    std::vector<XML_Level_Info> level;

    static void Describe(Type<XML_Level_Info_Table>& type);
};

// A filled skill carries indexes that point into its own level_info. A copy takes over those
// pointers, so its lookups still lead to the rows of the original and fail once that is gone. Pass
// skills by reference or Row.
struct XML_Skill : XML_Base {
    int index = 0;
    int main_skill_index = 0;
    int parent_skill_index = 0;
    int child_skill_index_1 = 0;
    int child_skill_index_2 = 0;
    int summon_skill_index = 0;
    int link_step = 0;
    int _default = 0;  // one of the kinds below
    int guardian_skill = 0;
    int aggro_skill = 0;
    int max_level = 0;
    std::string name_string;
    std::string skill_desc;
    std::string icon_name;
    int name_index = 0;
    int index_enum = 0;
    std::string skill_class_type;
    std::string _class;
    // Starts at 0, which is a real class number, so it says nothing until Complete has run.
    uint8_t class_type = 0;  // derived from _class: 0 to 4, or kNoClass
    std::string use_weapon;
    int target_type = 0;  // 2 is an attack on a target; above 0 the caster faces its target
    std::string turn;
    std::string motionname;
    // Starts as "physical", while the other texts of a skill start empty.
    std::string attacktype = "physical";
    int max_target_count = 0;
    int max_execute = 0;
    float step_time = 0;  // milliseconds
    int casting_ready_time = 0;
    int casting_loop_time = 0;
    int execute_ready_time = 0;
    int execute_time = 0;
    int cool_time = 0;  // seconds
    int get_rage = 0;
    int max_rage = 0;
    int attacked_effect = 0;
    std::string hiteffectPath1;
    std::string hiteffectPath2;
    std::string elementhiteffectPath;
    int hiteffectsound = 0;
    int elementhiteffectSound = 0;
    int chaineffectPath = 0;
    int camerashake = 0;
    int cameratime = 0;
    int camerashakeskill = 0;
    int cameratimeskill = 0;
    int dashtime = 0;
    int dashspeed = 0;
    std::string motionhittime;
    std::string motionsoundtime;
    std::string motioncameratime;
    std::string motionsoundnum;
    int motionjoomtime = 0;
    int motionjoomrate = 0;
    int motionjoomspeed = 0;
    int motionjoomstaytime = 0;
    int motionblacktime = 0;
    int motionblackstaytime = 0;
    int summon_skill = 0;
    int summon_att_rang = 0;
    float attack_distance = 0;  // tenths of a world unit
    bool abnormal = false;
    int Skill_ShowRange = 0;
    int special_type = 0;
    std::vector<XML_Level_Info_Table> level_info;

    // Built by Complete.
    RowIndex<int, XML_Skill_Effect_Area> attack_rangeList;  // by level: the area of the first damage effect
    // Keyed by level number. It points to the rows in level_info and does not own them, so adding
    // or removing levels after Complete leaves it stale.
    RowIndex<int, XML_Level_Info> skillLevelInfo;

    // Values for _default. It starts at 0, which is none of these four, so a skill without a kind
    // matches no comparison with them.
    static constexpr int kNormalAttack = 1;
    static constexpr int kActive = 2;
    static constexpr int kRage = 3;
    static constexpr int kPassive = 4;
    // The largest uint8_t, well clear of the class numbers 0 to 4.
    static constexpr uint8_t kNoClass = 255;

    const std::vector<XML_Level_Info>& Levels() const { return HeldRows(level_info, &XML_Level_Info_Table::level); }
    // Takes a level number, not a list position, and gives an empty Row for a level that the skill
    // lacks. Before Complete the index is empty, so every level seems to be lacking.
    Row<XML_Level_Info> getLevelInfo(int level) const { return skillLevelInfo.Find(level); }

    static void Describe(Type<XML_Skill>& type);
};

struct XML_Skill_Table : XML_Base {
    std::vector<XML_Skill> skill;

    // Needs nothing from Complete, as it searches the list itself. The level lookups of the skill
    // it returns do need it.
    Row<XML_Skill> Find(int index) const { return FindRow(skill, &XML_Skill::index, index); }
    void Complete() override;

    static void Describe(Type<XML_Skill_Table>& type);
};

}  // namespace halcyra::TXGameTable
