// The servers that the client needs, on loopback: status service, content server, lobby and game server.
#pragma once

#include <filesystem>

#include "engine/platform/client_config.h"
#include "sandbox/game_server.h"
#include "sandbox/lobby.h"
#include "sandbox/web_server.h"

namespace halcyra::sandbox {

struct SandboxOptions {
    // What the content packer has filled.
    std::filesystem::path contentFolder;
    // Where characters are kept. Empty keeps none.
    std::filesystem::path saveFile;
    // 0 takes a free port.
    int webPort = 0;
    int lobbyPort = 0;
    int gamePort = 0;
};

class Sandbox {
    // First, since the servers are built on it.
    TableSet tables_;

public:
    // Listens at once. The clock must outlive it.
    Sandbox(const SandboxOptions& options, const Clock& clock);
    ~Sandbox();

    // Answers what has arrived and lets the world catch up with the clock. True when anything had arrived.
    bool Update();

    // Points a client at these servers.
    void Configure(ClientConfig& config) const;

    // Drops every connection to the lobby and the game server and refuses new ones; then opens the same ports again.
    void GoDown();
    void ComeBack();
    // Cuts every link to the lobby and the game server at once, as a lost signal does; a client may connect again.
    void DropLinks();

    Roster roster;
    WebServer web;
    GameServer game;
    Lobby lobby;

private:
    // Brings the world into the characters and writes them.
    void Save();

    double nextSaveAt_ = 0;
};

}  // namespace halcyra::sandbox
