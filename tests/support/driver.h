// Runs the real client against a private sandbox and without a display, for scenario tests and for the halcyra-drive
// program.
#pragma once

#include <optional>
#include <ostream>

#include "app/client.h"
#include "sandbox/sandbox.h"
#include "support/core/paths.h"
#include "support/core/player.h"
#include "ui/shell/ui_type.h"

namespace halcyra::test {

struct DriverOptions {
    // Empty takes a private folder.
    std::filesystem::path dataDir;
    // "host:port"
    std::string lobby;
    bool realTime = false;
    // Skips the start-up: there is no sandbox and no scene, only all packed content, the tables and the window manager.
    bool blank = false;
    // Skips the logo and the download: the run begins with the sign-in.
    bool skipPatch = false;
    bool classTree = false;
    // Moves the sandbox's strollers into the town, so that there is somebody to whisper to, invite and trade with,
    // and founds the guilds of the rankings' rivals, so that there are guilds to rank beside and to join.
    bool townsfolk = false;
    // The content that the sandbox serves and the client starts from; empty takes the packed content.
    std::filesystem::path content;
};

class Driver : public Player {
public:
    explicit Driver(const DriverOptions& options = {});

    void Step(int frames = 1) override;

    // Puts a template, given by its path or as a file, on a canvas of its own in place of the last one.
    Ref<Node> Show(std::string_view path);

    // Opens a screen through the window manager.
    Ref<Node> Open(UI_TYPE screen);

    // Runs one line of the command language in docs/testing-screens.md.
    void Run(std::string_view line, std::ostream& output);

    // Absent from a blank run.
    sandbox::Sandbox& Servers() { return sandbox_.value(); }

    SteppedClock steppedClock;
    // Main-thread processor time of the client's frames: the last one, and all so far. The sandbox's share is left out.
    double lastFrameSeconds = 0;
    double frameSeconds = 0;

private:
    const Clock& GetClock() const;

    DriverOptions options_;
    TempDir privateDir_;
    SystemClock systemClock_;
    std::optional<sandbox::Sandbox> sandbox_;
    std::optional<Client> client_;
    Ref<Node> stage_;
};

}  // namespace halcyra::test
