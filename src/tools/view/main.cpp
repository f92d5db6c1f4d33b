// Takes a picture of a packed map, with models and effects standing in it, for those who write their descriptions.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "base/error.h"
#include "base/files.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_layout.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

using namespace halcyra;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr float kEyeHeight = 1.5f;

// The defaults here are what the options show and use when they are left out. The two numbers of
// "at" are x and z; the height comes from the ground.
struct Request {
    std::string scene = "Village";
    std::string light = "Light_Day";
    std::array<float, 2> at{48, 42};
    float heading = 0;
    float orbit = 0.6f;
    float zoom = 1.2f;
    std::vector<std::string> templates;
    std::vector<std::string> flags;
    float gap = 4;
    int columns = 4;
    float lift = 0;
    double seconds = 0.5;
    std::filesystem::path output;
};

void OpenContent() {
    const ContentLayout content = ContentLayout::BesideProgram();
    Assets::instance->OpenBuiltIn(content.BuiltIn());
    const Manifest manifest = Manifest::FromBundle(ReadTextFile(content.ManifestFile()), content.ManifestFile());
    for (const Manifest::Entry& bundle : manifest.bundles)
        Assets::instance->OpenBundle(content.Bundles() / bundle.name);
}

// Throws with the path when the template is missing, so that a mistyped name on the command line
// is named in the message.
Ref<Node> Spawn(const std::string& path) {
    const Ref<Node> original = Assets::instance->LoadTemplate(path);
    if (!original) throw Error::In(path, "no such template");
    return Instantiate(original);
}

// The ray starts 100 above the place and runs 200 down, so for a place at height 0 it finds ground
// between 100 and -100. It tests the BackGround layer alone, and a place with no ground under it
// is returned unchanged.
Vec3 OnGround(Vec3 place) {
    constexpr float kHigh = 100;
    const auto hit = Physics::instance->Raycast({place + kUp * kHigh, -kUp}, 2 * kHigh, LayerMask::Of({"BackGround"}));
    return hit ? hit->point : place;
}

// Needs the map already in the scene, since the camera target and each model are set on its ground
// by OnGround.
void Arrange(const Request& request) {
    const Vec3 middle(request.at[0], 0, request.at[1]);
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition(OnGround(middle) + kUp * kEyeHeight);
    Spawn("Light/" + request.light);
    const Ref<OrbitRig> rig = Spawn("Camera/GameCamera")->GetInTree<OrbitRig>();
    rig->follow = target;
    rig->horizontalAxis = request.heading;
    rig->verticalAxis = request.orbit;
    // Each orbit is scaled by the same factor, so the path keeps its shape: 1.2 puts the camera a
    // fifth further out.
    for (OrbitRig::Orbit& orbit : rig->orbits) orbit.radius *= request.zoom;

    const int count = static_cast<int>(request.templates.size());
    // The column and row of the last cell, used to centre the grid. Six templates in 4 columns
    // give (3, 1); with a gap of 4 the first stands at (-6, -2) and the sixth at (-2, 2). A short
    // last row starts at the left like the others. The divisor must not be 0, which the check on
    // --columns ensures.
    const Vec2 last(std::min(count, request.columns) - 1, (count - 1) / request.columns);
    for (int i = 0; i < count; ++i) {
        const Vec2 cell = (Vec2(i % request.columns, i / request.columns) - last / 2.0f) * request.gap;
        // The grid turns with the heading, so the rows stay square to the view. Each place gets
        // its own ground height, so that models on a slope do not float or sink.
        const Vec3 place = OnGround(middle + FromYaw(request.heading) * Vec3(cell.x, 0, -cell.y));
        const Ref<Node> shown = Spawn(request.templates[i]);
        shown->SetPosition(place + kUp * request.lift);
        for (const Ref<Animator>& animator : shown->GetAllInTree<Animator>()) {
            for (const std::string& flag : request.flags) animator->SetBool(flag, true);
        }
    }
}

// The engine comes first, because the window, the content and the scene are reached through global
// instances while it runs.
void TakePicture(const Request& request) {
    SteppedClock clock;
    Engine engine(clock, 1);
    Window::instance->Open("", Window::Mode::Offscreen);
    OpenContent();
    // The name is tried as a template first and loaded as a scene if there is none, so a single
    // model can serve as the map.
    if (Assets::instance->LoadTemplate(request.scene)) {
        Spawn(request.scene);
    } else {
        Scenes::Load(request.scene);
    }
    // One frame lets the map come up before Arrange casts rays at it.
    engine.RunFrame();
    Arrange(request);
    // Plays animations and effects up to the wanted moment in fixed steps, whatever the speed of
    // the machine. The default half second takes about 15 steps; with 0 seconds the loop is
    // skipped.
    while (clock.Seconds() < request.seconds) {
        clock.Advance(kFrameSeconds);
        engine.RunFrame();
    }

    // The first frame compiles shaders and uploads meshes, so a later one is timed.
    engine.SetDrawing(true);
    Image picture;
    std::chrono::duration<double, std::milli> took{};
    // The clock stands still here, so the three frames show the same moment. Picture and time are
    // overwritten on each pass, and those of the last one are kept.
    for (int frame = 0; frame < 3; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        // Reading back falls inside the measured time, so the printed figure covers more than the
        // drawing.
        picture = RenderTarget::ReadActive(Window::instance->Size());
        took = std::chrono::steady_clock::now() - start;
    }
    // The PNG should be opaque, whatever alpha the blending left.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    WriteTextFile(request.output, EncodePng(picture));
    fmt::print("{} triangles in {:.0f} ms\n", Graphics::instance->TrianglesDrawn(), took.count());
}

}  // namespace

// The parse macro returns from main by itself for --help or a bad argument. Errors thrown later
// are printed to stderr and give exit code 1.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Takes a picture of a packed map.");
    app.add_option("output", request.output, "The PNG file to write")->required();
    app.add_option("--scene", request.scene, "The map")->capture_default_str();
    app.add_option("--light", request.light, "The light template")->capture_default_str();
    app.add_option("--at", request.at, "The x and z to look at");
    app.add_option("--heading", request.heading, "Degrees");
    app.add_option("--orbit", request.orbit, "From 0, level, to 1, from above")->capture_default_str();
    app.add_option("--zoom", request.zoom, "Scales the camera's distance")->capture_default_str();
    app.add_option("--show", request.templates, "Models and effects to set out in rows");
    app.add_option("--set", request.flags, "Animator parameters to switch on, such as IsMove");
    // Arrange divides by this number, so 0 has to be refused here.
    app.add_option("--columns", request.columns, "How many stand in a row")->check(CLI::PositiveNumber);
    app.add_option("--gap", request.gap, "The distance between them")->capture_default_str();
    app.add_option("--lift", request.lift, "Their height above the ground");
    app.add_option("--seconds", request.seconds, "How long they play before the picture")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    TakePicture(request);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
