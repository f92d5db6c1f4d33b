#include "net/world/network_object_npc.h"

#include "base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

constexpr float kDegreesPerSecond = 360;
// Nearer than this to the server's position, the end of a path stands for it.
constexpr float kEndSlack = 0.05f;
// Nearer than this, as for a spot just inside a wall or a pillar, the path is kept and a last straight leg goes on to
// the server's position.
constexpr float kLastLeg = 1;

}  // namespace

HALCYRA_COMPONENT(NetworkObjectNPC);
HALCYRA_COMPONENT(NetworkObjectOPC);

void NetworkObjectNPC::NextMovePos(Vec3 position, float angle, float speed) {
    endAngle_ = angle;
    if (!GetNode().Active()) return;

    NavPath path = Navigation::Mesh().FindPath(GetNode().Position(), position);
    // A position off the walkable ground (inside a prop, say) has a path only to the ground nearest to it, which may
    // lie round the far side of the prop. The object must stand where the server holds it, so it goes there straight,
    // as when there is no path at all, unless the path ends just short of it.
    const float gap = path.Found() ? Length(Flat(position - path.corners.back())) : kLastLeg;
    if (gap > kEndSlack && path.status != NavPath::Status::Complete) LogDebug("Path Fail");
    if (gap >= kLastLeg) {
        path.corners = {GetNode().Position(), position};
    } else if (gap > kEndSlack) {
        path.corners.push_back(position);
    }
    glide_.Stop();
    glide_ = StartRoutine(Glide(std::move(path), speed));
}

Routine NetworkObjectNPC::Glide(NavPath path, float speed) {
    // A component keeps its node: the frame holds it, so that each step does not read the component for it again.
    Node& node = GetNode();
    const float length = path.Length();
    float travelled = 0;
    bool hasArrived = false;
    while (!hasArrived) {
        node.SetRotation(RotateTowards(node.Rotation(), FromYaw(endAngle_), kDegreesPerSecond * Time::Delta()));
        travelled += speed * Time::Delta() * (objData ? objData->moveSpeed() : 1);
        node.SetPosition(path.PointAt(travelled));

        hasArrived = travelled >= length;
        if (!hasArrived && (!objData || objData->isDead())) break;
        co_await NextFrame();
    }
    node.SetRotation(FromYaw(endAngle_));
}

}  // namespace halcyra
