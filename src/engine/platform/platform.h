// What the client knows of the machine it runs on: its configuration, its folders and the platform's services.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/client_config.h"
#include "engine/platform/services.h"
#include "engine/platform/sign_in.h"
#include "engine/scene/global.h"

namespace halcyra {

// Where the client keeps what it writes.
struct UserFolders {
    std::filesystem::path data;
    std::filesystem::path cache;

    static UserFolders FromXdgEnvironment();
    static UserFolders Inside(const std::filesystem::path& folder) { return {folder, folder / "cache"}; }
};

// A test replaces any service with its own.
class Platform {
public:
    static constexpr Global<Platform> instance{};

    ClientConfig config;
    UserFolders folders;
    // What the content packer made: the built-in resources and the loose tables.
    std::filesystem::path contentFolder;
    // Four numbers with dots between them.
    std::string applicationVersion;
    // Linux takes the desktop input path, with a keyboard whose Enter key is the player's own; a phone's is not.
    bool isDesktop = true;

    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    std::unique_ptr<PushMessaging> push = std::make_unique<PushMessaging>();
    std::unique_ptr<Purchases> purchases = std::make_unique<Purchases>();
    std::unique_ptr<Forum> forum = std::make_unique<Forum>();
    std::unique_ptr<Device> device = std::make_unique<Device>();
    std::unique_ptr<Browser> browser = std::make_unique<Browser>();
    std::unique_ptr<GoogleProvider> google = std::make_unique<GoogleProvider>();
    std::unique_ptr<FacebookProvider> facebook = std::make_unique<FacebookProvider>();
    std::unique_ptr<AccountService> accounts = std::make_unique<AccountService>();
};

}  // namespace halcyra
