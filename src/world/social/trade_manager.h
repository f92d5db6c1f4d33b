// The state of a trade with another player.
#pragma once

#include <optional>

#include "base/checked.h"
#include "base/log.h"
#include "data/mono_singleton.h"
#include "data/records/members.h"

namespace halcyra {

class ItemData;

class TradeManager : public MonoSingleton<TradeManager> {
public:
    void SendRegisterItem(const Shared<ItemData>& /*item*/) { NotBuilt(); }

    // The other player of the running trade.
    std::optional<BaseMember> tradeTarget;
};

}  // namespace halcyra
