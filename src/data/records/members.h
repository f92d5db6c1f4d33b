// Other players as the friend, guild, ranking and player-killing lists know them.
#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"
#include "net/protocol/feature_codes.h"

namespace halcyra {

struct BaseMember {
    int PID = 0;
    std::string Name;
    bool isConnect = false;
};

struct BlackListMember : BaseMember {
    uint8_t Win = 0;
    uint8_t Class = 0;
    int GuildMark = 0;
    int64_t PK_Time = 0;
    int Tel_Count = 0;  // revenge teleports used
};

struct FriendMember : BaseMember {
    uint8_t Class = 0;
    uint8_t Level = 0;
    int64_t LogoutTime = 0;
    std::string Comment;
    std::string GuildName;
    int GuildMark = 0;
    uint8_t PointSend = 0;  // each a FRIEND_POINT_STATE
    uint8_t PointRecv = 0;
};

struct FriendShipPointMember {
    int PID = 0;
    FRIEND_POINT_STATE State = FPS_SEND_0;
};

struct FriendLogoutMember {
    int PID = 0;
    int64_t LogoutTime = 0;
};

struct LevelMember : BaseMember {
    int Rank = 0;
    uint8_t Class = 0;
    uint8_t Level = 0;
    int Exp = 0;
};

// One row of the ranking window's level and battle-point rankings, as the server sends it.
struct RankInfoLevel {
    int R_Rank = 0;
    int R_PID = 0;
    std::string R_Name;
    uint8_t R_Class = 0;
    uint8_t R_Level = 0;
    int R_Exp = 0;
    int R_CombatPoint = 0;
    int R_GID = 0;
    int R_GRank = 0;
    std::string R_GuildName;
    int R_GuildMark = 0;
};

class GuildMember : public BaseMember {
public:
    int Login() const { return login_; }
    void SetLogin(int login) {
        login_ = login;
        isConnect = login != 0;
    }

    uint8_t Class = 0;
    uint8_t Level = 0;
    int InfoBit = 0;
    int Rank = 0;  // a GUILD_RANK
    int Attendance = 0;
    int GiveExpWeekly = 0;
    int GiveExpTotal = 0;
    int64_t LogoutTime = 0;
    int revengeCount = 0;

private:
    int login_ = 0;
};

struct GuildRevengeMember : BaseMember {
    uint8_t Class = 0;
    int Level = 0;
    std::string Request_Name;
    DateTime expired_time;
    int tel_count = 0;
};

}  // namespace halcyra
