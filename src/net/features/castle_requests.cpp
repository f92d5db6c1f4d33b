/*
 * Builds the castle requests of the client: a protocol code under C2G_CASTLE, the castle's id and,
 * for bids and tax changes, one more number. The methods keep no state and do not wait for a
 * reply, which arrives separately through Network_Recv.
 */
#include "data/records/player_data.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "world/object_manager.h"

namespace halcyra {

// Until isStartPacket is set the request is silently dropped; the other castle requests have no
// such gate.
void Network_Send::C2G_Request_Castle_Info(int castle_id) {
    if (isStartPacket) Request(C2G_CASTLE, CASTLEP_INFO_ALL).Int32(castle_id).Send();
}

void Network_Send::C2G_Request_Castle_Enter(int castle_id) {
    constexpr int kInPartyText = 40027;
    // A player whose party list is not empty is turned away before anything is sent.
    if (Refuse(LocalPlayer() && !LocalPlayer()->List_PartyMembers.empty(), kInPartyText)) return;
    Request(C2G_CASTLE, CASTLEP_ENTER_CASTLE).Int32(castle_id).Send();
}

void Network_Send::C2G_Request_Castle_Register_Bid(int castle_id, int guild_gold) {
    Request(C2G_CASTLE, CASTLEP_REGISTER_BID).Int32(castle_id).Int32(guild_gold).Send();
}

void Network_Send::C2G_Request_Castle_Cur_Tax(int castle_id) {
    Request(C2G_CASTLE, CASTLEP_REQUEST_CASTLE_TAX_RATE).Int32(castle_id).Send();
}

void Network_Send::C2G_Request_Castle_Update_Tax(int castle_id, int tax_rate) {
    Request(C2G_CASTLE, CASTLEP_UPDATE_CASTLE_TAX_RATE).Int32(castle_id).Int32(tax_rate).Send();
}

}  // namespace halcyra
