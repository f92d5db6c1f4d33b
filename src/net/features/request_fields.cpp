/*
 * Writes the item fields that several request families share, and holds two small helpers used
 * around sending. The writers return the request itself, so calls can be chained up to Send.
 */
#include "net/features/request_fields.h"

#include "data/util/system_text.h"
#include "net/network_send.h"
#include "world/guild/guild_manager.h"

namespace halcyra {

Request::Request(C2G_PROTOCOL family, uint8_t subCode) : WritePacketHelper(family) {
    Byte(subCode);
}

// Ten different slots or ten thousand fit the short, but the inventory has just one byte.
// Item(const ItemData&) ends up here too, so both forms give the same layout.
Request& Request::Item(int64_t itemUID, int inventory, int slot) {
    Long(itemUID).Byte(inventory).Short(slot);
    return *this;
}

Request& Request::Item(const ItemData& item) {
    return Item(item.itemUID, item.inventory(), item.slotNum);
}

Request& Request::Stacks(const ItemList& items) {
    for (const Shared<ItemData>& item : items) Item(*item).Int32(item->itemCount);
    return *this;
}

Request& Request::CountedStacks(const ItemList& items) {
    Byte(items.size());
    return Stacks(items);
}

// Returning the condition lets a caller warn and leave in a single if statement.
bool Refuse(bool condition, int warningText) {
    if (condition) CommonUtil::OpenWarningMsg(warningText);
    return condition;
}

void RequestTradeTax() {
    // A stored tax of 0 stands for unknown, so both requests go out again on each call until
    // another value is stored.
    if (GuildManager::instance->curTradeGuildTax != 0) return;
    Network_Send::instance->C2G_Request_Castle_Info(GuildManager::kCastleID);
    Network_Send::instance->C2G_Request_Castle_Cur_Tax(GuildManager::kCastleID);
}

}  // namespace halcyra
