// Codes of the login and the session: answers, close reasons, length limits and
// account flags.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// Result of a session request.
enum ANSWER : int32_t {
    // Zero is success here, so a plain truth test on an ANSWER is true for a failure.
    ANS_OK = 0,
    ANS_ERR = 1,
    ANS_ERR_NONE = 2,
    ANS_ERR_AUTH = 3,
    ANS_ERR_DB = 4,
    ANS_ERR_DELETEDUSER_AUTH = 5,
    ANS_ERR_DELETEDUSER_DB = 6,
    ANS_ERR_WRONGID = 7,
    ANS_ERR_WRONGPWD = 8,
    ANS_ERR_WRONGNAME = 9,
    ANS_ERR_RESERVEDNAME = 10,
    ANS_ERR_OCCUPIEDNAME = 11,
    ANS_ERR_RESTRICTEDIP = 12,
    ANS_ERR_PENDINGPACKET = 13,
    ANS_ERR_SAMEUSER = 14,
    ANS_ERR_BLOCKEDUSER_AUTH = 15,
    ANS_ERR_BLOCKEDUSER_DB = 16,
    ANS_ERR_EXITLOBBY = 17,
    ANS_ERR_LOBBYEXPIRED = 18,
    ANS_ERR_NEEDTOCREATEUSER = 19,
    ANS_ERR_USERLOADINGFAILED = 20,
    ANS_ERR_LOGINLATER = 21,
    ANS_ERR_NOTONSERVICE = 22,
    ANS_ERR_UNDERADMIN = 23,
    ANS_ERR_WRONGTIMESTAMP = 24,
    ANS_ERR_BLOCKEDIP = 25,
    ANS_ERR_NOTONLOBBY = 26,
    ANS_ERR_WRONGCLASS = 27,
    ANS_ERR_USERALREADYCREATED = 28,
    ANS_ERR_WRONGPROPERTY = 29,
    ANS_ERR_WRONGFORCECLASS = 30,
    ANS_ERR_LOBBYCLEAR = 31,
    ANS_ERR_USER_DISCONN = 32,
    ANS_ERR_BLOCKED = 33,
    ANS_ERR_RESTART_DELAY = 34,
    ANS_ERR_ALREADY_DELETED = 35,
    // Values 36 to 41 repeat the meanings named at 8 to 13, each 28 higher: ANS_ERR_WRONGPWD is 8
    // and ANS_ERR_WRONG_PASSWORD is 36. They are separate numbers, so code that reacts to one of a
    // pair must test for the other as well.
    ANS_ERR_WRONG_PASSWORD = 36,
    ANS_ERR_WRONG_NAME = 37,
    ANS_ERR_RESERVED_NAME = 38,
    ANS_ERR_OCCUPIED_NAME = 39,
    ANS_ERR_RESTRICTED_IP = 40,
    ANS_ERR_PENDING_PACKET = 41,
};

// Result of creating a character.
enum NEWPLAYER_ANS : int32_t {
    // Zero is the failure and 1 the success, the reverse of ANSWER, so the two results cannot
    // share one check.
    NA_ERROR = 0,
    NA_OK = 1,
    NA_WRONGCLASS = 2,
    NA_OVERPLAYERNUM = 3,
    NA_OCCUPIEDID = 4,
    NA_WRONGPROPERTY = 5,
    NA_NOTAVAILABLE = 6,
};

// Why the server closes the connection.
enum CLOSE_CONNECT : int32_t {
    CC_NORMAL = 0,
    CC_KICK = 1,
    CC_SAMEPLAYER = 2,
    CC_SAMEUSER = 3,
    CC_SPEEDHACK = 4,
    CC_EXPIRED = 5,
    CC_OVERPOPULATION = 6,
    CC_SOCKETCLOSE = 7,
    CC_RELOGINFORCOPYPLAYER = 8,
    CC_MOVEHACK = 9,
    CC_SERVERSHUTDOWN = 10,
    CC_RELOGINFAILED = 11,
    CC_CODECORRUPT = 12,
    CC_CODEHACK = 13,
    CC_PENDINGPACKET = 14,
    CC_PING_TIMEOUT = 15,
    CC_CHANGE_SERVER = 16,
    CC_MER_REGISTER = 17,
    // The numbers jump from 17 to 101, so a table indexed by reason would have a gap. These seven
    // also differ from CC_SAMEUSER, which is 3.
    CC_SAMEUSER_1 = 101,
    CC_SAMEUSER_2 = 102,
    CC_SAMEUSER_3 = 103,
    CC_SAMEUSER_4 = 104,
    CC_SAMEUSER_5 = 105,
    CC_SAMEUSER_6 = 106,
    CC_SAMEUSER_7 = 107,
};

// Length limits of text fields, in UTF-16 units.
enum LEN : int32_t {
    LEN_ID = 50,
    LEN_MIN_ID = 2,
    LEN_PWD = 32,
    LEN_MIN_PWD = 1,
    // A character outside the basic Unicode plane takes two units, so 24 units hold only 12 of
    // them.
    LEN_NAME = 24,
    LEN_PCNAME = 14,
    LEN_MIN_PCNAME = 3,
    LEN_ITEMNAME = 30,
    LEN_FILENAME = 20,
    LEN_PATH = 128,
    LEN_CHAT = 128,
    LEN_PC_COMMENT = 30,
    LEN_NOTICE = 512,
    LEN_TITLE = 20,
    LEN_MSG = 200,
    LEN_QUESTTITLE = 30,
    // Four groups of three digits and three dots make 15, the longest dotted IPv4 text, with no
    // room for a terminating zero.
    LEN_IP = 15,
    LEN_DATE = 32,
    LEN_RAND_ATTR = 15,
    LEN_RAND_SKILL = 9,
    LEN_GUILD_NAME = 10,
    LEN_GUILD_NOTICE = 255,
    LEN_GUILD_INTORODUCTION = 255,
    LEN_REVENGE_ACCEPT = 3,
};

enum SERVER_PORT : int32_t {
    GAMESVR_PORT = 15101,
    LOBBYSVR_PORT = 15401,
};

// Authority of an account.
enum AdminType : int32_t {
    A_USER = 0,
    // A_BLOCKED ranks above A_USER, so a test for "greater than A_USER" also lets blocked accounts
    // through.
    A_BLOCKED = 1,
    A_RESERVED1 = 2,
    A_OBSERVER = 3,
    A_GM = 4,
    A_LGM = 5,
    A_ADMIN = 6,
    A_SUPERADMIN = 7,
};

// Flags of a character: bit numbers, then masks.
enum PLAYER_INFO : int32_t {
    PI_DELETED = 0,
    PI_BLOCK = 1,
    PI_CAN_CHANGE_NAME = 2,
    PI_END = 32,
    // A mask is 1 shifted left by its bit number: PI_BLOCK is 1, so PIF_BLOCK is 2.
    // PI_CAN_CHANGE_NAME is also 2 but is a bit number, so its mask would be 4.
    PIF_DELETED = 1,
    PIF_BLOCK = 2,
};

enum SYS_CODE : int32_t {
    SYS_DEBUG = 0,
    SYS_NO_PING = 1,
    SYS_TEST = 2,
    SYS_END = 32,
};

// Bit numbers, then masks.
enum EVENT_CODE : int32_t {
    EVENT_NONE = 0,
    EVENT_OPEN = 1,
    EVENT_END = 32,
    // EVENT_NONE has a bit of its own, so its mask is 1 and not 0. EVENT_OPEN is 1 too, and the
    // compiler does not notice when a bit number is used as a mask.
    EVENTF_NONE = 1,
    EVENTF_OPEN = 2,
};

// Chat channels.
enum CHAT_TYPE : int32_t {
    CT_SIGHT = 0,
    CT_WISPER = 1,
    CT_ALL = 2,
    CT_CHEAT = 3,
    CT_CHANNEL = 4,
    CT_PARTY = 5,
    CT_SYSTEM = 6,
    CT_GUILD = 7,
};

}  // namespace halcyra::RZ_Network
