// Shows the developer diagnostics at work: the frame-rate reading, a prop's normals and the tween trial.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/render/orbit_rig.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "tools/diagnostics/fps_display.h"
#include "tools/diagnostics/mesh_debugger.h"
#include "tools/diagnostics/tween_test.h"
#include "tools/stage/tool_stage.h"

using namespace halcyra;

namespace {

constexpr std::string_view kPropFolder = "Assets/Design/Level/Props/";
constexpr Vec3 kTweenStagePlace{1.5f, 0, -2};
constexpr float kTweenStageScale = 0.03f;

// A missing template throws, naming the path; main catches it, logs it and returns 1.
Ref<Node> Spawn(const std::string& path) {
    const Ref<Node> original = Assets::instance->LoadTemplate(path);
    if (!original) throw Error::In(path, "no such template");
    return Instantiate(original);
}

void SetUpView() {
    // The rig follows this empty node rather than a prop, so its target stays 2 units above the
    // origin whatever is shown.
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition(Vec3(0, 2, 0));
    Spawn("Light/Light_Day");
    const Ref<OrbitRig> rig = Spawn("Camera/GameCamera")->GetInTree<OrbitRig>();
    rig->follow = target;
    rig->verticalAxis = 0.5f;
}

}  // namespace

// The try covers the whole body, so an exception while setting up or running the stage ends in the
// log and exit code 1.
int main(int argc, char** argv) try {
    std::string prop = "Column";
    std::string mover = "Brazier";
    std::string scene;
    StageOptions stage;
    CLI::App app(
        "Shows the frame-rate reading in the top left corner, the normals of a prop and a prop that tries "
        "the tweens: along (0, 0, 0), (0, 0, 100), (100, 0, 100) while turning to 45 degrees, in 10.3 s.");
    app.add_option("--prop", prop, "The prop whose normals are drawn")->capture_default_str();
    app.add_option("--mover", mover, "The prop that tries the tweens; empty for none")->capture_default_str();
    app.add_option("--scene", scene, "A map to stand them in");
    AddStageOptions(app, stage);
    // Returns from main by itself for --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    ToolStage tool(stage);
    if (!scene.empty()) {
        Scenes::Load(scene);
        tool.Step();
    }
    SetUpView();
    const Ref<Node> shown = Spawn(std::string(kPropFolder) + prop);
    // A prop may hold several meshes, and MeshDebugger reads the mesh of its own node, so it goes
    // on the nodes that carry one.
    for (const Ref<StaticMesh>& mesh : shown->GetAllInTree<StaticMesh>()) mesh->GetNode().GetOrAdd<MeshDebugger>();
    if (!mover.empty()) {
        // The trial walks a hundred units each way in its node's own space. Walked on a small stage beside the prop,
        // the whole walk stays in view and clear of the prop, while the mover keeps its size.
        const Ref<Node> stage = Node::Create("TweenStage");
        // At 0.03, a hundred units of walking become 3, so the far corner (100, 0, 100) lies at
        // (4.5, 0, 1).
        stage->SetLocalTransform(kTweenStagePlace, kNoRotation, Vec3(kTweenStageScale));
        const Ref<Node> moving = Spawn(std::string(kPropFolder) + mover);
        moving->SetParent(stage);
        // 0.03 times 1 / 0.03 gives 1 again. This replaces the local scale that the template's
        // root had.
        moving->SetLocalScale(Vec3(1 / kTweenStageScale));
        moving->Add<TweenTest>();
    }
    // FPSDisplay looks for its label in its own tree, so the label is a child of the panel.
    tool.Show(Element("Panel", {{"component", "FPSDisplay"}, {"anchor", "top-left"}, {"pivot", "top-left"}},
                      {Element("Label", {{"anchor", "top-left"}, {"pivot", "top-left"}, {"markup", "false"}})}));
    tool.Run("Halcyra diagnostics");
    return 0;
} catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return 1;
}
