// Reads back pixels to prove that things are really drawn.

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "support/core/engine_test.h"
#include "support/core/packed_content.h"

namespace halcyra {
namespace {

constexpr Pixel kRed(255, 0, 0, 255);
constexpr Pixel kGreen(0, 255, 0, 255);
constexpr Pixel kEmpty(0, 0, 0, 255);

// Compares red, green and blue.
MATCHER_P(Is, wanted, "") {
    *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
    // The pixels are widened to signed ints first, since the difference of two unsigned bytes
    // could wrap. Each channel may be off by 6, so a wanted 127 accepts 121 to 133.
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(arg) - glm::ivec3(wanted)), glm::ivec3(6)));
}

class FadeToBlack : public CameraEffect {
public:
    bool ChangesPicture() const override { return true; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override {
        passes.Draw(*picture, output, material);
    }

    Material material{shaders::kFade};
};

// The camera looks along z and sees y from -4 to 4.
class DrawingTest : public test::EngineTest {
protected:
    // With a view 8 units high on 360 rows, one unit covers 45 pixels, and about 7.1 units show to
    // each side of the centre.
    DrawingTest() {
        Window::instance->Resize({640, 360});
        Window::instance->Open("", Window::Mode::Offscreen);
        engine.SetDrawing(true);
        camera = Spawn(R"(<Camera position="0 0 -10" flatHeight="8" background="Color"/>)")->Get<Camera>();
    }

    // Draws a frame.
    Pixel At(Vec3 point) {
        Step();
        const Image picture = RenderTarget::ReadActive(Window::instance->Size());
        const glm::ivec2 pixel = camera->WorldToScreen(point);
        // WorldToScreen and the image count rows from opposite ends: a point at y = 2 has screen
        // row 270 and image row 360 - 1 - 270 = 89. The point must lie within the view.
        return picture.At(pixel.x, picture.height - 1 - pixel.y);
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, EveryShaderCompilesAndDraws) {
    Spawn(R"(<Light shadows="true"/>)");
    const Ref<Renderer> quad = Spawn(R"(<StaticMesh quad="true" scale="4"/>)")->Get<Renderer>();
    const Ref<FadeToBlack> effect = camera->GetNode().Add<FadeToBlack>();
    camera->producesDepth = true;
    for (const Shader& shader : Shader::All()) {
        // Only one of the two places gets the shader under test: a screen shader goes into the
        // effect over an unlit quad, another one onto the quad with a plain copy as the effect. A
        // black centre then points at that shader.
        effect->material = Material(shader.isForScreen ? shader.name : shaders::kCopy);
        quad->GetMaterial()->SetShader(shader.isForScreen ? shaders::kUnlit : shader.name);
        EXPECT_THAT(At(kZero), testing::Not(Is(kEmpty))) << shader.name;
    }
}

TEST_F(DrawingTest, ShowsFrontsOnlyNearestFirstAndBlendsBackToFront) {
    Spawn(R"(<Node>
        <StaticMesh quad="true" position="0 0 -2" material="Effect/Blended; _Color=00000080"/>
        <StaticMesh quad="true" position="0 0 -1" material="Effect/Blended; _Color=00ff00"/>
        <StaticMesh quad="true" position="2 0 1" material="Unlit; _Color=00ff00"/>
        <StaticMesh quad="true" position="2 0 0" material="Unlit; _Color=ff0000"/>
        <StaticMesh quad="true" position="-2 0 0" rotation="0 180 0" material="Unlit"/>
        <StaticMesh quad="true" position="0 2 0" scale="-1 1 1" material="Unlit; _Color=ff0000"/>
    </Node>)");
    // The dark quad is listed first but lies nearer, so it must be blended last. Its alpha 0x80 is
    // 128, which leaves 255 * (1 - 128 / 255) = 127 of the green behind it.
    EXPECT_THAT(At(kZero), Is(Pixel(0, 127, 0, 255)));
    EXPECT_THAT(At({2, 0, 0}), Is(kRed));
    EXPECT_THAT(At({-2, 0, 0}), Is(kEmpty));
    EXPECT_THAT(At({0, 2, 0}), Is(kRed)) << "a mirrored mesh keeps its front";
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInTheOrderOfTheirDepthAndCullWhatTheyCannotSee) {
    camera->layers = LayerMask::Of({"Default"});
    const Ref<Camera> second =
        Spawn(R"(<Camera position="0 0 -10" flatHeight="8" background="Keep" layers="Front" depth="1"/>)")
            ->Get<Camera>();
    Spawn(R"(<Node>
        <StaticMesh quad="true" scale="6" material="Unlit; _Color=ff0000"/>
        <StaticMesh quad="true" position="0 0 5" layer="Front" material="Unlit; _Color=00ff00"/>
        <StaticMesh quad="true" position="30 0 0" material="Unlit"/>
    </Node>)");
    // The green quad lies behind the red one, yet wins, because the second camera draws later and
    // keeps the picture that it finds.
    EXPECT_THAT(At(kZero), Is(kGreen));
    EXPECT_THAT(At({2, 2, 0}), Is(kRed));
    // Two quads of two triangles each: the one at x = 30 is outside the view and does not count,
    // nor does the frame before.
    EXPECT_EQ(Graphics::instance->TrianglesDrawn(), 4);
    second->depth = -1;
    EXPECT_THAT(At(kZero), Is(kRed));
}

TEST_F(DrawingTest, ASkinFollowsItsBonesAndDissolves) {
    const Ref<Node> bone = Node::Create("Bone");
    // The skin's own node lies far outside the view, so the quad appears only if drawing and
    // culling both go by the bones.
    const Ref<SkinnedMesh> skin =
        Spawn(R"(<SkinnedMesh position="50 0 0" material="Unlit; _Color=ff0000"/>)")->Get<SkinnedMesh>();
    skin->mesh = Mesh::MakeQuad();
    skin->bones = {bone};
    skin->bindPoses = {Mat4(1)};
    EXPECT_THAT(At(kZero), Is(kRed));

    bone->SetPosition({2, 1, 0});
    EXPECT_THAT(At(kZero), Is(kEmpty));
    EXPECT_THAT(At({2, 1, 0}), Is(kRed));

    skin->GetMaterial()->SetFloat("_HideValue", 1);
    EXPECT_THAT(At({2, 1, 0}), Is(kEmpty));
}

TEST_F(DrawingTest, LightShadowAndFogColourASurface) {
    Spawn(R"(<Node>
        <Climate ambient="404040" groundAmbient="404040" fog="0000ff"/>
        <Light rotation="0 45 0" shadows="true" intensity="0.7071"/>
        <StaticMesh quad="true" scale="8"/>
        <StaticMesh quad="true" position="0 0 -2"/>
    </Node>)");
    // Ambient gives 0x40 = 64. The light meets the surface at 45 degrees and adds 0.7071 * 0.7071
    // = 0.5 of 255, about 127, which makes 191.
    const Pixel lit(191, 191, 191, 255);
    EXPECT_THAT(At({-2, 0, 0}), Is(lit));
    // The light travels equally along x and z, so the small quad at z = -2 throws its shadow two
    // units aside, where only the ambient 64 is left.
    EXPECT_THAT(At({2, 0, 0}), Is(Pixel(64, 64, 64, 255)));
    Graphics::instance->shadows = false;
    EXPECT_THAT(At({2, 0, 0}), Is(lit));
    Environment::instance->fogDensity = 1;
    EXPECT_THAT(At({2, 0, 0}), Is(Pixel(0, 0, 255, 255)));
}

// An obstacle between the camera and the player must leave neither a pale band across the picture nor a sheet over
// the player, who stands on the line of sight: it is clear there, and an even ghost towards the side, whichever way
// its faces turn.
TEST_F(DrawingTest, AnObstacleSeenThroughIsClearOnTheLineOfSightAndAFaintEvenGhostAside) {
    camera->fieldOfView = 60;
    camera->flatHeight = 0;
    Spawn(R"(<Node>
        <StaticMesh quad="true" position="0 0 2" scale="30" material="Unlit; _Color=ff0000"/>
        <StaticMesh quad="true" position="0 0 0" scale="1" material="Unlit/ObstacleHide"/>
        <StaticMesh quad="true" position="4 0 0" scale="3" material="Unlit/ObstacleHide"/>
        <StaticMesh quad="true" position="-4 0 0" rotation="0 -75 0" scale="3" material="Unlit/ObstacleHide"/>
    </Node>)");
    EXPECT_THAT(At(kZero), Is(kRed)) << "the line of sight is clear";
    const Pixel faceOn = At({4, 0, 0});
    // The backdrop is pure red, so the green here comes from the obstacle alone, and the limits
    // allow it about 8 to 25 percent.
    EXPECT_GT(faceOn.g, 20) << "aside, the obstacle still shows";
    EXPECT_LT(faceOn.g, 64) << "but only as a ghost";
    EXPECT_THAT(At({-4, 0, 0}), Is(faceOn)) << "a face seen edge-on is no brighter sheet";
}

TEST_F(DrawingTest, ParticlesLinesAndTrailsDrawAndEnd) {
    Spawn(R"(<Particles position="-2 0 0" sprite="dot" burst="1" life="0.5" fadeOut="0" color="ff0000"/>)");
    Spawn(R"(<LineStrip points="-3 3 0, 3 3 0" color="00ff00"/>)");
    const Ref<Node> trail = Spawn(R"(<Trail position="0 -3 0" color="ff0000"/>)");
    // The trail needs a frame at its first place before it moves. It then covers x = 0 to 3, and
    // 1.5 is its middle.
    Step();
    trail->SetPosition({3, -3, 0});
    EXPECT_THAT(At({-2, 0, 0}), Is(kRed));
    EXPECT_THAT(At({0, 3, 0}), Is(kGreen));
    EXPECT_THAT(At({1.5f, -3, 0}), Is(kRed));
    RunFor(0.6);
    EXPECT_THAT(At({-2, 0, 0}), Is(kEmpty));
    EXPECT_THAT(At({1.5f, -3, 0}), Is(kEmpty));
}

TEST_F(DrawingTest, ADecalLiesOnTheGroundInItsShape) {
    camera->GetNode().SetLocalTransform({0, 10, 0}, FromEuler({90, 0, 0}), kOne);
    Spawn(
        R"(<StaticMesh quad="true" rotation="90 0 0" scale="8" layer="BackGround" material="Unlit; _Color=00ff00"/>)");
    Spawn(R"(<Decal position="0 1 0" size="3" aspectRatio="0.5" material="Effect/Decal; _Color=ff0000"/>)");
    // The two points bracket the shape: it reaches past 2.5 along z but ends between 1 and 2 along
    // x, which fits a half-length of 3 and a half-width of 3 * 0.5 = 1.5.
    EXPECT_THAT(At({1, 0, 2.5f}), Is(kRed));
    EXPECT_THAT(At({2, 0, 0}), Is(kGreen));
}

TEST_F(DrawingTest, ImageEffectsRunInTheirOrderAndKeepThePictureUpright) {
    Spawn(R"(<StaticMesh quad="true" position="0 2 0" material="Unlit; _Color=ff0000"/>)");
    const Ref<FadeToBlack> fade = camera->GetNode().Add<FadeToBlack>();
    camera->GetNode().Add<GlowEffect>()->intensity = 3;
    EXPECT_GT(At({0.6f, 2, 0}).r, 20) << "the glow spills over the edge";
    fade->material.SetFloat("_Scale", 0.5f);
    EXPECT_THAT(At({0, 2, 0}), Is(Pixel(127, 0, 0, 255)));
    // The glow must see the picture already faded. In the other order the spill of over 20 would
    // merely be halved to more than 10, still beyond the tolerance of 6.
    EXPECT_THAT(At({0.6f, 2, 0}), Is(kEmpty)) << "the faded picture is too dark to glow";
}

TEST_F(DrawingTest, ModelsAndParticlesShowInsideTheInterface) {
    test::MountPackedContent();
    // The camera now shows 720 / 8 = 90 pixels to a unit, and so does the 720 high ModelView with
    // its own view of 8 units. So its quad appears at world y = 2, and the particle 180 canvas
    // units down at y = -2.
    Window::instance->Resize({1280, 720});
    camera->layers = LayerMask::Of({"Default"});
    Spawn(R"(<Canvas>
        <ModelView size="720 720" camera="Eye">
          <Node layer="UI_Char">
            <Camera name="Eye" position="0 0 -5" flatHeight="8" layers="UI_Char" background="Color" backgroundColor="00000000"/>
            <StaticMesh quad="true" position="0 2 0" material="Unlit; _Color=00ff00"/>
          </Node>
        </ModelView>
        <Particles position="0 -180 0" sprite="dot" size="60" burst="1" fadeOut="0" color="ff0000"/>
    </Canvas>)");
    EXPECT_THAT(At({0, 2, 0}), Is(kGreen));
    EXPECT_THAT(At({0, -2, 0}), Is(kRed));
    EXPECT_THAT(At(kZero), Is(kEmpty));
}

}  // namespace
}  // namespace halcyra
