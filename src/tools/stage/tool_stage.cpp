/*
 * Sets up a client with the packed content and tables, holds one template panel at a time on a
 * canvas, and drives the frames. The constructor settles the clock and opens the bundles before
 * any panel can be shown; Step then advances time and runs the client, and Run and TakePicture are
 * built on Step. Errors logged from construction onwards are counted, and Run turns that count
 * into an exception at its end. Small helpers build the templates that Show takes.
 */
#include "tools/stage/tool_stage.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/resources/asset_bundle_manager.h"
#include "base/files.h"
#include "data/loading/table_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_layout.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace halcyra {
namespace {

void OpenBundles(const ContentLayout& content) {
    const Manifest manifest = Manifest::FromBundle(ReadTextFile(content.ManifestFile()), content.ManifestFile());
    for (const Manifest::Entry& bundle : manifest.bundles) {
        // Each bundle is opened through Assets and also entered by name in the manager's own map,
        // so both ways of looking it up reach the same opened bundle.
        const auto info = MakeShared<AssetBundleManager::AssetInfo>();
        info->bundleName = bundle.name;
        info->file = content.Bundles() / bundle.name;
        info->bundle = Assets::instance->OpenBundle(info->file);
        AssetBundleManager::bundles->Set(bundle.name, info);
    }
}

}  // namespace

void AddStageOptions(CLI::App& app, StageOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window, on a stepped clock");
    app.add_option("--seconds", options.seconds, "How long a headless run lasts")->capture_default_str();
    app.add_option("--picture", options.picture, "Take a picture of the last frame of a headless run (PNG)");
}

ToolStage::ToolStage(StageOptions options) : options_(std::move(options)) {
    // A picture implies a headless run. This has to be settled before the client is given its
    // clock below.
    if (!options_.picture.empty()) options_.headless = true;
    // The tools keep no settings of their own, and leave the game's alone.
    settingsFolder_ = std::filesystem::temp_directory_path() / fmt::format("halcyra-tool-{}", getpid());
    // The process id in the folder name keeps two tools that run at once apart; the destructor
    // deletes the folder.
    ClientOptions client;
    client.folders = UserFolders::Inside(settingsFolder_);
    client.contentFolder = ContentLayout::BesideProgram().root;
    client.randomSeed = 1;
    client.firstScene.clear();
    // The cast gives both branches the common type Clock, since the two clocks are different
    // classes. The clocks are declared before the client, so they are destroyed after it.
    client_.emplace(client, options_.headless ? static_cast<const Clock&>(steppedClock_) : systemClock_);
    OpenBundles(ContentLayout{client.contentFolder});
    *TableManager::tableList = TableSet::FromFolder(client.contentFolder);
    canvas_ = Node::Create("ToolCanvas");
    canvas_->Add<halcyra::Canvas>();
    // A tool loads its scene after the stage is built, and the canvas has to outlast that change.
    canvas_->KeepAcrossScenes();
}

ToolStage::~ToolStage() {
    // The client goes first, so that it no longer uses the folder when that is deleted. The error
    // code form of remove_all reports a failure without throwing, which a destructor must not do.
    client_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(settingsFolder_, ignored);
}

Ref<Node> ToolStage::Show(XmlElement panel) {
    // The old panel goes at once, before the new one is built, so nodes kept from an earlier Show
    // must not be used after this.
    if (shown_) shown_->DestroyNow();
    shown_ = Instantiate(BuildTemplate(std::move(panel)), canvas_);
    return shown_;
}

void ToolStage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (options_.headless) {
            // Time moves before the frame runs, so the frame already sees the new time.
            steppedClock_.Advance(kFrameSeconds);
        } else {
            Window::instance->WaitForNextFrame();
        }
        client_->RunFrame();
    }
}

void ToolStage::Run(const std::string& title) {
    if (options_.headless) {
        // The quotient is cut to whole frames: the default 1 second gives 30, and 0.01 seconds
        // gives 0, which is raised to 1.
        Step(std::max(1, static_cast<int>(options_.seconds / kFrameSeconds)));
        if (!options_.picture.empty()) TakePicture(options_.picture);
    } else {
        Window::instance->Open(title, Window::Mode::OnScreen);
        Engine::Current().SetDrawing(true);
        while (!Engine::Current().Quitting() && !Window::instance->WasClosed()) Step();
    }
    // The listener is a member declared before the client, so errors from starting up count as
    // well as those from the frames.
    if (errorsLogged_ > 0) throw Error(fmt::format("{} errors were logged", errorsLogged_));
}

void ToolStage::TakePicture(const std::filesystem::path& file) {
    Window::instance->Open("", Window::Mode::Offscreen);
    Engine& engine = Engine::Current();
    engine.SetDrawing(true);
    // The first drawn frame compiles the shaders and uploads the meshes.
    Step(2);
    // The window is made the active target, because ReadActive reads whichever target is active.
    RenderTarget::ActivateWindow(Window::instance->Size());
    Image picture = RenderTarget::ReadActive(Window::instance->Size());
    // Blending can leave alpha below 255 in the frame, which would make the PNG see-through.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    WriteTextFile(std::filesystem::absolute(file), EncodePng(picture));
}

}  // namespace halcyra

namespace halcyra {

XmlElement Element(std::string name, std::vector<XmlAttribute> attributes, std::vector<XmlElement> children) {
    return {.name = std::move(name), .attributes = std::move(attributes), .children = std::move(children)};
}

// Zero takes the plural too: 0 with "area" gives "0 areas", and 2 with "entry" and "entries" gives
// "2 entries".
std::string Counted(size_t count, std::string_view noun, std::string_view plural) {
    if (count == 1) return fmt::format("1 {}", noun);
    return plural.empty() ? fmt::format("{} {}s", count, noun) : fmt::format("{} {}", count, plural);
}

// Markup is off for both labels, so a title or note shows exactly as written. The note's label has
// a name by which a tool can find it in the shown tree.
XmlElement ToolPage(const std::string& title, const std::string& note, std::vector<XmlElement> frames) {
    XmlElement bar =
        Element("Sprite",
                {{"sprite", "title_bar"},
                 {"width", "fill"},
                 {"height", "72"},
                 {"anchor", "top"},
                 {"padding", "16 0 16 8"},
                 {"flow", "row"},
                 {"gap", "14"}},
                {Element("Label", {{"style", "title"}, {"text", title}, {"markup", "false"}}), Element("Spacer"),
                 Element("Label", {{"name", "Note"}, {"text", note}, {"markup", "false"}})});
    XmlElement row = Element("Row", {{"size", "fill"}, {"margin", "20 80 20 20"}, {"gap", "14"}}, std::move(frames));
    return Element("Panel", {{"size", "fill"}}, {Element("Backdrop"), std::move(bar), std::move(row)});
}

}  // namespace halcyra
