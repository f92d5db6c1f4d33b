/*
 * Sends a chat line as its type byte and then its text.
 */
#include "net/features/request_fields.h"
#include "net/network_send.h"

namespace halcyra {

void Network_Send::C2G_CHAT_Packet(int type, std::string_view msg) {
    WritePacketHelper(C2G_CHAT).Byte(type).String(msg).Send();
}

}  // namespace halcyra
