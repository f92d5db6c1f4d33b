#include "base/log.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// A frame of 1024 bytes holds 67 stacks of 15 bytes behind a guardian's numbers and the count byte; a longer list
// would be cut, so none of it goes.
constexpr size_t kMaxStacks = 67;

bool Fits(const ItemList& pieces) {
    if (Network_Send::GuardianPiecesFit(pieces)) return true;
    LogWarning("A guardian's request names {} piece stacks, more than a request holds", pieces.size());
    return false;
}

}  // namespace

bool Network_Send::GuardianPiecesFit(const ItemList& guardianPieceDataList) {
    return guardianPieceDataList.size() <= kMaxStacks;
}

void Network_Send::C2G_Guardian_Lvelup_Packet(int guardianIndex, int finalLevel, int finalExp,
                                              const ItemList& guardianPieceDataList) {
    if (!Fits(guardianPieceDataList)) return;
    Request request(C2G_GUARDIAN, GDP_LEVEL_UP);
    request.Int32(guardianIndex).Int32(finalLevel).Int32(finalExp);
    request.CountedStacks(guardianPieceDataList).Send();
}

// The pieces that the grade-up costs, in the layout of the level-up's.
void Network_Send::C2G_Guardian_Gradeup_Packet(int guardianIndex, const ItemList& guardianPieceDataList) {
    if (!Fits(guardianPieceDataList)) return;
    Request request(C2G_GUARDIAN, GDP_GRADE_UP);
    request.Int32(guardianIndex);
    request.CountedStacks(guardianPieceDataList).Send();
}

void Network_Send::C2G_Guardian_Summon(int guardianIndex) {
    const Shared<ObjectData> player = LocalObject();
    if (player && player->HasBuffState(BSF_TRANSFORM)) C2g_Etcp_Cancel_Buff(player->runningSpecial_effect);
    Request(C2G_GUARDIAN, GDP_SUMMON_GUARDIAN).Int32(guardianIndex).Send();
}

}  // namespace halcyra
