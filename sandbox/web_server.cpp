#include "sandbox/web_server.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/assets/manifest.h"

namespace halcyra::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kReleaseFolder = "/ORVANE/Release/Android_All/Ver.";
constexpr std::string_view kTestFolder = "/Android_Test/";
constexpr int kThreads = 4;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

std::string StatusRecord(const WebScript& script) {
    const nlohmann::json inspection = {
        {"Idx", 1},
        {"description", script.maintenanceNotice},
        {"status", script.maintenance ? 1 : 0},
        {"st_date", script.maintenanceStart},
        {"ed_date", script.maintenanceEnd},
        {"app_and_version", script.appVersion},
        {"app_ios_version", script.appVersion},
        {"file_and_version", script.contentVersion},
        {"file_ios_version", script.contentVersion},
    };
    const nlohmann::json server = {{"Idx", 1}, {"ServerIdx", 1}, {"Name", "은빛여울"}, {"Status", 0}};
    return nlohmann::json{{"inspectInfo", inspection}, {"serverInfo", nlohmann::json::array({server})}}.dump();
}

bool TakeOne(std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    if (found == counts.end() || found->second <= 0) return false;
    --found->second;
    return true;
}

// The library's default would let a second sandbox share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct WebServer::Running {
    httplib::Server server;
    std::thread thread;
};

WebServer::WebServer(int port, std::filesystem::path bundleFolder)
    : port_(port), bundleFolder_(std::move(bundleFolder)) {
    Start();
}

WebServer::~WebServer() {
    Close();
}

void WebServer::Start() {
    if (running_) return;
    hold_.reset();
    auto running = std::make_unique<Running>();
    httplib::Server& server = running->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_socket_options(ReuseAddressOnly);
    server.set_tcp_nodelay(true);
    // An idle connection would hold up Stop.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Serve(request.method, request.path, {request.params.begin(), request.params.end()});
        if (answer.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
        response.status = answer.status;
        response.set_content(answer.body, answer.type.c_str());
    });

    const int wanted = port_;
    if (wanted == 0) port_ = server.bind_to_any_port(kLoopback);
    if (wanted == 0 ? port_ < 0 : !server.bind_to_port(kLoopback, wanted)) {
        throw Error(Format("cannot listen on port {0}", wanted));
    }
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    running_ = std::move(running);
}

void WebServer::Stop() {
    if (!running_) return;
    Close();
    // Another socket of this machine could take the port meanwhile, and Start could not have it back.
    hold_ = std::make_unique<TcpPortHold>(port_);
}

void WebServer::Close() {
    hold_.reset();
    if (!running_) return;
    running_->server.stop();
    running_->thread.join();
    running_.reset();
}

void WebServer::Steer(const std::function<void(WebScript&)>& change) {
    const std::lock_guard lock(mutex_);
    change(script_);
}

WebScript WebServer::Script() const {
    const std::lock_guard lock(mutex_);
    return script_;
}

void WebServer::AddRoute(const std::string& path, Route route) {
    const std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

WebServer::Answer WebServer::Serve(const std::string& method, const std::string& path, const Query& query) {
    const std::lock_guard lock(mutex_);
    script_.requests.push_back(method + " " + path);
    if (path == "/shop/servercheck") return {script_.statusCode, script_.statusBody.value_or(StatusRecord(script_))};
    if (path == "/ip") return {.body = script_.publicAddress + "\n", .type = "text/plain"};
    if (path.starts_with(kReleaseFolder) || path.starts_with(kTestFolder)) {
        return ServeBundle(path.substr(path.rfind('/') + 1), method == "HEAD");
    }
    if (const auto route = routes_.find(path); route != routes_.end()) return {.body = route->second(query)};
    return {.status = kNotFound};
}

// Every content version's folder holds the one set of bundles.
WebServer::Answer WebServer::ServeBundle(const std::string& name, bool isSizeRequest) {
    if (!IsPlainName(name) || !std::filesystem::is_regular_file(bundleFolder_ / name)) return {.status = kNotFound};
    if (isSizeRequest ? script_.refuseSizeRequests : TakeOne(script_.failures, name)) return {.status = kUnavailable};

    std::string bytes = ReadTextFile(bundleFolder_ / name);
    if (!isSizeRequest && TakeOne(script_.corruptions, name)) bytes.resize(bytes.size() / 2);
    return {.body = std::move(bytes),
            .type = "application/octet-stream",
            .delaySeconds = isSizeRequest ? 0 : script_.bundleSeconds};
}

}  // namespace halcyra::sandbox
