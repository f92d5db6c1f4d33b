#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/error.h"
#include "base/files.h"

namespace halcyra {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr int kFirstErrorStatus = 400;
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 30;
// Bodies beyond this still arrive, but they get no more time than one of this length.
constexpr std::int64_t kMaxDeadlineBytes = std::int64_t{64} << 20;
constexpr const char* kWebProtocols = "http,https";

enum class Method { Get, Head, ReadFile };

struct Answer {
    bool isNetworkError = false;
    int status = 0;
    std::string errorText;
    std::string body;
    std::optional<std::int64_t> contentLength;
};

// The library's set-up and the count of running transfers, both of which belong to the process.
class Transfers {
public:
    static Transfers& Get() {
        static Transfers transfers;
        return transfers;
    }

    void Count(int change) {
        const std::scoped_lock lock(mutex_);
        running_ += change;
        changed_.notify_all();
    }

    bool WaitForNone(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return running_ == 0; });
    }

private:
    Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
};

// Opens when a transfer has ended, for one that was started to follow it.
struct EndGate {
    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
        opened.notify_all();
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
};

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(Method method, std::string address, const HttpLimits& limits = {}, HttpArrival onArrival = {},
             std::shared_ptr<EndGate> after = {})
        : method_(method),
          address_(std::move(address)),
          limits_(limits),
          onArrival_(std::move(onArrival)),
          after_(std::move(after)) {
        Transfers::Get().Count(+1);
        multi_ = curl_multi_init();
        worker_ = std::thread([this] {
            if (WaitForTurn()) {
                method_ == Method::ReadFile ? ReadLocalFile() : Download();
            } else {
                answer_.isNetworkError = true;
                answer_.errorText = "The request was cancelled before it began";
            }
            isDone = true;
            end_->Open();
            Transfers::Get().Count(-1);
        });
    }

    ~Transfer() {
        if (after_) {
            const std::scoped_lock lock(after_->mutex);
            isCancelled_ = true;
            after_->opened.notify_all();
        }
        isCancelled_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
    }

    const std::shared_ptr<EndGate>& End() const { return end_; }

    const Answer& Result() const {
        static const Answer kPending;
        return isDone ? answer_ : kPending;
    }

    std::atomic<bool> isDone = false;
    std::atomic<std::uint64_t> bytesReceived = 0;
    std::atomic<std::int64_t> bytesExpected = 0;

private:
    // False when the request was cancelled while it waited for the one that it follows.
    bool WaitForTurn() {
        if (after_) {
            std::unique_lock lock(after_->mutex);
            after_->opened.wait(lock, [this] { return after_->isOpen || isCancelled_; });
        }
        // Its time limits count from its own start.
        started_ = std::chrono::steady_clock::now();
        return !isCancelled_;
    }

    void ReadLocalFile() {
        try {
            answer_.body = ReadTextFile(address_);
            bytesReceived = answer_.body.size();
        } catch (const Error& failure) {
            answer_.isNetworkError = true;
            answer_.errorText = failure.what();
        }
    }

    void Download() {
        easy_ = curl_easy_init();
        Configure();
        curl_multi_add_handle(multi_, easy_);
        RecordOutcome(RunToEnd());
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        if (onArrival_ && !answer_.isNetworkError && answer_.status < kFirstErrorStatus) onArrival_(answer_.body);
    }

    void Configure() {
        curl_easy_setopt(easy_, CURLOPT_URL, address_.c_str());
        curl_easy_setopt(easy_, CURLOPT_NOBODY, method_ == Method::Head ? 1L : 0L);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, address_.starts_with("https:") ? "https" : kWebProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(limits_.stallSeconds)));
        curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // A proxy from the environment could not reach this machine's loopback.
        if (address_.starts_with("http://127.0.0.1")) {
            curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1");
        }
    }

    CURLcode RunToEnd() {
        int running = 0;
        while (!isCancelled_ && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        int unread = 0;
        const CURLMsg* message = curl_multi_info_read(multi_, &unread);
        return message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    void RecordOutcome(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        answer_.status = static_cast<int>(status);
        if (const std::int64_t length = AnnouncedLength(); length >= 0) {
            answer_.contentLength = length;
        }
        if (isOverdue_) {
            answer_.isNetworkError = true;
            answer_.errorText = fmt::format("The transfer took longer than {:.0f} seconds", Deadline());
        } else if (code != CURLE_OK) {
            answer_.isNetworkError = true;
            answer_.errorText = curl_easy_strerror(code);
        } else if (status >= kFirstErrorStatus) {
            answer_.errorText = fmt::format("HTTP {}", status);
        }
    }

    std::int64_t AnnouncedLength() const {
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    // The overall deadline, which grows with the length that the server announced. Only so much of it counts, so that
    // an announced length of a terabyte cannot put the deadline off for ever.
    double Deadline() const {
        const auto counted = std::clamp<std::int64_t>(bytesExpected, 0, kMaxDeadlineBytes);
        return limits_.overallSeconds + static_cast<double>(counted) / limits_.bytesPerSecond;
    }

    static int OnProgress(void* context, curl_off_t /*downloadTotal*/, curl_off_t /*downloadNow*/,
                          curl_off_t /*uploadTotal*/, curl_off_t /*uploadNow*/) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - transfer.started_).count();
        transfer.isOverdue_ = elapsed > transfer.Deadline();
        return transfer.isOverdue_ ? 1 : 0;
    }

    static std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        std::string& body = transfer.answer_.body;
        if (body.size() + size > kMaxBodyBytes) {
            return 0;
        }
        transfer.bytesExpected = transfer.AnnouncedLength();
        // Room for the whole body at once: growing a large one step by step copies it over and over.
        if (body.empty() && transfer.bytesExpected > 0) {
            body.reserve(std::min<std::uint64_t>(transfer.bytesExpected, kMaxBodyBytes));
        }
        body.append(data, size);
        transfer.bytesReceived = body.size();
        return size;
    }

    Method method_;
    std::string address_;
    HttpLimits limits_;
    HttpArrival onArrival_;
    std::shared_ptr<EndGate> after_;
    std::shared_ptr<EndGate> end_ = std::make_shared<EndGate>();
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool isOverdue_ = false;
    Answer answer_;
    std::atomic<bool> isCancelled_ = false;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    std::thread worker_;
};

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string url, const HttpLimits& limits) {
    return Fetch(std::move(url), limits, {});
}

HttpRequest HttpRequest::Fetch(std::string url, const HttpLimits& limits, HttpArrival onArrival) {
    return HttpRequest(std::make_unique<Transfer>(Method::Get, std::move(url), limits, std::move(onArrival)));
}

HttpRequest HttpRequest::Then(std::string url, const HttpLimits& limits, HttpArrival onArrival) const {
    return HttpRequest(
        std::make_unique<Transfer>(Method::Get, std::move(url), limits, std::move(onArrival), transfer_->End()));
}

HttpRequest HttpRequest::Head(std::string url, const HttpLimits& limits) {
    return HttpRequest(std::make_unique<Transfer>(Method::Head, std::move(url), limits));
}

HttpRequest HttpRequest::GetUrlOrFile(std::string urlOrPath) {
    constexpr std::string_view kFileScheme = "file://";
    if (urlOrPath.starts_with(kFileScheme)) {
        urlOrPath.erase(0, kFileScheme.size());
    } else if (urlOrPath.find("://") != std::string::npos) {
        return Get(std::move(urlOrPath));
    }
    return HttpRequest(std::make_unique<Transfer>(Method::ReadFile, std::move(urlOrPath)));
}

bool HttpRequest::IsDone() const {
    return transfer_->isDone;
}

std::uint64_t HttpRequest::BytesReceived() const {
    return transfer_->bytesReceived;
}

float HttpRequest::Progress() const {
    if (IsDone()) {
        return 1;
    }
    const std::int64_t expected = transfer_->bytesExpected;
    return expected > 0 ? std::min(static_cast<float>(BytesReceived()) / static_cast<float>(expected), 1.0f) : 0;
}

bool HttpRequest::IsNetworkError() const {
    return transfer_->Result().isNetworkError;
}

bool HttpRequest::IsHttpError() const {
    return StatusCode() >= kFirstErrorStatus;
}

const std::string& HttpRequest::ErrorText() const {
    return transfer_->Result().errorText;
}

int HttpRequest::StatusCode() const {
    return transfer_->Result().status;
}

const std::string& HttpRequest::Body() const {
    return transfer_->Result().body;
}

std::optional<std::int64_t> HttpRequest::ContentLength() const {
    return transfer_->Result().contentLength;
}

bool WaitForHttpTraffic(std::chrono::milliseconds limit) {
    return Transfers::Get().WaitForNone(limit);
}

}  // namespace halcyra
