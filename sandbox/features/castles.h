// The castle as the server keeps it, always castle 1: its owner and defender, the bids of the week, the owner's tax,
// and its state, which follows the weekly windows of the game data on the server's clock (which tests can set). In
// war-ready and war the owner and the three best bidders enter the siege map, where the castle's objects stand: a
// fallen gate or tower, or a crystal or engine taken, scores for the guild of the one who struck last, and when the
// war ends the best score takes the castle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

// The states of the wire, in the order in which a week goes through them.
enum CastleState : int { CASTLE_STATE_PEACE, CASTLE_STATE_BID, CASTLE_STATE_WAR_READY, CASTLE_STATE_WAR };

struct CastleBid {
    int gid = 0;
    int gold = 0;
    int64_t registerTime = 0;

    static void Describe(Type<CastleBid>& type);
};

struct CastleBook {
    int ownerGid = 0;
    int defenceGid = 0;
    int taxRate = 0;
    int64_t taxPenaltyTime = 0;
    std::vector<CastleBid> bids;

    static void Describe(Type<CastleBook>& type);
};

struct GuildEntry;

// One object of the siege, as it stands on the siege map.
struct SiegeObject {
    int index = 0;  // of its castle_object_info row
    int type = 0;   // the row's obj_type
    int oid = 0;
    bool isDestroyed = false;
    int gid = 0;  // the guild that holds it
};

class Castles final : public Feature {
public:
    explicit Castles(GameServer& gameServer);

    static constexpr int kCastleID = 1;
    // The highest tax an owner may set, and how long a new rate stands before it may change again.
    static constexpr int kMostTax = 10;
    static constexpr int64_t kTaxPenaltySeconds = 86'400;

    // What a guild scores for each kind of object that falls to it, by obj_type.
    static constexpr int kScores[] = {0, 1000, 300, 100, 100, 50, 50};
    // The guild rewards of the war.
    static constexpr int kRewardDiamonds = 100;
    static constexpr int kRewardGold = 10'000;

    void Connect() override;
    void OnStart(Player& player) override;
    void OnArrive(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    void OnTick() override;

    CastleBook& Book();
    // A CASTLE_STATE, by the weekly windows at the server's time.
    int State() const;
    // Makes the guild the castle's owner and defender; in a siege that stands it takes over the objects that the
    // former defender held.
    void GiveTo(int gid);
    // For tests: the player strikes that object; at no health left it falls.
    void Strike(Player& player, int objectIndex, int damage);
    // For tests: the guilds and scores of a war fought before, best first, as its end would have kept them.
    void SetLastWar(std::vector<std::pair<int, int>> ranking) { lastRanking_ = std::move(ranking); }
    bool IsSiegeMap(int map) const { return map == siegeMap_; }
    const std::vector<SiegeObject>& Objects() const { return objects_; }
    const std::map<int, int>& Scores() const { return scores_; }

private:
    void Info(Player& player, PacketReader& request);
    void Bid(Player& player, PacketReader& request);
    void TaxRate(Player& player, PacketReader& request);
    void UpdateTax(Player& player, PacketReader& request);
    void Enter(Player& player, PacketReader& request);

    void SendInfo(Player& player);
    void TellEveryone(const Packet& packet) const;
    void TellSiege(const Packet& packet) const;
    bool MayEnter(int gid);
    // Where an entrant of that side stands on coming in, apart from those already there.
    Vec3 PlaceOfEntrant(const Player& entrant, bool isDefender);
    void SetUpSiege();
    void EndWar();
    void ChangeDefence(const GuildEntry& guild);
    void RaiseTower();
    Packet ObjectInfo(const SiegeObject& object) const;
    Packet ScoreInfo(int gid) const;
    Npc* NpcOf(const SiegeObject& object) const;

    int lastState_ = -1;
    int siegeMap_ = 0;
    std::vector<SiegeObject> objects_;
    std::map<int, int> scores_;  // by guild
    // The last war's guilds and scores, best first.
    std::vector<std::pair<int, int>> lastRanking_;
    int lastTowerHp_ = -1;
    bool isTowerDue_ = false;
};

}  // namespace halcyra::sandbox
