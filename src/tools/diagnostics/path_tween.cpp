/*
 * Treats the share as a distance along the whole line and walks the legs until it is used up.
 */
#include "tools/diagnostics/path_tween.h"

#include "engine/scene/node.h"

namespace halcyra {

HALCYRA_COMPONENT(PathTween);

void PathTween::Describe(Type<PathTween>& type) {
    type.Base<Tween>();
    type.Field("points", &PathTween::points);
}

void PathTween::Apply(float share) {
    if (points.empty()) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // For two legs of 100, a share of 0.75 leaves 150, so the node stands halfway along the
    // second.
    float left = Clamp01(share) * length;
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        // A leg of no length is passed over, since it would divide by zero.
        if (left <= leg && leg > 0) return GetNode().SetLocalPosition(glm::mix(points[i - 1], points[i], left / leg));
        left -= leg;
    }
    GetNode().SetLocalPosition(points.back());
}

}  // namespace halcyra
