// The game.

#include <random>

#include <CLI/CLI.hpp>

#include "app/client.h"
#include "base/huge_pages.h"
#include "base/log.h"
#include "engine/assets/content_layout.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) try {
    using namespace halcyra;
    BackTheHeapWithHugePages(argv);

    CLI::App arguments("The Halcyra client. To play on local servers, start ./run instead.");
    std::string configFile;
    std::string dataFolder;
    std::string lobby;
    bool isClassTree = false;
    arguments
        .add_option("--config", configFile, "The file with the addresses of the services; see config/halcyra.conf")
        ->check(CLI::ExistingFile);
    arguments.add_option("--data-dir", dataFolder,
                         "The folder for settings, downloads and the log, in place of the XDG folders");
    arguments.add_option("--lobby", lobby, "HOST:PORT of the lobby to use");
    arguments.add_flag("--class-tree", isClassTree, "Choose the character on the class-tree screen");
    arguments.set_version_flag("--version", HALCYRA_VERSION);
    CLI11_PARSE(arguments, argc, argv);

    try {
        ClientOptions options;
        options.folders = dataFolder.empty() ? UserFolders::FromXdgEnvironment() : UserFolders::Inside(dataFolder);
        // First, so that a failure to start leaves its reason in the log.
        std::error_code shownByTheLog;
        std::filesystem::create_directories(options.folders.data, shownByTheLog);
        AlsoLogToFile(options.folders.data / "halcyra.log");
        if (!configFile.empty()) options.config = ClientConfig::Load(configFile);
        if (!lobby.empty()) options.config.lobbyOverride = lobby;
        if (isClassTree) options.config.classTreeScreen = true;
        options.contentFolder = ContentLayout::BesideProgram().root;
        options.randomSeed = std::random_device()();
        const SystemClock clock;
        Client client(options, clock);
        client.Run();
        return 0;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        // A player who started the game from a menu sees no standard error.
        Window::ShowFailure("Halcyra", fmt::format("게임을 시작하지 못했습니다.\n\n{}", failure.what()));
        return 1;
    }
} catch (const std::exception& failure) {
    // Only the reading of the command line is left to fail here, before the log exists.
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
