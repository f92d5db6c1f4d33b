/*
 * Checks three diagnostic components by stepping frames and reading back what they computed: a
 * smoothed frame-time display, lines drawn along mesh normals, and a movement trial. Tests on
 * DiagnosticsTest either control time through StepBy, which makes smoothing and tween positions
 * predictable, or need just a single Step. The display's layout is tested on a second fixture with
 * sample content, because it compares a widget on a canvas with the window's size.
 */
#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/render/mesh.h"
#include "engine/render/ribbon.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/core/engine_test.h"
#include "support/world_test.h"
#include "tools/diagnostics/fps_display.h"
#include "tools/diagnostics/mesh_debugger.h"
#include "tools/diagnostics/tween_test.h"
#include "tools/stage/tool_stage.h"

namespace halcyra::test {
namespace {

class DiagnosticsTest : public EngineTest {
protected:
    // The clock moves before the frame runs, so each frame sees exactly this much time pass; the
    // call covers seconds * frames in total.
    void StepBy(double seconds, int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(seconds);
            engine.RunFrame();
        }
    }
};

TEST_F(DiagnosticsTest, TheFrameReadingSettlesOnASteadyFrameTime) {
    const Ref<FPSDisplay> display = Node::Create("Fps")->Add<FPSDisplay>();
    StepBy(0.02, 1);
    EXPECT_NEAR(display->deltaTime, 0.002f, 1e-4f) << "a tenth of the way from 0";
    // Each frame closes a tenth of the remaining gap. From 0.002 the gap is 0.018, and 200 more
    // frames shrink it by 0.9 to the power of 200, far below the tolerance.
    StepBy(0.02, 200);
    EXPECT_NEAR(display->deltaTime, 0.02f, 1e-6f);
    EXPECT_EQ(FPSDisplay::Reading(display->deltaTime), "20.0 ms (50 fps)");
    // Both numbers are rounded: 1 / 59.6 s is 16.78 ms, and 59.6 becomes 60.
    EXPECT_EQ(FPSDisplay::Reading(1 / 59.6f), "16.8 ms (60 fps)");
    // The font is 5 % of the screen height and the strip 2 %, in whole numbers: 720 gives 36 and
    // 14 (from 14.4), and 1079 gives 53 (from 53.95).
    EXPECT_EQ(FPSDisplay::FontSize(720), 36);
    EXPECT_EQ(FPSDisplay::LabelSize({1280, 720}), glm::ivec2(1280, 14));
    EXPECT_EQ(FPSDisplay::FontSize(1079), 53) << "whole pixels, cut";
}

class FrameReadingTest : public WorldTest {
protected:
    FrameReadingTest() { UseSampleContent(); }
};

TEST_F(FrameReadingTest, TheFrameReadingStandsOutOfItsStripBelow) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Node> shown = Instantiate(
        BuildTemplate(Element("Panel", {{"component", "FPSDisplay"}, {"anchor", "top-left"}, {"pivot", "top-left"}},
                              {Element("Label", {{"anchor", "top-left"}, {"pivot", "top-left"}})})),
        canvas);
    Step();
    const glm::ivec2 screen = Window::instance->Size();
    // Widget sizes are in canvas units; the scale turns them into screen pixels, which the
    // window's size is given in.
    const Vec2 strip = shown->Get<Widget>()->Size() * Canvas::Scale();
    EXPECT_NEAR(strip.x, static_cast<float>(screen.x), 0.5f);
    EXPECT_NEAR(strip.y, static_cast<float>(screen.y * 2 / 100), 0.5f) << "the strip is 2 % of the screen high";
    const Ref<Label> label = shown->GetInTree<Label>();
    EXPECT_NEAR(label->FontSize() * Canvas::Scale(), static_cast<float>(screen.y * 5 / 100), 0.01f);
    EXPECT_GT(label->TextSize().y * Canvas::Scale(), strip.y) << "and the text is not shrunk into it";
}

TEST_F(DiagnosticsTest, NormalsAreDrawnTurnedButNotScaled) {
    const Ref<Node> node = Node::Create("Prop");
    node->SetLocalTransform(Vec3(1, 2, 3), AroundAxis(kUp, 90), Vec3(3));
    const std::shared_ptr<Mesh> quad = Mesh::MakeQuad();
    node->Add<StaticMesh>()->mesh = quad;
    const Ref<MeshDebugger> debugger = node->Add<MeshDebugger>();
    Step();

    ASSERT_EQ(debugger->vertices.size(), quad->Vertices().size());
    EXPECT_EQ(debugger->normals[0], quad->Vertices()[0].normal);
    const std::vector<Ref<LineStrip>> lines = node->GetAllInTree<LineStrip>();
    ASSERT_EQ(lines.size(), quad->Vertices().size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Vec3 from = node->ToWorld(quad->Vertices()[i].position);
        ASSERT_EQ(lines[i]->points.size(), 2u);
        EXPECT_NEAR(Distance(lines[i]->points[0], from), 0, 1e-5f);
        // The start point goes through the node's whole transform, scale 3 included, but the
        // normal is only turned. The line thus keeps the normal's own length instead of growing
        // threefold.
        EXPECT_NEAR(Distance(lines[i]->points[1], from + AroundAxis(kUp, 90) * quad->Vertices()[i].normal), 0, 1e-5f);
    }

    // Without a mesh on the node, the debugger must collect no vertices and create no lines.
    const Ref<MeshDebugger> bare = Node::Create("Bare")->Add<MeshDebugger>();
    Step();
    EXPECT_TRUE(bare->vertices.empty());
    EXPECT_TRUE(bare->GetNode().GetAllInTree<LineStrip>().empty());
}

TEST_F(DiagnosticsTest, TheTweenTrialWalksItsPathAndTurns) {
    const Ref<Node> node = Node::Create("Mover");
    node->Add<TweenTest>();
    StepBy(TweenTest::kSeconds / 2 / 100, 100);
    EXPECT_NEAR(Distance(node->LocalPosition(), Vec3(0, 0, 100)), 0, 0.01f) << "the corner at half time";
    // Ten frames more than the second half needs, so rounding in the summed time cannot leave the
    // tween short; it must also rest at its end.
    StepBy(TweenTest::kSeconds / 2 / 100, 110);
    EXPECT_NEAR(Distance(node->LocalPosition(), Vec3(100, 0, 100)), 0, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(node->LocalRotation())), 45, 1e-3f);
    // The angle alone would read 45 for a turn the other way too; the axis settles the direction.
    EXPECT_NEAR(glm::dot(glm::axis(node->LocalRotation()), kUp), 1, 1e-5f);

    // A heading beyond a quarter turn is where the turn starts.
    const Ref<Node> turned = Node::Create("Turned");
    turned->SetLocalRotation(FromYaw(150));
    turned->Add<TweenTest>();
    StepBy(TweenTest::kSeconds / 2 / 100, 100);
    // Half way from 150 to 45 is 97.5.
    EXPECT_NEAR(ToEuler(turned->LocalRotation()).y, 97.5f, 0.2f);
    StepBy(TweenTest::kSeconds / 2 / 100, 110);
    EXPECT_NEAR(ToEuler(turned->LocalRotation()).y, 45, 1e-3f);
}

}  // namespace
}  // namespace halcyra::test
