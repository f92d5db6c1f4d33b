// One HTTP request that runs in the background while the frame loop polls it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halcyra {

// How long a request may go on. It ends as a network error when less than a byte a second has come for
// `stallSeconds`, or when it has run for `overallSeconds` plus a second for every `bytesPerSecond` bytes that the
// server announced, so that a large body on a slow line still arrives and a trickling one does not go on for ever.
struct HttpLimits {
    double stallSeconds = 30;
    double overallSeconds = 60;
    double bytesPerSecond = 64 * 1024;
};

// Work on a body that has arrived whole with no error, run on the request's own thread before the request reads as
// done, so that a large body is checked and stored without holding up the frame loop. It must not throw.
using HttpArrival = std::function<void(const std::string& body)>;

class HttpRequest {
public:
    // These start at once, for http and https only; any other address ends as a network error.
    static HttpRequest Get(std::string url, const HttpLimits& limits = {});
    // As Get, with work on the body once it has arrived.
    static HttpRequest Fetch(std::string url, const HttpLimits& limits, HttpArrival onArrival);
    static HttpRequest Head(std::string url, const HttpLimits& limits = {});
    // As Get, but a plain path or a file:// address reads that file. Not for addresses that came from outside.
    static HttpRequest GetUrlOrFile(std::string urlOrPath);

    // A Get that begins on its own once this request is done, however it ends, so that a series of requests follows on
    // without waiting for the frame loop to notice each end.
    HttpRequest Then(std::string url, const HttpLimits& limits = {}, HttpArrival onArrival = {}) const;

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    // Cancels a request that is still running.
    ~HttpRequest();

    bool IsDone() const;
    std::uint64_t BytesReceived() const;
    // 0 to 1; stays 0 until the end when the server gives no length.
    float Progress() const;

    // The rest reads as empty until the request is done.
    bool IsNetworkError() const;
    // The server answered with a status of 400 or above.
    bool IsHttpError() const;
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    const std::string& ErrorText() const;
    int StatusCode() const;
    const std::string& Body() const;
    std::optional<std::int64_t> ContentLength() const;

private:
    class Transfer;
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

// Waits until every request of this process is done. False when the time ran out.
bool WaitForHttpTraffic(std::chrono::milliseconds limit);

}  // namespace halcyra
