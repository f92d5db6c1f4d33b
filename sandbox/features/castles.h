// The castle as the server keeps it, always castle 1: its owner and defender, the bids of the week, the owner's tax,
// and its state, which follows the weekly windows of the game data on the server's clock (which tests can set).
#pragma once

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

class Castles final : public Feature {
public:
    explicit Castles(GameServer& gameServer);

    static constexpr int kCastleID = 1;
    // The highest tax an owner may set, and how long a new rate stands before it may change again.
    static constexpr int kMostTax = 10;
    static constexpr int64_t kTaxPenaltySeconds = 86'400;

    void Connect() override;
    void OnStart(Player& player) override;
    void OnTick() override;

    CastleBook& Book();
    // A CASTLE_STATE, by the weekly windows at the server's time.
    int State() const;
    // Makes the guild the castle's owner and defender.
    void GiveTo(int gid);

private:
    void Info(Player& player, PacketReader& request);
    void Bid(Player& player, PacketReader& request);
    void TaxRate(Player& player, PacketReader& request);
    void UpdateTax(Player& player, PacketReader& request);

    void SendInfo(Player& player);
    void TellEveryone(const Packet& packet) const;

    int lastState_ = -1;
};

}  // namespace halcyra::sandbox
