// Trades between two players: the ask and its answer, one item against gold, the locks and confirmations, and the
// exchange, from whose gold the fee of the game data and the castle's tax are taken. A trade that the receiver's bag
// cannot take is cancelled with nothing moved. A scripted partner accepts, pays for what is locked and confirms; told
// to sell, it puts up an item when the trade opens and confirms once its gold is locked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Trade final : public Feature {
public:
    explicit Trade(GameServer& gameServer);

    // The fee in percent that the gold's receiver pays; the castle's share is on top of the game data's.
    int TaxPercent() const;

    // A scripted player acts as a client would: it locks the item that it put up.
    void LockOffer(Player& scripted);

    // A scripted partner's part: whether it accepts an ask, and the gold it pays for an item that is locked.
    std::map<std::string, bool> acceptsAsk;
    int scriptedOffer = 1000;
    // The item index and count that a scripted partner puts up when a trade opens; 0 puts up nothing.
    int scriptedItem = 0;
    int scriptedItemCount = 1;
    // The castle owner's tax in percent, which the server adds to the fee.
    int castleTax = 0;
    // What happened, for tests: cancels received and trades completed.
    int cancels = 0;
    int completed = 0;

    void OnLeave(Player& player) override;

private:
    struct Deal {
        int asker = 0;
        int partner = 0;
        int key = 0;
        bool isOpen = false;
        int itemOwner = 0;
        int64_t itemUid = 0;
        int itemCount = 0;
        int goldOwner = 0;
        int gold = 0;
        std::vector<int> locked;
        std::vector<int> confirmed;
    };

    void Ask(Player& player, PacketReader& request);
    void Answer(Player& player, PacketReader& request);
    void RegisterItem(Player& player, PacketReader& request);
    void RegisterGold(Player& player, PacketReader& request);
    void LockItem(Player& player, PacketReader& request);
    void LockGold(Player& player, PacketReader& request);
    void ConfirmItem(Player& player, PacketReader& request);
    void ConfirmGold(Player& player, PacketReader& request);
    void Cancel(Player& player, PacketReader& request);

    void Open(Deal& deal);
    void Mark(Player& player, int code, std::vector<int> Deal::* marks);
    void Complete(Deal& deal);
    void End(Deal& deal, int code);
    void Tell(const Deal& deal, const Packet& packet) const;
    // The scripted side of the deal answers what its partner did.
    void ScriptedTurn(Deal& deal);
    Deal* DealOf(int oid);
    Player* PlayerOf(int oid) const;

    std::vector<Deal> deals_;
    int nextKey_ = 1;
};

}  // namespace halcyra::sandbox
