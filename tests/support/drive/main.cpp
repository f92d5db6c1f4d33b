// Plays the client by commands from standard input. See docs/testing-screens.md.

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/text.h"
#include "engine/scene/engine.h"
#include "support/core/logged_errors.h"
#include "support/driver.h"
#include "support/screen_pictures.h"

int main(int argc, char** argv) try {
    using namespace halcyra;

    test::DriverOptions options;
    CLI::App arguments("Plays the client without a display, by one command a line from standard input.");
    arguments.add_option("--data-dir", options.dataDir, "Keep settings and downloads here, not in a private folder");
    arguments.add_option("--lobby", options.lobby, "HOST:PORT of a lobby to use in place of the sandbox's");
    arguments.add_flag("--real-time", options.realTime, "Follow the machine's clock, not a stepped one");
    arguments.add_flag("--blank", options.blank, "Skip the start-up, to look at single templates and screens");
    arguments.add_flag("--skip-patch", options.skipPatch, "Skip the logo and the download");
    arguments.add_flag("--class-tree", options.classTree, "Choose the character on the class-tree screen");
    std::filesystem::path screensFolder;
    arguments.add_option("--screens", screensFolder,
                         "Write a picture of every screen and map into this folder, and exit");
    CLI11_PARSE(arguments, argc, argv);

    if (!screensFolder.empty()) {
        // The warnings of screens that are still to be built would bury the report.
        SetLogLevel(LogLevel::Error);
        return test::WriteScreenPictures(screensFolder, std::cout) ? 0 : 1;
    }
    // A script file is read whole as the run begins. What is written to that file while the commands run, such as the
    // next run's script under the same name, would otherwise be read after the last command and run as more of them.
    std::istringstream script;
    std::istream* commands = &std::cin;
    struct stat input{};
    if (fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode)) {
        script.str(std::string(std::istreambuf_iterator<char>(std::cin), {}));
        commands = &script;
    }
    SetLogLevel(LogLevel::Warning);
    options.townsfolk = true;
    test::LoggedErrors errors;
    const auto checkLog = [&errors] {
        const std::vector<std::string> lines = errors.Take();
        if (!lines.empty()) throw Error("an error was logged: " + Join(lines, "\n"));
    };
    std::string step = "start-up";
    try {
        {
            test::Driver driver(options);
            int number = 0;
            for (std::string line; checkLog(), std::getline(*commands, line);) {
                // The line's number tells one command from another of the same words.
                step = fmt::format("line {}, {}", ++number, line);
                driver.Run(line, std::cout);
                // A quit button ends the game as it would on a device; the commands after it have no client to play.
                if (Engine::Current().Quitting()) {
                    std::cout << "the game quit\n";
                    break;
                }
                std::cout.flush();
            }
            step = "shut-down";
        }
        checkLog();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << step << ": " << failure.what() << '\n';
        return 1;
    }
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
