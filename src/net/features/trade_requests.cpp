/*
 * Sends the requests of a trade between two players, from asking to cancelling, all in the
 * C2G_ITEM family. Items and diamonds have separate sub-codes for registering, locking and
 * confirming. No trade state is kept or checked here, so the order of the steps is up to the
 * caller.
 */
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/item_protocol.h"

namespace halcyra {

void Network_Send::C2G_Trade_Ask(std::string_view TradeTargetName) {
    Request(C2G_ITEM, IP_TRADE_ASK).String(TradeTargetName).Send();
    // Asked for at the start of a trade; it sends nothing when the tax is already known.
    RequestTradeTax();
}

void Network_Send::C2G_Trade_Register_Item(const ItemData& data) {
    // Offers the full stack: the count is the item's own itemCount, written after its id and
    // place.
    Request(C2G_ITEM, IP_TRADE_REGISTER_ITEM).Item(data).Int32(data.itemCount).Send();
}

void Network_Send::C2G_Trade_Answer(std::string_view TradeTargetName, int Key, int Answer) {
    Request(C2G_ITEM, IP_TRADE_ANSWER).String(TradeTargetName).Int32(Key).Int32(Answer).Send();
}

void Network_Send::C2G_Trade_Register_Diamond(int Count) {
    Request(C2G_ITEM, IP_TRADE_REGISTER_DIAMOND).Int32(Count).Send();
}

void Network_Send::C2G_Trade_Lock_Item() {
    Request(C2G_ITEM, IP_TRADE_LOCK_ITEM).Send();
}

void Network_Send::C2G_Trade_Lock_Diamond() {
    Request(C2G_ITEM, IP_TRADE_LOCK_DIAMOND).Send();
}

void Network_Send::C2G_Trade_Confirm_Item() {
    Request(C2G_ITEM, IP_TRADE_CONFIRM_ITEM).Send();
}

void Network_Send::C2G_Trade_Confirm_Diamond() {
    Request(C2G_ITEM, IP_TRADE_CONFIRM_DIAMOND).Send();
}

void Network_Send::C2G_Trade_Cancel() {
    Request(C2G_ITEM, IP_TRADE_CANCEL).Send();
}

}  // namespace halcyra
