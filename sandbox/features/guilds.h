// Guilds as the server keeps them for the whole realm: their records, members and applicants, founding, joining,
// leaving, ranks, the mark and the texts. A scripted player applies by sending the join request a client would.
#pragma once

#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::TXGameTable {
struct XML_Store_Goods;
}

namespace halcyra::sandbox {

struct GuildMemberEntry {
    int pid = 0;
    int rank = 0;  // a GUILD_RANK; 1 is an applicant
    int attendance = 0;
    int giveExpWeekly = 0;
    int giveExpTotal = 0;

    static void Describe(Type<GuildMemberEntry>& type);
};

struct GuildEntry {
    int gid = 0;
    std::string name;
    int masterPid = 0;
    int level = 1;
    int exp = 0;
    int infoBit = 0;
    int mark = 0;
    int point = 0;
    int gold = 0;
    int redDiamond = 0;
    int buff1 = 0;
    int buff2 = 0;
    int buff3 = 0;
    int buff4 = 0;
    std::string notice;
    std::string introduction;
    std::vector<GuildMemberEntry> members;  // applicants too, in the order they came

    GuildMemberEntry* Member(int pid);
    static void Describe(Type<GuildEntry>& type);
};

struct GuildBook {
    std::vector<GuildEntry> guilds;

    static void Describe(Type<GuildBook>& type);
};

class Guilds final : public Feature {
public:
    explicit Guilds(GameServer& gameServer);

    void OnStart(Player& player) override;
    void OnLeave(Player& player) override;

    // Null when there is none. Names ignore case.
    GuildEntry* Find(int gid);
    GuildEntry* Find(std::string_view name);
    // The guild of which the character is a member or an applicant.
    GuildEntry* GuildOf(const Character& character);
    // Founds a guild with the character as its master, as a creation request would, but free of charge.
    GuildEntry& Found(Character& master, const std::string& name);
    // Puts the character on the guild's list with that rank, and in its standing; tells nobody.
    void Enrol(GuildEntry& guild, Character& character, int rank);
    // Tells a player who plays what it should know of its guild, as after founding it.
    void Announce(Player& player);

    // Every member and applicant who plays.
    void TellGuild(const GuildEntry& guild, const Packet& packet) const;
    // Adds to the guild's experience, raises its level as far as that reaches, and tells its members.
    void GainExp(GuildEntry& guild, int exp);

    // --- The guild's goods of the main store ---

    // The members' and the master's goods, and the castle's buffs.
    static bool IsGuildGoods(const TXGameTable::XML_Store_Goods& goods);
    // They go to members of a guild of their level, the master's and the castle's buffs to its master alone.
    bool MayBuy(const Character& character, const TXGameTable::XML_Store_Goods& goods);
    // Whether the guild pays for the goods: those priced in guild gold or guild diamonds, and the castle's buffs,
    // which always take the guild's diamonds.
    static bool IsPaidByGuild(const TXGameTable::XML_Store_Goods& goods);
    // Takes the price from the funds of the buyer's guild, and tells its members; false when they do not reach.
    bool PayFromFunds(Player& player, const TXGameTable::XML_Store_Goods& goods);
    // A castle buff works on every member who plays: each elixir of the goods is taken by each of them.
    void GrantCastleBuff(Player& master, const TXGameTable::XML_Store_Goods& goods);
    static bool IsCastleBuff(const TXGameTable::XML_Store_Goods& goods);

    // The days for which one who left a guild may not found or join another.
    static constexpr int kPenaltyDays = 1;
    // The most guilds that a ranking or a search lists.
    static constexpr int kListed = 50;

private:
    void Create(Player& player, PacketReader& request);
    void Invite(Player& player, PacketReader& request);
    void AcceptInvite(Player& player, PacketReader& request);
    void JoinRequest(Player& player, PacketReader& request);
    void JoinRequestCancel(Player& player, PacketReader& request);
    void JoinAccept(Player& player, PacketReader& request);
    void Quit(Player& player, PacketReader& request);
    void Purge(Player& player, PacketReader& request);
    void Dismiss(Player& player, PacketReader& request);
    void InfoBit(Player& player, PacketReader& request);
    void Mark(Player& player, PacketReader& request);
    void Authority(Player& player, PacketReader& request);
    void Notice(Player& player, PacketReader& request);
    void Introduction(Player& player, PacketReader& request);
    void Ranking(Player& player, PacketReader& request);
    void Search(Player& player, PacketReader& request);
    void IntroductionOf(Player& player, PacketReader& request);
    void Attend(Player& player, PacketReader& request);
    void Donate(Player& player, PacketReader& request);
    void UpgradeBuff(Player& player, PacketReader& request);
    void BuyBuff(Player& player, PacketReader& request);

    // The master's guild, or null when the player is not a master.
    GuildEntry* MasteredBy(const Character& character);
    // The level of one of the four slots; null for another slot.
    static int* BuffLevel(GuildEntry& guild, int slot);
    // Members, applicants left out, that its level allows.
    int GuildCapacity(const GuildEntry& guild) const;
    std::string Today() const;
    // What the newcomer and the other members are told of a character who has just entered the guild's list.
    void AnnounceEntry(GuildEntry& guild, Player& player, int news);
    // Takes the character out of its guild's list and out of its standing; `penalise` starts the rejoin penalty.
    void Remove(GuildEntry& guild, Character& character, bool penalise);
    void SetStanding(Character& character, const GuildEntry* guild, int rank);

    void Tell(int pid, const Packet& packet) const;
    // The whole guild record, then every member, to that character's client.
    void SendGuild(const GuildEntry& guild, int pid) const;
    Packet Info(const GuildEntry& guild) const;
    Packet MemberInfo(const GuildMemberEntry& member) const;
    Packet RefreshInfo(const Player& player) const;
    // The guilds with their places, in the ranking's order.
    std::vector<std::pair<int, const GuildEntry*>> Ranked() const;
    void WriteSummary(Packet& packet, int place, const GuildEntry& guild) const;
    static Packet Error(int error);
};

}  // namespace halcyra::sandbox
