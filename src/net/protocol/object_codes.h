// Codes that describe characters and other world objects.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// Character classes; PC_ALL stands for any class.
enum PC_CLASS : int32_t {
    // PC_END counts the five real classes. PC_ALL lies beyond it, so a loop up to PC_END doesn't
    // meet it, and it must not index an array of PC_END entries.
    PC_EXILESS = 0,
    PC_LANCER = 1,
    PC_EDGEWALKER = 2,
    PC_GUNNER = 3,
    PC_SOULEATER = 4,
    PC_END = 5,
    PC_ALL = 6,
};

// RT_END is the count, so valid realms are those below it; the race and gender lists close the
// same way.
enum REALM_TYPE : int32_t {
    RT_HUMAN = 0,
    RT_FURRY = 1,
    RT_END = 2,
};

enum RACE_TYPE : int32_t {
    RACET_MAIL = 0,
    RACET_FEMAIL = 1,
    RACET_DWARF = 2,
    RACET_ELF = 3,
    RACET_END = 4,
};

enum GENDER_TYPE : int32_t {
    GT_MALE = 0,
    GT_FEMALE = 1,
    GT_END = 2,
};

// An object's state word: bit numbers, then masks.
enum CGS : uint64_t {
    // These are positions, not values to test a state word with. CGS_COMBAT is 2, which used as a
    // mask would hit the bit of CGS_DRAW; the right mask is CGSF_COMBAT, which is 4.
    CGS_DEAD = 0,
    CGS_DRAW = 1,
    CGS_COMBAT = 2,
    CGS_HASLOOT = 3,
    CGS_LOOTING = 4,
    CGS_HIDDEN = 5,
    CGS_IMMUNETODAMAGE = 6,
    CGS_MOVEHALT = 7,
    CGS_FLY = 8,
    CGS_AGGRESSIVE = 9,
    CGS_GM = 10,
    CGS_SHOULDBEDELETED = 11,
    CGS_PASSIVE = 12,
    CGS_OPEN = 13,
    CGS_BOUND = 14,
    CGS_COMPLETE_DISAPPEAR = 15,
    CGS_ROOT = 16,
    CGS_INVINCIBILITY = 17,
    CGS_ENCHANT_100 = 18,
    CGS_PK_ON = 19,
    CGS_PING_OFF = 20,
    CGS_TRADE = 21,
    CGS_INVISIBLE_GM = 22,
    // The two PK_ states here have bits of their own, apart from CGS_OFFENDER and CGS_MURDERER at
    // 29 and 30, so testing one pair says nothing about the other.
    CGS_PK_OFFENDER = 23,
    CGS_PK_MURDERER = 24,
    CGS_PK_CANT = 25,
    CGS_CHAOS = 26,
    CGS_SILENT_POISON = 27,
    CGS_TRANSFORM = 28,
    CGS_OFFENDER = 29,
    CGS_MURDERER = 30,
    // Masks combine with | and are tested with &. The shifts start from 1ull because the word has
    // 64 bits, and a plain int could not reach the top one.
    CGSF_DEAD = 1ull << CGS_DEAD,
    CGSF_DRAW = 1ull << CGS_DRAW,
    CGSF_COMBAT = 1ull << CGS_COMBAT,
    CGSF_HASLOOT = 1ull << CGS_HASLOOT,
    CGSF_LOOTING = 1ull << CGS_LOOTING,
    CGSF_HIDDEN = 1ull << CGS_HIDDEN,
    CGSF_IMMUNETODAMAGE = 1ull << CGS_IMMUNETODAMAGE,
    CGSF_MOVEHALT = 1ull << CGS_MOVEHALT,
    CGSF_FLY = 1ull << CGS_FLY,
    CGSF_AGGRESSIVE = 1ull << CGS_AGGRESSIVE,
    CGSF_GM = 1ull << CGS_GM,
    CGSF_SHOULDBEDELETED = 1ull << CGS_SHOULDBEDELETED,
    CGSF_PASSIVE = 1ull << CGS_PASSIVE,
    CGSF_OPEN = 1ull << CGS_OPEN,
    CGSF_BOUND = 1ull << CGS_BOUND,
    CGSF_COMPLETE_DISAPPEAR = 1ull << CGS_COMPLETE_DISAPPEAR,
    CGSF_ROOT = 1ull << CGS_ROOT,
    CGSF_INVINCIBILITY = 1ull << CGS_INVINCIBILITY,
    CGSF_ENCHANT_100 = 1ull << CGS_ENCHANT_100,
    CGSF_PK_ON = 1ull << CGS_PK_ON,
    CGSF_PING_OFF = 1ull << CGS_PING_OFF,
    CGSF_TRADE = 1ull << CGS_TRADE,
    CGSF_INVISIBLE_GM = 1ull << CGS_INVISIBLE_GM,
    CGSF_PK_OFFENDER = 1ull << CGS_PK_OFFENDER,
    CGSF_PK_MURDERER = 1ull << CGS_PK_MURDERER,
    CGSF_PK_CANT = 1ull << CGS_PK_CANT,
    CGSF_CHAOS = 1ull << CGS_CHAOS,
    CGSF_SILENT_POISON = 1ull << CGS_SILENT_POISON,
    CGSF_TRANSFORM = 1ull << CGS_TRANSFORM,
    CGSF_OFFENDER = 1ull << CGS_OFFENDER,
    CGSF_MURDERER = 1ull << CGS_MURDERER,
    // These three names are one value, the top bit. A test for one therefore answers for all
    // three, and they can't be separate cases of a switch.
    CGSF_CANNOTMOVE = 1ull << 63,
    CGSF_CANNOTSKILL = 1ull << 63,
    CGSF_FORCE_MOVE = 1ull << 63,
};

// Which state word a packet means.
enum STATE_TYPE : int32_t {
    _GS = 0,
    _MS = 1,
    _BS = 2,
    _SS = 3,
    // Ends only the first four words. _BS2 and _BS3 come after it, so a range check or an array
    // size based on _S_END leaves them out.
    _S_END = 4,
    _BS2 = 5,
    _BS3 = 6,
};

// First field of the movement packets; MF_LAST is a stop.
enum MOVE_FLAG : int32_t {
    // These are consecutive numbers and not bits: MF_RUSH is 3, but doesn't mean walk and dash
    // together. Zero is a run, so an unset flag reads as one.
    MF_RUN = 0,
    MF_WALK = 1,
    MF_DASH = 2,
    MF_RUSH = 3,
    MF_RUSH_BOMBER = 4,
    MF_COLLECT_START = 5,
    MF_COLLECT_END = 6,
    // Far above the others and too large for a byte; SendMove writes the flag with Short.
    MF_LAST = 1024,
};

// The broad kind of an object. Several names recur in NPC_LOW_CLASS with other numbers, such as
// monster, which is 2 here and 13 there, so the two codes can't be compared with each other.
enum NPC_HIGH_CLASS : int32_t {
    NHC_NIL = 0,
    NHC_NPC = 1,
    NHC_MONSTER = 2,
    NHC_COLLECT = 3,
    NHC_OBJECT = 4,
    NHC_ETC = 5,
};

// The finer kind. Every number is written out, so a new entry can go anywhere in the list without
// shifting the rest, as long as it takes an unused number; 58 is the next one free.
enum NPC_LOW_CLASS : int32_t {
    NLC_NIL = 0,
    NLC_MERCHANT = 1,
    NLC_MERCHANT_SHADOW = 2,
    NLC_TRAINER = 3,
    NLC_GOSSIP = 4,
    NLC_QUEST = 5,
    NLC_BANK = 6,
    NLC_OFFICIAL = 7,
    NLC_MERCHANT_CHRISTMAS = 8,
    NLC_RECOVERY_EXP = 9,
    NLC_SPECIALTY = 10,
    NLC_MAILBOX = 11,
    NLC_RANDCAP_MACHINE = 12,
    NLC_MONSTER = 13,
    NLC_NAMED = 14,
    NLC_BOSS = 15,
    NLC_MAGIC = 16,
    NLC_MINE = 17,
    NLC_TIMEMINE = 18,
    NLC_CHASEBOMB = 19,
    NLC_BOSS_RAID = 20,
    NLC_BOSS_GUILD_RAID = 21,
    NLC_NAMED_GUILD_RAID = 22,
    NLC_MONSTERBUFF_GUILD_RAID = 23,
    NLC_KILLBUFF_MONSTER_GUILD_RAID = 24,
    NLC_CHEST = 25,
    NLC_MINERAL = 26,
    NLC_PLANT = 27,
    NLC_COLLECT_AUTO = 28,
    NLC_CHEST_ONCE = 29,
    NLC_COLLECT_HIDE = 30,
    NLC_COLLECT_COOPER = 31,
    NLC_DOOR = 32,
    NLC_LEVER = 33,
    NLC_OBJECT = 34,
    NLC_EXPLOSIVE = 35,
    NLC_WINDOW = 36,
    NLC_BUTTON = 37,
    NLC_DOORAUTO = 38,
    NLC_CHEST_FAKE = 39,
    NLC_OBJECT_SKILL = 40,
    NLC_OBJECT_SKILL_HEALING_ORB = 41,
    NLC_OBJECT_FUNCTION_SKILL = 42,
    // From here to the catapult the entries run in the order of CASTLE_OBJECT_INDEX, each 42
    // higher: the tower is 1 there and 43 here, the catapult 12 and 54. Moving a number in one
    // list breaks that match.
    NLC_OBJECT_CASTLE_TOWER = 43,
    NLC_OBJECT_CASTLE_GATE_1 = 44,
    NLC_OBJECT_CASTLE_GATE_2 = 45,
    NLC_OBJECT_CASTLE_GATE_3 = 46,
    NLC_OBJECT_CASTLE_RUIN_BALL_1 = 47,
    NLC_OBJECT_CASTLE_RUIN_BALL_2 = 48,
    NLC_OBJECT_CASTLE_RUIN_BALL_3 = 49,
    NLC_OBJECT_CASTLE_GUARD_BALL_1 = 50,
    NLC_OBJECT_CASTLE_GUARD_BALL_2 = 51,
    NLC_OBJECT_CASTLE_GUARD_BALL_3 = 52,
    NLC_OBJECT_CASTLE_CHARIOT = 53,
    NLC_OBJECT_CASTLE_CATAPULT = 54,
    NLC_SOCIAL = 55,
    NLC_SUMMON = 56,
    NLC_MONSTERS_FIX = 57,
};

// Creation bits of a non-player object: bit numbers, then masks.
enum NPC_SBIT : int32_t {
    // Bit number and mask overlap: NSB_CREATE_CHEAT and NSBF_CREATE_ANI are both 1, and the
    // compiler won't notice one used for the other. Test with the NSBF_ names.
    NSB_CREATE_ANI = 0,
    NSB_CREATE_CHEAT = 1,
    NSBF_CREATE_ANI = 1,
    NSBF_CREATE_CHEAT = 2,
};

// Bit numbers, then masks.
enum MAP_ENV_INFO : int32_t {
    // The MEIF_ masks are 1 shifted by these numbers, so both flags together make 3.
    MEI_BOSS_APPEARANCE = 0,
    MEI_BOSS_PHASE_TRANS = 1,
    MEIF_BOSS_APPEARANCE = 1,
    MEIF_BOSS_PHASE_TRANS = 2,
};

}  // namespace halcyra::RZ_Network
