/*
 * Each applied share replaces the node's whole local rotation with an angle mixed linearly between
 * `from` and `to`.
 */
#include "tools/diagnostics/yaw_tween.h"

#include "engine/scene/node.h"

namespace halcyra {

HALCYRA_COMPONENT(YawTween);

void YawTween::Describe(Type<YawTween>& type) {
    type.Base<ValueTween<float>>();
}

void YawTween::Apply(float share) {
    GetNode().SetLocalRotation(AroundAxis(kUp, glm::mix(from, to, share)));
}

}  // namespace halcyra
