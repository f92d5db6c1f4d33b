// The client's configuration file: the addresses of the services that it talks to. See config/halcyra.conf.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace halcyra {

template <class T>
class Type;

struct ClientConfig {
    // "host:port"
    std::string statusService = "127.0.0.1:8080";
    std::string contentServer = "http://127.0.0.1:8080";
    // Ends in "/". Empty stands for the content server's test folder.
    std::string defaultContentBase;
    std::string defaultLobbyAddress = "127.0.0.1";
    // "host:port"; takes the place of the lobby that the game-data table names.
    std::string lobbyOverride;
    std::string publicAddressLookup;
    std::string officeAddress;
    std::string storePage;
    std::string customerService;
    std::string policyServer;
    std::string googleWebClientId;
    std::string accountId;
    std::string accountCredential;
    // 0 sets no limit.
    int cacheLimitKilobytes = 0;
    // Opens the class-tree screen in place of the character scene.
    bool classTreeScreen = false;

    static void Describe(Type<ClientConfig>& type);
    bool operator==(const ClientConfig&) const = default;

    // Lines of "key = value"; a line that starts with '#' is a comment. Throws with file and line.
    static ClientConfig Parse(std::string_view text, std::string_view file);
    static ClientConfig Load(const std::filesystem::path& file);
};

}  // namespace halcyra
