// The etc answers of the stores, and the usage counters of their own family.
#include "net/features/etc_announcements.h"
#include "net/features/etc_answers.h"
#include "net/network_recv.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

// The potion and event stores keep their rows as drawn until they open again.
void UpdateBuyLimit(PacketReader& packet) {
    const uint8_t updateType = packet.ReadByte();
    ShopItem item;
    item.GoodsIndex = packet.ReadInt32();
    item.BuyTime = packet.ReadLong();
    item.BuyNumber = packet.ReadInt32();
    ShopManager::instance->OnRecvShopBuyLimitInfo(updateType, item);
    EtcAnnouncements::BuyLimitChanged(item.GoodsIndex);
}

const EtcAnswers kAnswers{{ETCP_SHOP_BUY_LIMIT_INFO, &UpdateBuyLimit}};

}  // namespace

// The sub-code of this family is four bytes wide. A deleted counter stays: the server sends a reset as a new record.
void Network_Recv::G2C_R_Etc_Count_Packet(PacketReader& packet) {
    switch (packet.ReadInt32()) {
        case ECP_LOAD:
        case ECP_INSERT:
        case ECP_UPDATE:
        case ECP_RESET: break;
        default: return;
    }
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const auto counter = MakeShared<EtcpCountData>();
    // The index brings the table's rules; the wire's values then replace the table's.
    counter->SetIndex(packet.ReadInt32());
    counter->time = packet.ReadLong();
    counter->cur_count = packet.ReadInt32();
    counter->value_1 = packet.ReadInt32();
    counter->value_2 = packet.ReadInt32();
    counter->value_3 = packet.ReadInt32();
    player->AddEtc_CountData(counter);
}

}  // namespace halcyra
