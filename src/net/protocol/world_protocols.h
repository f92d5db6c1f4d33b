// The first body byte of skill and buff packets.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// Loading begins at 6 here, not at 0, so a first byte of zero is SP_CASTING_READY.
enum SKILL_PROTOCOL : uint8_t {
    SP_CASTING_READY = 0,
    SP_CASTING_LOOP = 1,
    SP_EXECUTE_READY = 2,
    SP_EXECUTE = 3,
    SP_CANCEL_CASTING = 4,
    SP_CANCEL_EXECUTE = 5,
    SP_LOAD = 6,
    SP_INSERT = 7,
    SP_DELETE = 8,
    SP_LEVEL_UP = 9,
    SP_LEARN = 10,
    SP_INIT = 11,
    SP_LOAD_COMPLETE = 12,
};

// The packet decides the meaning of the byte: 2 is BP_DELETE here but SP_EXECUTE_READY for a
// skill.
enum BUFF_PROTOCOL : uint8_t {
    BP_LOAD = 0,
    BP_INSERT = 1,
    BP_DELETE = 2,
    BP_UPDATE = 3,
    BP_RECONNECT = 4,
    BP_CURHP = 5,
    BP_DAMAGE_BY_DOT = 6,
};

}  // namespace halcyra::RZ_Network
