// The first body byte of quest, guide, achievement, attendance, rune, guardian, craft and counter packets.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

enum QUEST_PROTOCOL : uint8_t {
    QP_LOAD = 0,
    QP_ACCEPT = 1,
    QP_UPDATE_VALUE = 2,
    QP_COMPLETE = 3,
    QP_REWARD = 4,
    QP_INSERT = 5,
    QP_UPDATE = 6,
    QP_LOAD_COMPLETE = 7,
};

enum QUEST_TYPE : uint8_t { QT_NONE, QT_MAIN, QT_DAILY, QT_WEEKLY, QT_MONTHLY, QT_SUB };

enum SYSTEM_GUIDE_PROTOCOL : uint8_t {
    SGP_LOAD = 0,
    SGP_INSERT = 1,
    SGP_ACCEPT = 2,
    SGP_COMPLETE = 3,
    SGP_REWARD = 4,
    SGP_LOAD_COMPLETE = 5,
};

enum ACHIEVEMENT_PROTOCOL : uint8_t {
    AP_LOAD = 0,
    AP_LOAD_COMPLETE = 1,
    AP_INSERT = 2,
    AP_UPDATE_STEP = 3,
    AP_UPDATE_VALUE = 4,
    AP_COMPLETE = 5,
    AP_REWARD = 6,
    AP_RESET = 7,
    AP_REWARD_DAILY_ALL_COMPLETE = 8,
    AP_REWARD_WEEKLY_ALL_COMPLETE = 9,
    AP_REWARD_MONTHLY_ALL_COMPLETE = 10,
    AP_UPDATE_REWARD_DAILY_ALL_RECEIVE = 11,
    AP_UPDATE_REWARD_WEEKLY_ALL_RECEIVE = 12,
    AP_UPDATE_REWARD_MONTHLY_ALL_RECEIVE = 13,
};

enum ATTENDANCE_PROTOCOL : uint8_t {
    ATTP_LOAD = 0,
    ATTP_LOAD_COMPLETE = 1,
    ATTP_INSERT = 2,
    ATTP_UPDATE = 3,
    ATTP_REWARD = 4,
};

enum RUNE_PROTOCOL : uint8_t {
    RUNEP_LOAD = 0,
    RUNEP_INSERT = 1,
    RUNEP_UPDATE = 2,
    RUNEP_LEVEL_UP = 3,
    RUNEP_LOAD_COMPLETE = 4,
};

enum GUARDIAN_PROTOCOL : uint8_t {
    GDP_LOAD = 0,
    GDP_INSERT = 1,
    GDP_LEVEL_UP = 2,
    GDP_GRADE_UP = 3,
    GDP_SUMMON_GUARDIAN = 4,
    GDP_CREATE_GUARDIAN = 5,
    GDP_REMOVE_GUARDIAN = 6,
    GDP_LEARN = 7,
    GDP_LEARN_BY_GRADE_UP = 8,
    GDP_LOAD_COMPLETE = 9,
};

enum CRAFT_PROTOCOL : uint8_t { CRP_CRAFT };
// The first byte of a craft answer: CRP_CRAFT for one that made something, or why nothing was made.
enum CRAFT_REFUSAL : uint8_t { CRR_NO_MATERIAL = 1, CRR_NO_GOLD, CRR_BAG_FULL };

// One byte in a request, but 32 bits in an answer.
enum ETC_COUNT_PROTOCOL : uint8_t {
    ECP_LOAD = 0,
    ECP_LOAD_COMPLETE = 1,
    ECP_INSERT = 2,
    ECP_UPDATE = 3,
    ECP_RESET = 4,
    ECP_DELETE = 5,
};

}  // namespace halcyra::RZ_Network
