// What the server tells of a castle and its siege. Times are server seconds; marks are packed guild marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halcyra {

enum CASTLE_STATE : int32_t {
    CASTLE_STATE_PEACE,
    CASTLE_STATE_BID,
    CASTLE_STATE_WAR_READY,
    CASTLE_STATE_WAR,
    CASTLE_STATE_INVALID
};

enum class CASTLE_OBJECT_TYPE { NONE, MAIN_TOWER, DOOR, ATTACK_CRYSTAL, GUARD_CRYSTAL, CHARIOT, CATAPULT };

struct Castle_BidData {
    int GID = 0;
    std::string gName;
    std::string gMasterName;
    int gMark = 0;
    int guild_Gold = 0;
    int guild_CombatPoint = 0;
    int guild_MemberCount = 0;
    int64_t registerTime = 0;
    int Rank = 0;  // from 1; equal bids share one
};

struct Castle_RankData {
    int GID = 0;
    std::string gName;
    int score = 0;
};

struct CastleData {
    // Puts the bids and the ranking in order, best first, and ranks the bids.
    void SortLists();

    int ID = 0;
    int state = CASTLE_STATE_PEACE;
    int64_t time = 0;
    int owner_GID = 0;  // 0 while nobody owns it
    std::string owner_GName;
    std::string owner_GMasterName;
    int owner_GMark = 0;
    int Defense_GID = 0;
    std::string Defense_GName;
    std::string Defense_GMasterName;
    int taxRate = 0;             // per cent
    int64_t taxPenaltyTime = 0;  // the rate cannot be changed before this
    int reward_guild_Dia = 0;
    int reward_guild_Gold = 0;
    std::vector<Castle_BidData> BidList;
    std::vector<Castle_RankData> RankList;
};

class Castle_ObjectData {
public:
    // A CASTLE_OBJECT_INDEX.
    int obj_index() const { return index_; }
    // Also takes the object's kind and name from the table.
    void SetObjIndex(int index);

    int castle_ID = 0;
    int OID = 0;
    int GID = 0;
    std::string gName;
    int PID = 0;
    std::string pName;
    int64_t time = 0;
    int destoryed = 0;
    std::string castle_object_id_str;
    CASTLE_OBJECT_TYPE obj_type = CASTLE_OBJECT_TYPE::NONE;

private:
    int index_ = 0;
};

struct Castle_War_ScoreData {
    int Castle_ID = 0;
    int GID = 0;
    std::string GName;
    int Score = 0;
};

struct CastleResultData {
    int GID = 0;
    std::string GName;
    int Score = 0;
    int GMark = 0;
};

}  // namespace halcyra
