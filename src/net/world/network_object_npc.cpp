#include "net/world/network_object_npc.h"

#include "base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

constexpr float kDegreesPerSecond = 360;

}  // namespace

HALCYRA_COMPONENT(NetworkObjectNPC);
HALCYRA_COMPONENT(NetworkObjectOPC);

void NetworkObjectNPC::NextMovePos(Vec3 position, float angle, float speed) {
    endAngle_ = angle;
    if (!GetNode().Active()) return;

    NavPath path = Navigation::Mesh().FindPath(GetNode().Position(), position);
    if (!path.Found()) {
        LogDebug("Path Fail");
        path.corners = {GetNode().Position(), position};
    }
    glide_.Stop();
    glide_ = StartRoutine(Glide(std::move(path), speed));
}

Routine NetworkObjectNPC::Glide(NavPath path, float speed) {
    const float length = path.Length();
    float travelled = 0;
    bool hasArrived = false;
    while (!hasArrived) {
        GetNode().SetRotation(
            RotateTowards(GetNode().Rotation(), FromYaw(endAngle_), kDegreesPerSecond * Time::Delta()));
        travelled += speed * Time::Delta() * (objData ? objData->moveSpeed() : 1);
        GetNode().SetPosition(path.PointAt(travelled));

        hasArrived = travelled >= length;
        if (!hasArrived && (!objData || objData->isDead())) break;
        co_await NextFrame();
    }
    GetNode().SetRotation(FromYaw(endAngle_));
}

}  // namespace halcyra
