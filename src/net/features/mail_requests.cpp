/*
 * Sends the requests to receive one mail's contents, chosen by the mail's id, or those of all
 * mails at once.
 */
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"

namespace halcyra {

void Network_Send::C2G_MAIL_Recv(int mid) {
    Request(C2G_MAIL, MMP_RECV).Int32(mid).Send();
}

void Network_Send::C2G_MAIL_RecvAll() {
    Request(C2G_MAIL, MMP_RECV_ALL).Send();
}

}  // namespace halcyra
