// A guild, and a raid that it has opened.
#pragma once

#include <string>

#include "base/date_time.h"

namespace halcyra {

struct GuildData {
    std::string Name;
    int GID = 0;
    int Ranking = 0;
    int Master_PID = 0;
    std::string Master_Name;
    int Level = 0;
    int Exp = 0;
    int MemberCount = 0;
    int InfoBit = 0;  // bit 0 is the join setting
    int Mark = 0;
    int Point = 0;
    int Gold = 0;
    int RedDiamond = 0;
    int Buff1 = 0;
    int Buff2 = 0;
    int Buff3 = 0;
    int Buff4 = 0;
    std::string Notice;
    std::string Introduction;
};

struct GuildRaidData {
    int raid_index = 0;
    int openCount = 0;
    DateTime expired_time;
};

}  // namespace halcyra
