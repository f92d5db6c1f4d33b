// The camera's shake: it moves about its place of rest, and always comes back to it.
#include "presentation/camera/shake_camera.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

class CameraShakeTest : public EngineTest {};

TEST_F(CameraShakeTest, OverlappingShakesEndWhereTheCameraRested) {
    const Vec3 rest{0.5f, 1, -2};
    const Ref<ShakeCamera> shake = Node::Create("Shake")->Add<ShakeCamera>();
    shake->GetNode().SetLocalPosition(rest);

    shake->RunShake(1, 0.5f);
    Step(10);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(shake->GetNode().LocalPosition(), rest);
    // A second blow lands while the camera is still away from its place.
    shake->RunShake(1, 0.5f);
    Step(10);
    shake->RunShake(2, 0.3f);
    Step(60);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetNode().LocalPosition(), rest);
}

}  // namespace
}  // namespace halcyra::test
