/*
 * Records an object's position and rotation, and passes moves and turns on to its network object
 * and animator where it has them. Integer coordinates count tenths of a unit in x and z, and
 * hundredths in y.
 */
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "net/world/network_object_npc.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

constexpr float kDashSpeed = 10;

}  // namespace

void ObjectData::sPosInfo::setPos(int x, int y, int z) {
    pos = Vec3(x, y, z) * Vec3(0.1f, 0.01f, 0.1f);
}

// Snaps to the integer grid by truncating: x = 12.37 becomes 123 and is stored as 12.3.
void ObjectData::sPosInfo::setPos(Vec3 position) {
    setPos(Truncate(position.x * 10), Truncate(position.y * 100), Truncate(position.z * 10));
}

void ObjectData::sPosInfo::setAngle(int degrees, const ObjectData* data) {
    const auto yaw = static_cast<float>(degrees);
    rot = FromYaw(yaw);
    if (data && data->networkObject) data->networkObject->SetEndAngle(yaw);
}

void ObjectData::sPosInfo::nextPos(const ObjectData& data, Vec3 position, float degrees, float speed, MOVE_FLAG flag) {
    if (data.HasBuffState(BSF_PULL)) return;
    // Recorded even when there is no network object to move; only a pulled object keeps its old
    // position.
    pos = position;
    if (!data.networkObject) return;

    data.networkObject->moveFlag = flag;
    data.networkObject->NextMovePos(pos, degrees, flag == MF_DASH ? kDashSpeed : speed);
    if (!data.animator) return;
    if (flag == MF_COLLECT_START) data.animator->CollectItem(-1);
    if (flag == MF_COLLECT_END) data.animator->CollectComplete();
}

}  // namespace halcyra
