// The guild raids: the master opens one for the guild with its red diamonds, a limited number of times a week, and
// while it is open every member may enter its own guild's copy of the raid's map. The boss's fall clears it: the guild
// takes the raid's rewards, the clear time enters the raid's ranking, and the raid closes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

struct GuildEntry;

class GuildRaids final : public Feature {
public:
    // One raid of one guild this week.
    struct Opening {
        int raidIndex = 0;
        int openCount = 0;
        int64_t openedAt = 0;  // server seconds
        int64_t expiry = 0;
        int copy = 0;           // the zone's copy of the raid's map; 0 until opened
        bool isSettled = true;  // cleared, or failed when its time ran out
    };

    struct Clear {
        int gid = 0;
        std::string name;
        int seconds = 0;
    };

    explicit GuildRaids(GameServer& gameServer);

    void OnStart(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    // A raid whose time runs out before its boss falls has failed: its guild hears so. A new week, from Sunday,
    // gives every guild its openings again.
    void OnTick() override;

    // Null when the guild has not opened that raid this week.
    const Opening* Find(int gid, int raidIndex) const;
    // Fastest first, one entry for each guild.
    const std::vector<Clear>& Ranking(int raidIndex) { return rankings_[raidIndex]; }
    // The diamonds that the openings of a raid have paid into its pool.
    std::map<int, int> pools;

private:
    void Open(Player& player, PacketReader& request);
    void Enter(Player& player, PacketReader& request);
    void SendRanking(Player& player, PacketReader& request);

    void Tell(const GuildEntry& guild, const Opening& opening) const;
    bool IsOpen(const Opening& opening) const;
    void StartWeekIfNew();

    std::map<int, std::vector<Opening>> openings_;  // by guild id
    std::map<int, std::vector<Clear>> rankings_;    // by raid
    DateTime week_;                                 // the Sunday that began the week of the openings
};

}  // namespace halcyra::sandbox
