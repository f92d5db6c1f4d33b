// The kinds and difficulties of dungeons, and what another player's record is asked for.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// One byte wide, numbered without gaps from 0, so DT_MAX is the count of kinds and not a kind
// itself. Zero is a real kind, DT_GOLD, and can't stand for "none".
enum DUNGEON_TYPE : uint8_t {
    DT_GOLD = 0,
    DT_EXP = 1,
    DT_DAY = 2,
    DT_EQUIP = 3,
    DT_RAID = 4,
    DT_INFINITY_TOWER = 5,
    DT_INFINITY_HONOR = 6,
    DT_PVP = 7,
    DT_SHADOW = 8,
    DT_ELITE = 9,
    DT_GUILD_RAID = 10,
    DT_MAX = 11,
};

// Each of these three lists has six steps, 0 to 5; its MAX is 6, the first number out of range.
enum GOLD_DUNGEON_DIFFICULY : uint8_t { GDD_0, GDD_1, GDD_2, GDD_3, GDD_4, GDD_5, GDD_MAX };
enum EXP_DUNGEON_DIFFICULY : uint8_t { EDD_0, EDD_1, EDD_2, EDD_3, EDD_4, EDD_5, EDD_MAX };
enum DAY_DUNGEON_DIFFICULY : uint8_t { DDD_0, DDD_1, DDD_2, DDD_3, DDD_4, DDD_5, DDD_MAX };
enum TIME_DUNGEON_TYPE : int32_t { TDT_01, TDT_02, TDT_03, TDT_04, TDT_MAX };

enum REQUEST_PLAYER_ALL_INFO_TYPE : int32_t { RPAIT_DEFAULT, RPAIT_PVP, RPAIT_INFINITY_HONNOR };

}  // namespace halcyra::RZ_Network
