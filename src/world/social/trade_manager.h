// The state of a trade with another player: who the partner is, and the boxes and window that the server's answers
// open.
#pragma once

#include <optional>
#include <string>

#include "base/checked.h"
#include "data/mono_singleton.h"
#include "data/records/members.h"

namespace halcyra {

class ItemData;

class TradeManager : public MonoSingleton<TradeManager> {
public:
    // Another player asks; a second ask while the box is open fills the same box, so only the last is answered.
    void RecvTradeAsk(int key, int oid, int pid, const std::string& askName);
    // The server opened the trade. Without a known partner it is cancelled at once and no window opens.
    void RecvOpenTrade(int oid);
    // The server cancelled the trade.
    void ForgetPartner();
    // An item the player chose in the trade's bag: a stack goes through the item counter, a single item at once.
    void SendRegisterItem(const Shared<ItemData>& item);

    // The other player of the running trade, or of the last one until the server cancels it.
    std::optional<BaseMember> tradeTarget;
    int tradeTargetOid = 0;

protected:
    void Init() override;
};

}  // namespace halcyra
