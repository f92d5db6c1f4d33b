#include "tools/diagnostics/tween_test.h"

#include "engine/scene/node.h"

namespace halcyra {
namespace {

constexpr float kTurnDegrees = 45;

}  // namespace

HALCYRA_COMPONENT(PathTween);
HALCYRA_COMPONENT(YawTween);
HALCYRA_COMPONENT(TweenTest);
HALCYRA_COMPONENT(ScreenshotTaker);

void PathTween::Describe(Type<PathTween>& type) {
    type.Base<Tween>();
    type.Field("points", &PathTween::points);
}

void PathTween::Apply(float share) {
    if (points.empty()) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    float left = Clamp01(share) * length;
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        if (left <= leg && leg > 0) return GetNode().SetLocalPosition(glm::mix(points[i - 1], points[i], left / leg));
        left -= leg;
    }
    GetNode().SetLocalPosition(points.back());
}

void YawTween::Describe(Type<YawTween>& type) {
    type.Base<ValueTween<float>>();
}

void YawTween::Apply(float share) {
    GetNode().SetLocalRotation(AroundAxis(kUp, glm::mix(from, to, share)));
}

void TweenTest::Describe(Type<TweenTest>&) {}

void TweenTest::OnStart() {
    const Ref<PathTween> path = GetNode().GetOrAdd<PathTween>();
    path->points = {Vec3(0, 0, 0), Vec3(0, 0, 100), Vec3(100, 0, 100)};
    path->duration = kSeconds;
    path->ease = Ease::Linear;
    path->Restart();

    const Ref<YawTween> turn = GetNode().GetOrAdd<YawTween>();
    turn->from = glm::degrees(glm::eulerAngles(GetNode().LocalRotation()).y);
    turn->to = kTurnDegrees;
    turn->duration = kSeconds;
    turn->ease = Ease::Linear;
    turn->loop = TweenLoop::Once;
    turn->Restart();
}

void ScreenshotTaker::Describe(Type<ScreenshotTaker>&) {}

}  // namespace halcyra
