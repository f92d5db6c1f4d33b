#include "tools/diagnostics/tween_test.h"

#include <cmath>

#include "engine/scene/node.h"
#include "tools/diagnostics/path_tween.h"
#include "tools/diagnostics/yaw_tween.h"

namespace halcyra {
namespace {

constexpr float kTurnDegrees = 45;

}  // namespace

HALCYRA_COMPONENT(TweenTest);

void TweenTest::Describe(Type<TweenTest>&) {}

void TweenTest::OnStart() {
    // The heading over the whole circle, read before a new tween shows its start, taken the short way round.
    const float heading = ToEuler(GetNode().LocalRotation()).y;
    const Ref<PathTween> path = GetNode().GetOrAdd<PathTween>();
    path->points = {Vec3(0, 0, 0), Vec3(0, 0, 100), Vec3(100, 0, 100)};
    path->duration = kSeconds;
    path->ease = Ease::Linear;
    path->Restart();

    const Ref<YawTween> turn = GetNode().GetOrAdd<YawTween>();
    turn->from = kTurnDegrees + std::remainder(heading - kTurnDegrees, 360.0f);
    turn->to = kTurnDegrees;
    turn->duration = kSeconds;
    turn->ease = Ease::Linear;
    turn->loop = TweenLoop::Once;
    turn->Restart();
}

}  // namespace halcyra
