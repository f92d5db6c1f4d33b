// Handlers that are still to be written. Each leaves this file for the one of its topic.
#include "base/log.h"
#include "net/network_recv.h"

namespace halcyra {

void Network_Recv::G2C_R_Item_Craft(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_Guild(PacketReader&) {
    NotBuilt();
}

void Network_Recv::G2C_R_Castle_Packet(PacketReader&) {
    NotBuilt();
}

}  // namespace halcyra
