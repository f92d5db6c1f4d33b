// The state of a trade with another player.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "data/mono_singleton.h"

namespace halcyra {

class ItemData;

class TradeManager : public MonoSingleton<TradeManager> {
public:
    void SendRegisterItem(const Shared<ItemData>& /*item*/) { NotBuilt(); }
};

}  // namespace halcyra
