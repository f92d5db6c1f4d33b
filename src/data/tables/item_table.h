// The item table: every item's kind, looks, prices, main stats and use effect.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

enum class E_ITEM_ATTR_TYPE {
    none = 0,
    a_curhp = 1,
    a_curmp = 2,
    a_physical_ac = 4,
    a_magic_ac = 8,
    a_physical_dmg = 16,
    a_magic_dmg = 32,
};

// The vocabulary of `XML_Item::sub_type`. Rows also use a few words that are not listed here.
enum class E_ITEM_SUB_TYPE {
    isc_gold = 1,
    isc_topaz,
    isc_red_diamond,
    isc_blue_diamond,
    isc_mileage,
    isc_friend_coin,
    isc_honor_coin,
    isc_guild_coin,
    isc_sword,
    isc_spear,
    isc_longsword,
    isc_gun,
    isc_scythe,
    isc_head,
    isc_glove,
    isc_chest,
    isc_boots,
    isc_ring,
    isc_necklace,
    isc_earring,
    isc_costume,
    isc_belt,
    isc_accessory_enchant_scroll_bless,
    isc_accessory_enchant_scroll,
    isc_accessory_enchant_scroll_ancient,
    isc_ancient_scroll,
    isc_armor_enchant_scroll_bless,
    isc_armor_enchant_scroll,
    isc_armor_enchant_scroll_ancient,
    isc_buff,
    isc_dungeon_cleanup,
    isc_floatstone_accessory,
    isc_floatstone_armor,
    isc_floatstone_weapon,
    isc_grade_up_stone_accessory,
    isc_grade_up_stone_armor,
    isc_grade_up_stone_weapon,
    isc_guardian_card,
    isc_guardian_piece,
    isc_guardian_summon_ticket,
    isc_guild_gold,
    isc_guild_red_diamond,
    isc_infinity_tower_dungeon_mop_up_ticket,
    isc_maphr,
    isc_misc,
    isc_pk_point,
    isc_potion,
    isc_quest,
    isc_raid_dungeon_ticket,
    isc_random_box_item,
    isc_signature_skill_up_stone,
    isc_skill_point_book,
    isc_spirit_bullet,
    isc_teleport_scroll,
    isc_transcend_stone,
    isc_transcend_stone_upper,
    isc_weapon_enchant_scroll,
    isc_weapon_enchant_scroll_ancient,
    isc_weapon_enchant_scroll_bless,
};

struct XML_Item_Effect_Attr : XML_Base {
    std::array<E_ITEM_ATTR_TYPE, 3> attr{};
    std::array<int, 3> value{};  // the first is a potion's strength
    int effect_value_01 = 0;

    static void Describe(Type<XML_Item_Effect_Attr>& type);
};

struct XML_Item_Effect_Buff : XML_Base {
    int buff_index = 0;
    int buff_level = 0;
    std::array<std::string, 3> attr{};
    std::array<int, 3> value{};
    int effect_value_01 = 0;
    int buff_time = 0;

    static void Describe(Type<XML_Item_Effect_Buff>& type);
};

struct XML_Item_Effect_Guardian_Card : XML_Base {
    int guardian_index = 0;
    int effect_value_01 = 0;

    static void Describe(Type<XML_Item_Effect_Guardian_Card>& type);
};

struct XML_Item_Effect_RandomBox : XML_Base {
    int random_box_index = 0;
    int random_box_get_count = 0;  // number of draws
    int effect_value_01 = 0;

    static void Describe(Type<XML_Item_Effect_RandomBox>& type);
};

struct XML_Item_Effect_Skill_point_Book : XML_Base {
    int effect_value_01 = 0;  // skill points given

    static void Describe(Type<XML_Item_Effect_Skill_point_Book>& type);
};

// What using an item does: the list that is not empty decides, and only its first row counts.
struct XML_Item_Effect : XML_Base {
    std::vector<XML_Item_Effect_Attr> iut_potion_hp_pt;
    std::vector<XML_Item_Effect_Attr> iut_potion_mp_pt;
    std::vector<XML_Item_Effect_Skill_point_Book> iut_skill_point_book;
    std::vector<XML_Item_Effect_Guardian_Card> iut_guardian_card;
    std::vector<XML_Item_Effect_Buff> iut_buff;
    std::vector<XML_Item_Effect_RandomBox> iut_random_box;

    static void Describe(Type<XML_Item_Effect>& type);
};

struct XML_Item : XML_Base {
    int index = 0;
    std::string name;
    std::string main_type;
    std::string sub_type;
    std::string item_explain;
    int userclass = 0;  // derived from use_class: 0 to 4, or kAnyClass
    std::string use_class;
    std::string slot_type;
    std::string path1;  // worn or held model
    std::string path2;  // second weapon model; "none" or empty for none
    std::string atlas;
    std::string itemicon;
    uint8_t iconeffect = 0;
    int grade = 0;
    int skilltype = 0;
    int maxcombo = 0;
    int sell_price = 0;
    int item_levelup_exp = 0;
    int item_levelup_gold = 0;
    uint8_t trade = 0;
    uint8_t notice = 0;
    uint8_t gacha_special = 0;
    int nps = 0;  // most of the item in one stack
    int gradeup_item_index = 0;
    std::array<std::string, 3> main{};  // attribute keys
    std::array<int, 3> value{};
    int transcend_prob = 0;
    int signature_skill_up_prob = 0;
    int signature_skill_up_fail_bonus = 0;
    int decomposition_item_index = 0;
    int decomposition_item_num = 0;
    std::vector<XML_Item_Effect> use_effect;  // only the first is used

    static constexpr int kAnyClass = 6;

    static void Describe(Type<XML_Item>& type);
};

struct XML_Item_Table : XML_Base {
    std::vector<XML_Item> item;

    // Built by Complete.
    RowIndex<int, XML_Item> mapItem;

    Row<XML_Item> Find(int index) const { return mapItem.Find(index); }
    void Complete() override;

    static void Describe(Type<XML_Item_Table>& type);
};

}  // namespace halcyra::TXGameTable
