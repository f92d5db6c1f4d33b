// The answers of the etc family, which has too many topics for one file. Each topic's file lists its own:
//
//     const EtcAnswers kAnswers{{ETCP_SETDIR, &TurnObject}, {ETCP_UPDATE_DEC_EXP, &UpdateLostExp}};
#pragma once

#include <initializer_list>

#include "net/packet_reader.h"
#include "net/protocol/etc_protocol.h"

namespace halcyra {

struct EtcAnswer {
    ETC_PROTOCOL code;
    // The reader stands after the sub-code.
    void (*handle)(PacketReader& packet);
};

// A code that nobody lists is ignored.
struct EtcAnswers {
    EtcAnswers(std::initializer_list<EtcAnswer> answers) noexcept;
};

}  // namespace halcyra
