// Runs the sandbox servers until it is interrupted.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/log.h"
#include "engine/assets/content_layout.h"
#include "sandbox/features/rival_guilds.h"
#include "sandbox/features/townsfolk.h"
#include "sandbox/sandbox.h"

using namespace halcyra;
using namespace halcyra::sandbox;

namespace {

// The port that --web-port replaces.
constexpr int kDefaultWebPort = 8080;
// Keeps the loop from using a whole processor core, yet is far shorter than the quarter second
// between ticks.
constexpr std::chrono::milliseconds kUpdatePause(5);

// The type that a signal handler may write to; volatile makes the loop read it afresh on each
// pass.
volatile std::sig_atomic_t isInterrupted = 0;

struct Arguments {
    SandboxOptions options;
    std::filesystem::path configFile;
    bool maintenance = false;
};

// Asks the running sandbox for its addresses, so a port given as 0 appears as the number it really
// got.
void WriteClientConfig(const Sandbox& sandbox, const std::filesystem::path& file) {
    ClientConfig config;
    sandbox.Configure(config);
    WriteTextFile(file, Format("status-service = {0}\ncontent-server = {1}\nlobby-override = {2}\n",
                               config.statusService, config.contentServer, config.lobbyOverride));
}

void Run(const Arguments& arguments) {
    // Declared before the sandbox, which refers to it and still reads it while saving in its
    // destructor.
    const SystemClock clock;
    Sandbox sandbox(arguments.options, clock);
    sandbox.web.Steer([&](WebScript& script) { script.maintenance = arguments.maintenance; });
    sandbox.game.Get<Townsfolk>().MoveIn();
    sandbox.game.Get<RivalGuilds>().Found();
    if (!arguments.configFile.empty()) WriteClientConfig(sandbox, arguments.configFile);
    LogInfo("sandbox: ready on 127.0.0.1 (web {}, lobby {}, game {})", sandbox.web.Port(), sandbox.lobby.network.Port(),
            sandbox.game.sessions.network.Port());

    // The handler only sets the flag. The loop then ends, Run returns, and the sandbox's
    // destructor saves the characters.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isInterrupted = 1; });
    while (!isInterrupted) {
        sandbox.Update();
        std::this_thread::sleep_for(kUpdatePause);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::filesystem::path content = ContentLayout::BesideProgram().root;
    // The values follow the order of the fields in SandboxOptions. The three ports are plain
    // integers, so the compiler would not notice two of them swapped.
    Arguments arguments{{content, content.parent_path() / "sandbox.xml", kDefaultWebPort, LOBBYSVR_PORT, GAMESVR_PORT}};
    SandboxOptions& options = arguments.options;

    CLI::App app("Local servers for the Halcyra client. Port 0 takes a free one.");
    // Must come before the options are added, since they take these settings when they are made.
    // It lets the help text show the defaults set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.contentFolder, "The packed content");
    app.add_option("--save", options.saveFile, "The file in which characters are kept");
    app.add_option("--web-port", options.webPort, "Status service and content server");
    app.add_option("--lobby-port", options.lobbyPort, "Lobby");
    app.add_option("--game-port", options.gamePort, "Game server");
    app.add_option("--write-config", arguments.configFile, "Once listening, write a client configuration to this file");
    app.add_flag("--maintenance", arguments.maintenance, "Report that the servers are in maintenance");
    // Returns from main by itself on a wrong argument or a request for help, so no server starts
    // then.
    CLI11_PARSE(app, argc, argv);
    Run(arguments);
    return 0;
} catch (const std::exception& error) {
    LogError("sandbox: {}", error.what());
    return 1;
}
