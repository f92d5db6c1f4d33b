// The guild raids: the master opens one for the guild with its red diamonds, a limited number of times a week, and
// while it is open every member may enter its own guild's copy of the raid's map. The boss's fall clears it: the guild
// takes the raid's rewards, the clear time enters the raid's ranking, and the raid closes.
#pragma once

#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

struct GuildEntry;

// One raid of one guild this week.
struct GuildRaidOpening {
    int gid = 0;
    int raidIndex = 0;
    int openCount = 0;
    int64_t openedAt = 0;  // server seconds
    int64_t expiry = 0;
    int copy = 0;           // the zone's copy of the raid's map; 0 until opened
    bool isSettled = true;  // cleared, or failed when its time ran out

    static void Describe(Type<GuildRaidOpening>& type);
};

// A guild's best clear of a raid.
struct GuildRaidClear {
    int raidIndex = 0;
    int gid = 0;
    std::string name;
    int seconds = 0;

    static void Describe(Type<GuildRaidClear>& type);
};

// The diamonds that the openings of a raid have paid into its pool.
struct GuildRaidPool {
    int raidIndex = 0;
    int diamonds = 0;

    static void Describe(Type<GuildRaidPool>& type);
};

// What the server keeps of the guild raids between launches, so that an open raid stays open and paid for.
struct GuildRaidBook {
    std::vector<GuildRaidOpening> openings;
    std::vector<GuildRaidClear> clears;  // fastest first within each raid
    std::vector<GuildRaidPool> pools;
    int64_t week = 0;    // the Sunday that began the week of the openings, as the wire counts time; 0 before the first
    int64_t seenAt = 0;  // the server's time when the book was last kept, as the wire counts time

    static void Describe(Type<GuildRaidBook>& type);
};

class GuildRaids final : public Feature {
public:
    using Opening = GuildRaidOpening;

    explicit GuildRaids(GameServer& gameServer);

    void OnStart(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    // A raid whose time runs out before its boss falls has failed: its guild hears so. A new week, from Sunday,
    // gives every guild its openings again.
    void OnTick() override;

    // Null when the guild has not opened that raid this week.
    const Opening* Find(int gid, int raidIndex) const;
    // The diamonds in a raid's pool.
    int& Pool(int raidIndex);

private:
    void Open(Player& player, PacketReader& request);
    void Enter(Player& player, PacketReader& request);
    void SendRanking(Player& player, PacketReader& request);

    GuildRaidBook& Book() const;
    // Fastest first, one entry for each guild.
    std::vector<GuildRaidClear> Ranking(int raidIndex) const;
    void Tell(const GuildEntry& guild, const Opening& opening) const;
    bool IsOpen(const Opening& opening) const;
    void StartWeekIfNew();
    // A clock that starts each launch at the same hour, as a stepped one does, would give a raid back the time played
    // since its opening, or open a settled one again: the openings go back with the clock.
    void FollowClockBack();
};

}  // namespace halcyra::sandbox
