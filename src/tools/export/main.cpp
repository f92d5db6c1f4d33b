// Writes a map's props and ground as OBJ files with a JSON scene file that lists them, for an outside viewer.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "tools/export/scene_export.h"
#include "tools/stage/tool_stage.h"

using namespace halcyra;

namespace {

// The values set here hold when an option is not given, and the help text shows those of the
// options that capture their default.
struct Request {
    std::filesystem::path folder;
    std::string scene = "Village";
    std::vector<std::string> layers;
    std::string ground = "Ground";
    int columns = 65;
    bool dynamic = false;
    bool window = false;
    StageOptions stage;
};

// NAME=NODE,NODE or only NAME, which takes the node of that name.
mlv::Exporter::LayerData ReadLayer(const std::string& text, bool dynamic) {
    // Without an equals sign `equals` is npos, so the name is the whole text, and the same text is
    // then read as the node list. "Houses=Farm, Mill" gives the layer Houses with the nodes Farm
    // and Mill, the blank being trimmed.
    const size_t equals = text.find('=');
    mlv::Exporter::LayerData layer{.layerName = text.substr(0, equals)};
    const std::string nodes = equals == std::string::npos ? text : text.substr(equals + 1);
    for (const std::string& path : Split(nodes, ',')) {
        const Ref<Node> node = Scenes::FindNode(Trim(path));
        // A node that is not found ends the run through main's handler, before any file is
        // written.
        if (!node) throw Error(fmt::format("the scene has no node \"{}\"", Trim(path)));
        layer.selection.push_back(node);
    }
    layer.staticOnly = !dynamic;
    return layer;
}

// Without layers asked for, each root that holds meshes is one.
std::vector<mlv::Exporter::LayerData> RootLayers(bool dynamic) {
    std::vector<mlv::Exporter::LayerData> layers;
    for (const Ref<Node>& root : Scenes::AllRoots()) {
        if (root->GetAllInTree<StaticMesh>().empty()) continue;
        mlv::Exporter::LayerData layer{.layerName = root->Name(), .selection = {root}, .staticOnly = !dynamic};
        // Names are compared without regard to case, as ExportScene does with the file names.
        // Three roots called Rock become Rock, Rock_2 and Rock_3; the count starts again from 2
        // for each root and stops at the first free name.
        for (int copy = 2; std::ranges::any_of(
                 layers, [&](const auto& other) { return EqualsIgnoringCase(other.layerName, layer.layerName); });
             ++copy) {
            layer.layerName = fmt::format("{}_{}", root->Name(), copy);
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

// The box around all static meshes of the loaded scene, which sets where the ground is sampled. It
// stays empty when no component has a mesh, and main checks for that.
Extent MeshArea() {
    Extent area;
    for (const Ref<StaticMesh>& mesh : Scenes::FindComponents<StaticMesh>()) {
        if (mesh->mesh) area.Add(mesh->Bounds());
    }
    return area;
}

// The lines are built first because the page's heading needs the vertex total that the loop adds
// up.
XmlElement ReportPanel(const Request& request, const std::vector<LayerReport>& reports) {
    std::vector<XmlElement> lines;
    int vertices = 0;
    for (const LayerReport& report : reports) {
        vertices += report.vertices;
        lines.push_back(
            Element("Stat", {{"text", fmt::format("{}  ({})", report.file, Counted(report.objects, "object"))},
                             {"value", fmt::format("{} vertices, {} triangles", report.vertices, report.triangles)}}));
    }
    XmlElement list = Element("List", {{"gap", "2"}}, std::move(lines));
    XmlElement frame =
        Element("Frame", {{"size", "fill"}, {"flow", "column"}},
                {Element("Header", {{"text", "scene.json"}}), Element("Well", {{"size", "fill"}}, {std::move(list)})});
    return ToolPage("Export: " + request.scene,
                    fmt::format("{} layers, {} vertices in {}", reports.size(), vertices, request.folder.string()),
                    {std::move(frame)});
}

}  // namespace

// The try block covers the whole body, so an exception from reading layers, loading, sampling or
// writing is logged and gives exit code 1.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Loads a packed map and writes FOLDER/scene.json and one OBJ file for each layer of it.");
    app.add_option("folder", request.folder, "Where the files go")->required();
    app.add_option("--scene", request.scene, "The map")->capture_default_str();
    app.add_option("--layer", request.layers,
                   "NAME=NODE,NODE: a layer of these nodes and all below them; each root with meshes by default");
    app.add_option("--ground", request.ground, "The name of the ground's layer; empty for none")->capture_default_str();
    app.add_option("--columns", request.columns, "Height samples along each side of the ground")
        ->check(CLI::Range(2, 1025))
        ->capture_default_str();
    app.add_flag("--dynamic", request.dynamic, "Take skinned meshes too, in their rest pose");
    app.add_flag("--window", request.window, "Show what was written in a window");
    AddStageOptions(app, request.stage);
    // The macro returns from main by itself when the arguments are wrong or only help was asked
    // for, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    StageOptions stage = request.stage;
    // The stage options can ask for a headless run as well; this only ever adds it.
    if (!request.window) stage.headless = true;
    ToolStage tool(stage);
    // The scene has to be loaded before the layers are read, since ReadLayer, RootLayers and
    // MeshArea all search what is loaded.
    Scenes::Load(request.scene);
    tool.Step(2);

    mlv::Exporter exporter;
    exporter.dotSceneExporterPath = (request.folder / "scene.json").string();
    for (const std::string& layer : request.layers) exporter.layers.push_back(ReadLayer(layer, request.dynamic));
    // The roots are taken only when no layer was asked for, so the two ways never mix.
    if (request.layers.empty()) exporter.layers = RootLayers(request.dynamic);

    std::optional<GroundLayer> ground;
    if (!request.ground.empty()) {
        // ExportScene knows the ground by its layer name alone, so a layer of props with that name
        // would be written as the height map instead. Any letter case counts, as such names would
        // also share a file.
        if (exporter.ExistingName(request.ground) > 0)
            throw Error(fmt::format("two layers are called {}", request.ground));
        const Extent area = MeshArea();
        // Without a mesh there is no box to spread the samples over.
        if (area.IsEmpty()) throw Error(fmt::format("{} has no meshes", request.scene));
        SampledGround sampled = SampleGround(area, request.columns, request.columns);
        // This node only carries a position, the one part of a transform that ExportTerrain reads.
        // The sampled heights are relative to it.
        const Ref<Node> origin = Node::Create("GroundOrigin");
        origin->SetPosition(sampled.origin);
        ground = GroundLayer{request.ground, std::move(sampled.terrain), origin};
        // The selection stays empty, because ExportScene fills a layer of this name from the
        // height map. Being added last, the ground is also listed last in the scene file.
        exporter.layers.push_back({.layerName = request.ground});
    }

    // Missing parent folders are made too, and a folder that exists already is no error.
    std::filesystem::create_directories(request.folder);
    const std::vector<LayerReport> reports = ExportScene(exporter, ground);
    for (const LayerReport& report : reports) {
        fmt::print("{}: {}, {}, {}\n", report.file, Counted(report.objects, "object"),
                   Counted(report.vertices, "vertex", "vertices"), Counted(report.triangles, "triangle"));
    }
    // A picture needs the report page as much as a window does, so asking for one brings the page
    // up even in a headless run.
    if (request.window || !request.stage.picture.empty()) {
        tool.Show(ReportPanel(request, reports));
        tool.Run("Halcyra export");
    }
    return 0;
} catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return 1;
}
