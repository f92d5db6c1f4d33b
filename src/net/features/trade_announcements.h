// What the trade answers tell the open trade window once they have read their fields.
//
// Bodies: ui/announcements/trade_announcements.cpp.
#pragma once

#include "base/checked.h"

namespace halcyra {
class ItemData;
}

namespace halcyra::TradeAnnouncements {

// The object ids name who acted; an id that the client does not know leaves the window's owner as it was.
void ItemOffered(const Shared<ItemData>& item, int ownerOid);
void GoldOffered(int amount, int ownerOid);
void Locked(int oid, bool isGold);
void Confirmed(int oid, bool isGold);
// The trade is over, done or cancelled: the window closes without a cancel of its own.
void Ended();

}  // namespace halcyra::TradeAnnouncements
