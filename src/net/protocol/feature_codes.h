// Codes of the social and progress features that records and tables keep.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// The three reward tracks.
enum ATTENDANCE_TYPE : int32_t {
    ATTENDANCE_TYPE_MONTH = 0,
    ATTENDANCE_TYPE_KEEP_CONNECT = 1,
    ATTENDANCE_TYPE_WEEK = 2,
    ATTENDANCE_TYPE_MAX = 3,
};

enum ACHIEVEMENT_MAIN_TYPE : uint8_t {
    AMT_NONE = 0,
    AMT_MAIN = 1,
    AMT_DAILY = 2,
    AMT_WEEKLY = 3,
    AMT_MONTHLY = 4,
};

// Whether a friendship point was sent, or received.
enum FRIEND_POINT_STATE : int32_t {
    FPS_SEND_0 = 0,
    FPS_SEND_1 = 1,
    FPS_RECV_0 = 0,
    FPS_RECV_1 = 1,
};

enum GUILD_RANK : int32_t {
    GR_NONE = 0,
    GR_JOIN_REQUEST = 1,
    GR_KNIGHT = 2,
    GR_HEAD_KNIGHT = 3,
    GR_MASTER = 4,
};

// Strength of an arena opponent.
enum PVP_OPPONENT_GRADE : int32_t {
    POG__HIGH = 0,
    POG__MIDDLE = 1,
    POG__LOW = 2,
};

// Whom a player is willing to attack: bit numbers, then masks.
enum PK_MODE_TYPE : int32_t {
    PMT_ON = 0,
    PMT_PARTY = 1,
    PMT_GUILD = 2,
    PMT_OFF = 3,
    PMT_OFFENDER = 4,
    PMT_MURDERER = 5,
    PMT_ALL = 6,
    PMTF_ON = 1 << PMT_ON,
    PMTF_PARTY = 1 << PMT_PARTY,
    PMTF_GUILD = 1 << PMT_GUILD,
    PMTF_OFF = 1 << PMT_OFF,
    PMTF_OFFENDER = 1 << PMT_OFFENDER,
    PMTF_MURDERER = 1 << PMT_MURDERER,
    PMTF_ALL = 1 << PMT_ALL,
};

// The objects of a siege map, then the bounds of their ranges.
enum CASTLE_OBJECT_INDEX : int32_t {
    COI_NONE = 0,
    COI_TOWER = 1,
    COI_CASTLE_GATE_1 = 2,
    COI_CASTLE_GATE_2 = 3,
    COI_CASTLE_GATE_3 = 4,
    COI_RUIN_BALL_1 = 5,
    COI_RUIN_BALL_2 = 6,
    COI_RUIN_BALL_3 = 7,
    COI_GUARD_BALL_1 = 8,
    COI_GUARD_BALL_2 = 9,
    COI_GUARD_BALL_3 = 10,
    COI_CHARIOT = 11,
    COI_CATAPULT = 12,
    COI_MAX = 13,
    COI_MIN = COI_TOWER,
    COI_CASTLE_GATE_MIN = COI_CASTLE_GATE_1,
    COI_RUIN_BALL_MIN = COI_RUIN_BALL_1,
    COI_RUIN_BALL_MAX = COI_RUIN_BALL_3,
    COI_GUARD_BALL_MIN = COI_GUARD_BALL_1,
    COI_GUARD_BALL_MAX = COI_GUARD_BALL_3,
};

}  // namespace halcyra::RZ_Network
