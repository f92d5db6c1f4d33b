// The enumerations that the records, the rules and the screens share.
#pragma once

#include <cstdint>

namespace halcyra {

// The main kind of an item, which is also its inventory tab.
enum class INVEN_TAB_TYPE {
    // Zero is a real tab, so a zeroed value reads as WEAPON rather than as "none".
    WEAPON = 0,
    ARMOR = 1,
    ACCESSORY = 2,
    GENERAL = 3,
    COSTUME = 4,
    MONEY = 5,
};

// The slot that an item is made for. Both rings have one value.
enum class ITEM_EQUIP_SLOT {
    BASE = 0,
    WEAPON = 1,
    HEAD = 2,
    ARMOR = 3,
    GLOVES = 4,
    BOOTS = 5,
    BELT = 6,
    NECKLACE = 7,
    EARRING1 = 8,
    EARRING2 = 9,
    // The earrings have separate values but the rings share 10, so a slot value cannot tell the
    // rings apart and a switch cannot have a case for both.
    RING1 = 10,
    RING2 = 10,
    WING = 11,
    COSTUME = 12,
    WEAPON_COSTUME = 13,
    HPPOTION = 14,
    MPPOTION = 15,
};

// Kinds of weapon and armour.
enum class E_ITEM_TYPE {
    E_NONE = 0,
    E_SWORDANDSHILD = 1,
    E_SPEAR = 2,
    E_DUALSWORD = 3,
    E_ROGUE = 4,
    E_RIFLE = 5,
    E_STAFF = 6,
    E_HELMET = 7,
    E_ARMOR = 8,
    E_GLOVES = 9,
    E_BOOTS = 10,
    E_NECKLACE = 11,
    E_EARRING = 12,
    E_RING = 13,
    E_COSTUME = 14,
};

// Kinds of general item, as the achievement counters number them.
enum class ITEMSUBTYPE {
    ISC_RANDOM_BOX_ITEM = 0,
    ISC_POTION = 1,
    ISC_SKILL_POINT_BOOK = 2,
    ISC_TELEPORT_SCROLL = 3,
    ISC_BUFF = 4,
    ISC_DUNGEON_CLEANUP = 5,
    ISC_INFINITY_TOWER_DUNGEON_MOP_UP_TICKET = 6,
    ISC_RAID_DUNGEON_TICKET = 7,
    ISC_WEAPON_ENCHANT_SCROLL = 8,
    ISC_WEAPON_ENCHANT_SCROLL_BLESS = 9,
    ISC_ARMOR_ENCHANT_SCROLL = 10,
    ISC_ARMOR_ENCHANT_SCROLL_BLESS = 11,
    ISC_ACCESSORY_ENCHANT_SCROLL = 12,
    ISC_ACCESSORY_ENCHANT_SCROLL_BLESS = 13,
    ISC_MAPHR = 14,
    ISC_FLOATSTONE_WEAPON = 15,
    ISC_FLOATSTONE_ARMOR = 16,
    ISC_FLOATSTONE_ACCESSORY = 17,
    ISC_GRADE_UP_STONE_WEAPON = 18,
    ISC_GRADE_UP_STONE_ARMOR = 19,
    ISC_GRADE_UP_STONE_ACCESSORY = 20,
    ISC_TRANSCEND_STONE = 21,
    ISC_SIGNATURE_SKILL_UP_STONE = 22,
    ISC_GUARDIAN_PIECE = 23,
    ISC_GUARDIAN_SUMMON_TICKET = 24,
    ISC_GUARDIAN_CARD = 25,
    ISC_SPIRIT_BULLET = 26,
    // The other kinds run from 0 to 26 without a gap; handle this one apart wherever the value is
    // an array index.
    OTHER = 1000,
};

// Currencies are items; each value is the item index.
enum ITEM_MONEY_TYPE : int32_t {
    // The enum is unscoped, so its values compare with an int item index without a cast.
    IMT_NONE = 0,
    IMT_GOLD = 14001,
    IMT_DIAMOND_RED = 14002,
    IMT_DIAMOND_BLUE = 14003,
    IMT_TOPAZ = 14004,
    IMT_COIN_FRIENDSHIP = 14005,
    IMT_MILEAGE = 14006,
    IMT_COIN_HONOR = 14007,
    IMT_COIN_GUILD = 14008,
    // 14009 to 14012 have no name here, so a range check from IMT_GOLD to this value would also
    // accept numbers outside the enum.
    IMT_PK_POINT = 14013,
};

// Where an increase has a matching decrease, the decrease is 100 higher: BT_ATTACK_UP_PER is 2 and
// BT_ATTACK_DOWN_PER is 102, BT_MAX_HP_UP is 51 and BT_MAX_HP_DOWN is 151. Keep that spacing when
// adding a pair.
enum class BUFF_TYPE {
    BT_INIT = 0,
    BT_HEAL = 1,
    BT_ATTACK_UP_PER = 2,
    BT_DEFENCE_UP_PER = 3,
    BT_RESIST_UP_PER = 4,
    BT_EVADE_UP_PER = 5,
    BT_CRITICAL_RATE_UP_PER = 6,
    BT_CRITICAL_DMG_UP_PER = 7,
    BT_MOVE_SPEED_UP_PER = 8,
    BT_DAMAGE_REDUCE_PER = 9,
    BT_KILL_HEAL_PER = 10,
    BT_SKILL_COOL_PER = 11,
    BT_STAGE_ATTACK_UP_PER = 12,
    BT_STAGE_DEFENCE_UP_PER = 13,
    BT_STAGE_MAX_HP_UP_PER = 14,
    BT_MAX_HP_UP = 51,
    // Attack, defence and resist sit 50 above their _PER forms, as 52 does to 2.
    BT_ATTACK_UP = 52,
    BT_DEFENCE_UP = 53,
    BT_RESIST_UP = 54,
    BT_ATTACK_DOWN_PER = 102,
    BT_DEFENCE_DOWN_PER = 103,
    BT_RESIST_DOWN_PER = 104,
    BT_EVADE_DOWN_PER = 105,
    BT_CRITICAL_RATE_DOWN_PER = 106,
    BT_CRITICAL_DMG_DOWN_PER = 107,
    BT_MOVE_SPEED_DOWN_PER = 108,
    BT_MAX_HP_DOWN = 151,
    BT_ATTACK_DOWN = 152,
    BT_DEFENCE_DOWN = 153,
    BT_RESIST_DOWN = 154,
    BT_KNOCK_BACK = 200,
    BT_FALL_DOWN = 201,
    BT_STUN = 202,
    BT_PROVOKE = 203,
    BT_PULL = 204,
    BT_JUMP_KNOCK_BACK = 205,
    BT_PUSH_NORMAL = 206,
    BT_PUSH_WALL = 207,
    BT_BARRIER_PER = 300,
    BT_INVINCIBLE = 301,
    BT_AUTO_SKILL = 302,
    BT_ABSOLUTE_INVINCIBLE = 303,
    BT_PHASE = 1000,
};

// What buffs do to a body and its controls: bit numbers, then masks.
enum BUFF_STATE : int32_t {
    // A bit number is not a mask: BS_SLOW is 8, which is also the value of BSF_SILENCE (1 << 3),
    // and the compiler accepts either. Test a state with the BSF_ values.
    BS_TRANSFORM = 0,
    BS_CHAOS = 1,
    BS_TRANSFORMDEBUFF = 2,
    BS_SILENCE = 3,
    BS_PULL = 4,
    BS_TRANSFORM_CHARIOT = 5,
    BS_TRANSFORM_CARAPULT = 6,
    BS_CLOAKING = 7,
    BS_SLOW = 8,
    BS_EVENT = 9,
    BS_BLIND = 10,
    BS_OBSTACLE = 11,
    // Each mask is built from its bit number, so the two stay in step: 1 << 0 gives 1 here, and 1
    // << 11 gives 2048 for BSF_OBSTACLE.
    BSF_TRANSFORM = 1 << BS_TRANSFORM,
    BSF_CHAOS = 1 << BS_CHAOS,
    BSF_TRANSFORMDEBUFF = 1 << BS_TRANSFORMDEBUFF,
    BSF_SILENCE = 1 << BS_SILENCE,
    BSF_PULL = 1 << BS_PULL,
    BSF_TRANSFORM_CHARIOT = 1 << BS_TRANSFORM_CHARIOT,
    BSF_TRANSFORM_CARAPULT = 1 << BS_TRANSFORM_CARAPULT,
    BSF_CLOAKING = 1 << BS_CLOAKING,
    BSF_SLOW = 1 << BS_SLOW,
    BSF_EVENT = 1 << BS_EVENT,
    BSF_BLIND = 1 << BS_BLIND,
    BSF_OBSTACLE = 1 << BS_OBSTACLE,
};

// The values run from 0 to 21 without a gap, so an array with an entry for each needs 22. No value
// stands for "none".
enum class COMBAT_RATE_TYPE {
    PDAMAGE = 0,
    MDAMAGE = 1,
    PDEFENSE = 2,
    MDEFENSE = 3,
    MAXHP = 4,
    MAXMP = 5,
    ATTACK_SPEED = 6,
    MOVE_SPEED = 7,
    CRITICAL = 8,
    CRITICAL_RESIST = 9,
    CRITICAL_DAMAGE_INC = 10,
    CRITICAL_DAMAGE_DEC = 11,
    DAMAGE_INC = 12,
    DAMAGE_DEC = 13,
    ACCURACY = 14,
    EVADE = 15,
    GOLD_INC = 16,
    COOLTIME_DEC = 17,
    HP_RECOVERY = 18,
    MP_RECOVERY = 19,
    HP_ABSORB = 20,
    MP_ABSORB = 21,
};

// Zero is a real kind here, so "none" is -1 and must be ruled out before the value is used as an
// array index.
enum class MONSTERTYPE {
    NONE = -1,
    BASE = 0,
    NAMED = 1,
    BOSS = 2,
};

// How CommonUtil::ConvertValueStringFormat shows a number.
enum class STRINGFORMATTYPE {
    // NONE is the last value, not 0, so a zeroed value means NUMBERING.
    NUMBERING = 0,
    PER = 1,
    PLUS = 2,
    MINUS = 3,
    NONE = 4,
};

}  // namespace halcyra
