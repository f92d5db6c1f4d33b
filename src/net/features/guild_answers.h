// The guild answers, in two files: the guild and its members (guild_answers.cpp), and its progress, funds, buffs,
// rankings and raids (guild_progress_answers.cpp).
#pragma once

#include "net/packet_reader.h"
#include "net/protocol/guild_protocols.h"

namespace halcyra::GuildProgressAnswers {

// False for a code that is not about the guild's progress. The reader stands after the sub-code.
bool Handle(GUILD_PROTOCOL code, PacketReader& packet);

}  // namespace halcyra::GuildProgressAnswers
