// The buff table: every buff's origin, looks and, for each level, its duration and bonuses.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

enum class E_BUFF_CLASS { bc_buff, bc_curhp, bc_expired, bc_overlap, bc_silent_poison, bc_dot, bc_castle_object };

enum class E_BUFF_TYPE { bbt_skill, bbt_item, bbt_local };

enum class E_BUFF_PROPERTY { pt_good, pt_debuff, p_debuff };

enum class E_BUFF_ABNORMAL_STATE_TYPE { bast_none };

enum class E_BUFF_CHAR_STATE_TYPE { cst_none, cst_bs, cst_gs };

enum class E_BUFF_DIRECTION_TYPE { none, bd_color_red };

enum class E_BUFF_ATTR_TYPE { a_physical_ac_per, a_magic_ac_per };

struct XML_Buff_level_Info : XML_Base {
    int level = 0;
    int buff_time = 0;
    std::array<std::string, 5> attr{};
    std::array<int, 5> value{};
    int quest_count = 0;

    static void Describe(Type<XML_Buff_level_Info>& type);
};

struct XML_Buff_level_Info_table : XML_Base {
    std::vector<XML_Buff_level_Info> level;

    static void Describe(Type<XML_Buff_level_Info_table>& type);
};

struct XML_Buff : XML_Base {
    int index = 0;
    int group = 0;
    int priority = 0;
    E_BUFF_CLASS buff_class{};
    E_BUFF_TYPE buff_by_type{};
    int buff_by_index = 0;  // the skill or item that gives the buff
    std::string name_string;
    int name_index = 0;
    int refresh_type = 0;
    std::string property;  // an E_BUFF_PROPERTY word; one that contains "debuff" marks a debuff
    E_BUFF_ABNORMAL_STATE_TYPE abnormal_state_type{};
    E_BUFF_CHAR_STATE_TYPE char_state_type{};
    int char_state_value = 0;
    int save = 0;  // kept when buffs are cleared
    uint8_t can_cancel = 0;
    std::string buff_icon;
    std::string start_effect_prefab;
    std::string start_effect_prefab2;
    std::array<std::string, 4> effectPrefab{};  // lasting effects: root, top, centre and wing socket
    E_BUFF_DIRECTION_TYPE buff_direction{};
    std::string special_tooltip;
    std::string special_msg;
    int special_effect = 0;
    int svr_msg = 0;
    int guildwar_buffcancel = 0;
    std::vector<XML_Buff_level_Info_table> buff_level;

    // Built by Complete.
    RowIndex<int, XML_Buff_level_Info> buffLevelInfo;

    const std::vector<XML_Buff_level_Info>& Levels() const {
        return HeldRows(buff_level, &XML_Buff_level_Info_table::level);
    }
    Row<XML_Buff_level_Info> getLevelInfo(int level) const { return buffLevelInfo.Find(level); }

    static void Describe(Type<XML_Buff>& type);
};

struct XML_Buff_Table : XML_Base {
    std::vector<XML_Buff> buff;

    Row<XML_Buff> Find(int index) const { return FindRow(buff, &XML_Buff::index, index); }
    void Complete() override;

    static void Describe(Type<XML_Buff_Table>& type);
};

}  // namespace halcyra::TXGameTable
