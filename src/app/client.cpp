/*
 * Brings the game up and drives its frames. The constructor creates the services, fills in
 * Platform, opens settings and content, and only then loads the first scene, which may use them.
 * Run adds what a player at the screen needs, namely window, browser and sound, and turns drawing
 * on; RunFrame alone works without drawing.
 */
#include "app/client.h"

#include "data/records/account_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_layout.h"
#include "engine/audio/audio.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"

namespace halcyra {
namespace {

void SetUpCache(const ClientOptions& options) {
    constexpr uint64_t kKilobyte = 1024;
    BundleCache& cache = Assets::instance->Cache();
    cache.SetFolder(options.folders.cache / "bundles");
    // A limit of 0 leaves the cache's own in place. The product is taken in 64 bits: 5,000,000
    // kilobytes are 5,120,000,000 bytes, too many for 32.
    if (options.config.cacheLimitKilobytes > 0) cache.SetLimit(options.config.cacheLimitKilobytes * kKilobyte);
}

}  // namespace

Client::Client(const ClientOptions& options, const Clock& clock) : engine_(clock, options.randomSeed) {
    // Made first, so that the drawing context outlives whatever is drawn with it.
    Window::instance.Get();
    UserInput::instance.Get();
    Graphics::instance.Get();
    Interface::instance.Get();

    Platform& platform = *Platform::instance;
    platform.config = options.config;
    platform.folders = options.folders;
    platform.contentFolder = options.contentFolder;
    // Joined at compile time, so HALCYRA_VERSION has to be a string literal: "2.1" would give
    // "2.1.0".
    platform.applicationVersion = HALCYRA_VERSION ".0";
    // The settings file is opened inside this folder next. A folder that already exists is no
    // error.
    std::filesystem::create_directories(options.folders.data);
    Settings::instance->Open(options.folders.data / "settings.db");
    Assets::instance->OpenBuiltIn(ContentLayout{options.contentFolder}.BuiltIn());
    SetUpCache(options);
    AccountManager::instance->userID = options.config.accountId;
    AccountManager::instance->userPassWord = options.config.accountCredential;

    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

void Client::RunFrame() {
    // Input is gathered first, so the frame works with the newest state.
    Window::instance->PollEvents();
    engine_.RunFrame();
    if (engine_.Drawing()) Window::instance->Present();
}

void Client::Run() {
    Window::instance->Open("Halcyra", Window::Mode::OnScreen);
    Platform::instance->browser = std::make_unique<DesktopBrowser>();
    Audio::instance->OpenDevice();
    engine_.SetDrawing(true);
    while (!engine_.Quitting() && !Window::instance->WasClosed()) {
        RunFrame();
        Window::instance->WaitForNextFrame();
    }
}

}  // namespace halcyra
