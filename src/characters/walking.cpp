#include "characters/walking.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"

namespace halcyra {

void TurnTo(Node& node, Vec3 direction, float maxDegrees) {
    if (Flat(direction) == kZero || maxDegrees <= 0) return;
    node.SetRotation(RotateTowards(node.Rotation(), Facing(Flat(direction)), maxDegrees));
}

Vec3 PointShortOf(Vec3 goal, Vec3 from, float gap) {
    constexpr float kSearchRadius = 2;
    const Vec3 point = goal + Normalized(from - goal) * gap;
    return Navigation::Mesh().Sample(point, kSearchRadius).value_or(point);
}

bool StepTowards(Node& node, Vec3 goal, float distance, float maxDegrees) {
    const NavPath path = Navigation::Mesh().FindPath(node.Position(), goal);
    if (path.corners.size() < 2) return false;

    size_t legEnd = 1;
    for (float rest = distance; legEnd + 1 < path.corners.size(); ++legEnd) {
        rest -= Distance(path.corners[legEnd - 1], path.corners[legEnd]);
        if (rest < 0) break;
    }
    node.SetPosition(path.PointAt(distance));
    TurnTo(node, path.corners[legEnd] - path.corners[legEnd - 1], maxDegrees);
    return true;
}

}  // namespace halcyra
