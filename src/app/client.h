// One run of the game: it sets up the engine and the platform's services, loads the first scene and runs the frames.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"

namespace halcyra {

struct ClientOptions {
    ClientConfig config;
    UserFolders folders;
    // What the content packer has filled.
    std::filesystem::path contentFolder;
    uint64_t randomSeed = 0;
    // Empty starts with no scene.
    std::string firstScene = "Logo";
};

class Client {
public:
    // The clock must outlive the client. Nothing is drawn until a window is opened.
    Client(const ClientOptions& options, const Clock& clock);

    void RunFrame();
    // Opens the window and runs frames until the player quits.
    void Run();

private:
    Engine engine_;
};

}  // namespace halcyra
