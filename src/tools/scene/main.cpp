// The test scene: a character of the sample content, moved and fought without a server, with play lists of its
// animation states and dummy monsters.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "tools/scene/test_scene_panel.h"
#include "tools/scene/world_manager.h"
#include "tools/stage/tool_stage.h"

using namespace halcyra;

namespace {

// The parser writes straight into these members, so the request has to outlive the parse, and an
// option that is not given leaves its default in place.
struct Request {
    std::string scene = "Village";
    int pcClass = 0;
    std::array<float, 3> at{48, 0, 42};
    std::vector<std::string> plays;
    bool loop = false;
    bool start = false;
    int dummies = 0;
    std::filesystem::path dataFolder = ".";
    std::vector<std::string> operations;
    StageOptions stage;
};

// Returns the path of the first row with this class. A class without a row throws instead of
// giving an empty path, which ends the program with the message in the log.
std::string PlayerPath(int pcClass) {
    for (const auto& row : GetTable<XML_Char_Table>()->character) {
        if (row.class_type == pcClass) return row.path;
    }
    throw Error(fmt::format("the character table has no class {}", pcClass));
}

// STATE:SECONDS
sPlayStateListData ReadPlay(const std::string& text) {
    // The last colon is the divider, so a state name may hold colons itself: "A:B:0.8" gives the
    // state "A:B" and 0.8 seconds. Text without a colon meets the same error as a number that does
    // not parse.
    const size_t colon = text.rfind(':');
    const auto seconds = colon == std::string::npos ? std::nullopt : ParseValue<float>(text.substr(colon + 1));
    if (!seconds) throw Error(fmt::format("\"{}\" is no STATE:SECONDS", text));
    return {*seconds, text.substr(0, colon)};
}

}  // namespace

// The try block spans the whole function, so an error from the options' use, the set-up or the run
// is logged and becomes exit code 1. Errors in the command line itself are reported by CLI11,
// which supplies their exit code.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app(
        "Stands a character in a map without a server. Keys: W A S D or the arrows walk, Space attacks, "
        "1 to 4 are the skills 111, 121, 131 and 141.");
    app.add_option("--scene", request.scene, "The map")->capture_default_str();
    app.add_option("--class", request.pcClass, "The character's class, 0 to 4")->capture_default_str();
    app.add_option("--at", request.at, "Where the character and the dummies stand: x, height and z");
    app.add_option("--play", request.plays, "STATE:SECONDS, an entry of the play list, such as Attack1:0.8");
    app.add_flag("--loop", request.loop, "Play the list again from its start after its end");
    app.add_flag("--start", request.start, "Start the play list at once");
    app.add_option("--dummies", request.dummies, "How many dummy monsters to make at the start");
    app.add_option("--data", request.dataFolder, "The data folder of the respawn editor and the converter")
        ->capture_default_str();
    app.add_option("--run", request.operations,
                   "Run LoadResp, SaveResp, LoadRespSingle, SaveRespSingle, TestXML, XmlToByte:FILE or "
                   "XmlToByteSkill:FILE on the data folder at the start")
        ->check(
            [](const std::string& operation) {
                // Only the part before the first colon is compared, so "XmlToByte:FILE" is looked
                // up as "XmlToByte". The empty string returned for a known name is CLI11's sign
                // for a valid value. Whether a file name follows is checked later, by
                // RunDataOperation.
                const std::string_view name = std::string_view(operation).substr(0, operation.find(':'));
                return std::ranges::find(WorldManager::kDataOperations, name) != WorldManager::kDataOperations.end()
                           ? std::string()
                           : std::string("no such operation");
            },
            "OPERATION");
    AddStageOptions(app, request.stage);
    CLI11_PARSE(app, argc, argv);

    // Set before the panel's template is built, because the template writes this folder into its
    // data label.
    WorldManager::dataPath = request.dataFolder;
    ToolStage tool(request.stage);
    Scenes::Load(request.scene);
    tool.Step();

    const Ref<WorldManager> world = Node::Create("WorldManager")->Add<WorldManager>();
    // OnStart reads the camera and the player's path, so these fields are filled in before the
    // tool's next step.
    world->mainGameCamera = Assets::instance->LoadTemplate("Camera/GameCamera");
    world->playerPrefabPath = PlayerPath(request.pcClass);
    world->startPos = Vec3(request.at[0], request.at[1], request.at[2]);
    world->SetLoop(request.loop);
    for (size_t i = 0; i < request.plays.size(); ++i) {
        world->playlist().Set(static_cast<int>(i), ReadPlay(request.plays[i]));
    }
    const Ref<TestScenePanel> panel = tool.Show(TestScenePanel::Template())->GetInTree<TestScenePanel>();
    tool.Step();
    for (int i = 0; i < request.dummies; ++i) world->CreateDummyObj();
    // The play list's routine ends at once when there is no player, so it is started after the
    // step that follows the world's set-up.
    if (request.start) world->StartPlayList();
    // The operations run in the order given and share one working set, so a save writes what an
    // earlier load read. A failure here leaves the loop and ends the program, while the same
    // failure behind a button is only shown.
    for (const std::string& operation : request.operations) {
        const std::string outcome = world->RunDataOperation(operation);
        fmt::print("{}\n", outcome);
        if (panel->dataLabel) panel->dataLabel->SetText(outcome);
    }
    tool.Run("Halcyra test scene");
    return 0;
} catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return 1;
}
