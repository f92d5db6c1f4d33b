// What the requests of several families have in common: item fields, and refusing to send.
#pragma once

#include "data/records/item_data.h"
#include "net/protocol/packet_ids.h"
#include "net/write_packet_helper.h"

namespace halcyra {

// A WritePacketHelper whose body starts with a sub-code, and which also writes items.
class Request : public WritePacketHelper {
public:
    Request(C2G_PROTOCOL family, uint8_t subCode);

    // The item's id and its place.
    Request& Item(int64_t itemUID, int inventory, int slot);
    Request& Item(const ItemData& item);
    // Each item with its count, and no count of the list.
    Request& Stacks(const ItemList& items);
    // The same after the length of the list. More than 255 do not fit a frame, so the byte never wraps.
    Request& CountedStacks(const ItemList& items);
};

// Shows the warning when the condition holds, and hands the condition back.
bool Refuse(bool condition, int warningText);

// Asks for the tax on trades while it is unknown.
void RequestTradeTax();

}  // namespace halcyra
