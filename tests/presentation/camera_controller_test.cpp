// How high over an object's feet the camera sets its bar.
#include "presentation/camera/camera_controller.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class CameraControllerTest : public WorldTest {};

// The lift is in world units: an authored height in hundredths, or without one a fixed lift that one tall monster,
// known by its exact name, exceeds. The setting that ignores bodies' heights drops only the authored ones.
TEST_F(CameraControllerTest, ABarStandsAtTheAuthoredHeightOrAtTheFixedLift) {
    const Ref<CameraController> camera = Node::Create("Camera")->Add<CameraController>();
    const struct {
        int objHeight;
        const char* name;
        bool ignoresHeights;
        float lift;
    } cases[] = {
        {0, "회색 늑대", false, 2},     {0, "가루다", false, 4.4f},  {0, "가루다 ", false, 2},
        {0, "[b]가루다[/b]", false, 2}, {183, "용사", false, 1.83f}, {180, "가루다", false, 1.8f},
        {180, "용사", true, 0},         {0, "용사", true, 2},        {0, "가루다", true, 4.4f},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", one.objHeight, one.name, one.ignoresHeights));
        const auto object = MakeShared<ObjectData>();
        object->objHeight = one.objHeight;
        camera->isNameTagSetting = one.ignoresHeights;
        EXPECT_FLOAT_EQ(camera->HeadLift(*object, one.name), one.lift);
    }
}

}  // namespace
}  // namespace halcyra::test
