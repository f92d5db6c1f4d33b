#include "sandbox/sandbox.h"

#include "base/log.h"
#include "engine/assets/content_layout.h"
#include "sandbox/feature.h"

namespace halcyra::sandbox {
namespace {

// For what the world's ticks change; what a request changes is saved by the update that answers it.
constexpr double kSaveSeconds = 30;

}  // namespace

Sandbox::Sandbox(const SandboxOptions& options, const Clock& clock)
    : tables_(TableSet::FromFolder(options.contentFolder)),
      roster(options.saveFile),
      web(options.webPort, ContentLayout{options.contentFolder}.Bundles()),
      game(options.gamePort, tables_, roster, web, clock),
      lobby(options.lobbyPort, roster, game.sessions.network.Port()),
      nextSaveAt_(kSaveSeconds) {}

Sandbox::~Sandbox() {
    // Its routes call into the game server's features. The port is let go at once: holding it could fail, for another
    // socket of the machine may take it the moment it is free, and a destructor must not throw.
    web.Close();
    Save();
}

bool Sandbox::Update() {
    const bool lobbyWasBusy = lobby.Update();
    const bool gameWasBusy = game.Update();
    // A client that is killed right after an answer comes back to what it was shown.
    if (game.TakeChanges() || lobbyWasBusy || game.Seconds() >= nextSaveAt_) Save();
    return lobbyWasBusy || gameWasBusy;
}

void Sandbox::Save() {
    nextSaveAt_ = game.Seconds() + kSaveSeconds;
    try {
        game.Notify(&Feature::OnSave);
        roster.Save();
    } catch (const std::exception& error) {
        LogError("sandbox: {}", error.what());
    }
}

void Sandbox::Configure(ClientConfig& config) const {
    config.statusService = Format("127.0.0.1:{0}", web.Port());
    config.contentServer = "http://" + config.statusService;
    config.publicAddressLookup = config.contentServer + "/ip";
    config.lobbyOverride = Format("127.0.0.1:{0}", lobby.network.Port());
}

void Sandbox::GoDown() {
    lobby.network.Stop();
    game.sessions.network.Stop();
}

void Sandbox::ComeBack() {
    lobby.network.Start();
    game.sessions.network.Start();
}

void Sandbox::DropLinks() {
    lobby.network.CloseAll();
    game.sessions.network.CloseAll();
}

}  // namespace halcyra::sandbox
