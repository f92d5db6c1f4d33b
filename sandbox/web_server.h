// The status service and the content server, on one loopback port. Requests are served on threads of their own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/tcp.h"

namespace halcyra::sandbox {

// What the web services say, and how they misbehave.
struct WebScript {
    bool maintenance = false;
    std::string maintenanceNotice = "더 나은 서비스를 위해 서버를 점검하고 있습니다.";
    std::string maintenanceStart = "2025-06-11 10:00:00";
    std::string maintenanceEnd = "2025-06-11 14:00:00";
    std::string appVersion = "1.0.0.0";
    std::string contentVersion = "1";
    // In place of the status record.
    std::optional<std::string> statusBody;
    int statusCode = 200;
    // What "/ip" answers.
    std::string publicAddress = "127.0.0.1";

    // By file name, the manifest's included: how many more downloads fail, and how many more arrive damaged.
    std::map<std::string, int> failures;
    std::map<std::string, int> corruptions;
    bool refuseSizeRequests = false;
    // How long each bundle takes to arrive, as on a slow line.
    double bundleSeconds = 0;

    // Every request so far: "GET /shop/servercheck".
    std::vector<std::string> requests;
};

class WebServer {
public:
    using Query = std::map<std::string, std::string>;
    // Gives the JSON answer. It runs on a web thread: reach the game through GameServer::Post.
    using Route = std::function<std::string(const Query&)>;

    // Port 0 takes a free one, which then stays this server's.
    WebServer(int port, std::filesystem::path bundleFolder);
    ~WebServer();

    int Port() const { return port_; }
    void Start();
    // Stop keeps the port for a later Start; Close lets it go, and never throws, so that an owner can end its requests
    // before what they call into is gone.
    void Stop();
    void Close();

    void Steer(const std::function<void(WebScript&)>& change);
    WebScript Script() const;
    void AddRoute(const std::string& path, Route route);

private:
    struct Running;
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/json";
        // Waited out before the answer goes, outside the script's lock.
        double delaySeconds = 0;
    };

    Answer Serve(const std::string& method, const std::string& path, const Query& query);
    Answer ServeBundle(const std::string& name, bool isSizeRequest);

    int port_;
    std::filesystem::path bundleFolder_;
    std::unique_ptr<Running> running_;
    std::unique_ptr<TcpPortHold> hold_;

    mutable std::mutex mutex_;
    WebScript script_;
    std::map<std::string, Route> routes_;
};

}  // namespace halcyra::sandbox
