#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

void Network_Send::C2G_Guardian_Lvelup_Packet(int guardianIndex, int finalLevel, int finalExp,
                                              const ItemList& guardianPieceDataList) {
    Request request(C2G_GUARDIAN, GDP_LEVEL_UP);
    request.Int32(guardianIndex).Int32(finalLevel).Int32(finalExp);
    request.CountedStacks(guardianPieceDataList).Send();
}

void Network_Send::C2G_Guardian_Gradeup_Packet(int /*guardianIndex*/, const ItemList& /*guardianPieceDataList*/) {}

void Network_Send::C2G_Guardian_Summon(int guardianIndex) {
    const Shared<ObjectData> player = LocalObject();
    if (player && player->HasBuffState(BSF_TRANSFORM)) C2g_Etcp_Cancel_Buff(player->runningSpecial_effect);
    Request(C2G_GUARDIAN, GDP_SUMMON_GUARDIAN).Int32(guardianIndex).Send();
}

}  // namespace halcyra
