// What the client knows of guilds and of the castle siege. The answer handlers fill it and the screens read it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/mono_singleton.h"
#include "data/records/guild_data.h"
#include "data/records/members.h"
#include "world/guild/castle_records.h"

namespace halcyra {

class Sprite;
class UIGuildInviteMsgBox;

class GuildManager : public MonoSingleton<GuildManager> {
public:
    struct RankingData {
        int rank = 0;
        int gid = 0;
        std::string name;
        int clearTime = 0;  // seconds
    };

    // The ranking of one guild raid.
    struct GuildRankingInfo {
        int index = 0;
        int dia = 0;
        int myRank = 0;        // below 1 when unranked
        double resetTime = 0;  // the real time of the last request
        std::vector<RankingData> rankingDataList;
    };

    using Members = std::vector<Shared<GuildMember>>;
    using WarScores = std::vector<Shared<Castle_War_ScoreData>>;

    // There is only one castle.
    static constexpr int kCastleID = 1;

    void Init() override;
    // For a newly loaded character.
    void Clear();
    // For a player who has left the guild.
    void ClearGuild();

    // --- Guild ---

    // Asks for the guild ranking at most once a minute; false means that the cached one stands.
    bool SendRank();
    void SendRaidRank(int raidIndex);
    std::vector<Shared<GuildData>> GuildRankingSortList() const;

    int playerGuildJoinerNum() const;
    // Those who contributed this week, the most generous first.
    Members GetWeeklyRankMembers() const;
    // Those who can be invited to a party: online first, then by level.
    Members GetPartyMembers() const;
    Shared<GuildMember> getGuildMaster() const;
    bool CheckMyGuildMember(int pid) const;

    void RecvGuildInvite(int invitePID, const std::string& guildName);
    // Marks a tab of the guild window as having news, or not.
    void newinfoGuild(int tabNum, bool check);

    static int GuildMaxNum(int guildLevel);
    static int GuildMaxExp(int guildLevel);
    static int GuildMaxlevel();
    // A mark packs an emblem and a logo; the mark 0 has no sprites.
    static std::string GuildMark1(int mark);
    static std::string GuildMark2(int mark);
    // Draws a packed mark on its pair of sprites, the emblem under the logo; mark 0 leaves both blank.
    static void SetGuildMark(Sprite& emblem, Sprite& logo, int mark);
    static int GuildMark1Num(int mark) { return mark & 0xFF; }
    static int GuildMark2Num(int mark) { return (mark >> 8) & 0xFF; }
    static std::string InfoClassIconName(int pcClass);
    static std::string GuildInfoClassIconName(int pcClass);
    static std::string GuildRankName(int rank);

    Shared<GuildMember> PlayerGuildMemberData;
    OrderedMap<int, Shared<GuildMember>> playerGuildMemberList;  // by player id, applicants included
    OrderedMap<int, Shared<GuildData>> GuildRankingList;
    OrderedMap<int, Shared<GuildData>> GuildSearchingList;
    OrderedMap<int, Ref<UIGuildInviteMsgBox>> inviteMsgBoxList;  // by the inviter's player id
    OrderedMap<int, bool> uiNewInfoList;
    OrderedMap<int, GuildRankingInfo> rankingInfoList;  // by raid
    float rankCooltime = 0;

    // --- Revenge ---

    void AddGuildRevengeMember(const Shared<GuildRevengeMember>& member);
    void RemoveGuildRevengeMember(int pid);
    static void RefreshGuildRevengeMember(const Shared<GuildRevengeMember>& member);
    std::vector<Shared<GuildRevengeMember>> GetRevengeMemberList() const { return GuildRevengeList.Values(); }
    bool CheckRevengeMember(int pid) const { return GuildRevengeList.Contains(pid); }
    // Whether the player has accepted one of the entries.
    bool RevengeAcceptCheck() const;

    OrderedMap<int, Shared<GuildRevengeMember>> GuildRevengeList;  // by the target's player id

    // --- Castle ---

    void AddCastleData(const Shared<CastleData>& castle);
    // Asks the server for a castle that is not known yet.
    Shared<CastleData> GetCastleData(int castleID) const;
    // Both are rate-limited.
    void RequestCastleInfo();
    void RequestCastleTaxInfo();

    void AddCastle_ObjData(const Shared<Castle_ObjectData>& object);
    Shared<Castle_ObjectData> GetCastle_cObjDataByType(int objectIndex) const;
    // Whether any object of that kind is destroyed.
    bool Check_Castle_DoorDestory(CASTLE_OBJECT_TYPE type) const;

    void Add_Castle_WarData(int castleID, const Shared<Castle_War_ScoreData>& score);
    void sortScoreData(int castleID);
    WarScores Get_CastleWarDataList(int castleID) const { return Castle_WarDataList.Get(castleID); }
    Shared<Castle_War_ScoreData> Get_CastleWarData(int castleID, int gid) const;
    // The leading guild's.
    Shared<Castle_War_ScoreData> Get_CastleWarRankScore(int castleID);

    // The system string of the reminder for which it is time now, or 0.
    int DueReminder() const;
    // The player stands on the siege map, but the fight has not begun.
    bool isWarReady() const;
    // Holds for a few seconds after it is set.
    bool isChangeDefence() const { return isChangeDefence_; }
    void SetChangeDefence(bool hasChanged);

    OrderedMap<int, Shared<CastleData>> CastleDataList;
    Shared<CastleData> curCastleData;
    OrderedMap<int, std::vector<Shared<Castle_ObjectData>>> Castle_ObjDataList;
    OrderedMap<int, WarScores> Castle_WarDataList;
    std::vector<CastleResultData> CastleResultDataList;
    int reward_Dia = 0;
    int reward_Gold = 0;
    int curTradeGuildTax = 0;  // per cent
    bool isPlayingCastle = false;

private:
    void Update() override;
    void ForgetMembership();
    void ExpireOneRevenge();
    void PostSiegeReminder();

    bool isChangeDefence_ = false;
    float changeCount_ = 0;
    float castleInfoCooltime_ = 0;
    float taxInfoCooltime_ = 0;
    std::set<int> postedReminders_;  // each is posted once in a run
};

}  // namespace halcyra
