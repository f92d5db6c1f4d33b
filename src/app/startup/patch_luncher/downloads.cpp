#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

#include "app/resources/asset_bundle_manager.h"
#include "app/startup/patch_luncher.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace halcyra {
namespace {

constexpr float kRetrySeconds = 2;
// Failures of one bundle in a row before the player is asked, so that a bundle that never arrives whole is not
// fetched for ever.
constexpr int kMostFailures = 4;
constexpr std::string_view kCacheNotWritable = "데이터를 저장할 수 없습니다.\n{0} 폴더에 쓸 수 없습니다.";
constexpr float kSpeedIntervalSeconds = 1;
// Far beyond any bundle, and small enough that announced sizes cannot overflow their sum.
constexpr int64_t kLargestSize = int64_t{1} << 40;
// How far ahead a download slot asks: a frame's worth of transfer on a fast line, and a few bundles of unknown size.
constexpr int64_t kFollowingBytes = int64_t{4} << 20;
constexpr std::ptrdiff_t kMostFollowers = 8;

void Report(std::string_view event, std::string message) {
    Platform::instance->analytics->Send(event, {{"Message", std::move(message)}});
}

// [d.]hh:mm:ss[.fffffff]
std::string SpanText(TimeSpan span) {
    const std::string days = span.Days() > 0 ? Format("{0}.", span.Days()) : "";
    const std::string fraction = span.Milliseconds() > 0 ? Format(".{0:D3}0000", span.Milliseconds()) : "";
    return Format("{0}{1:D2}:{2:D2}:{3:D2}{4}", days, span.Hours(), span.Minutes(), span.Seconds(), fraction);
}

float MegabytesPerSecond(uint64_t bytes, double seconds) {
    constexpr float kKilobyte = 1024;
    const float kilobytes = static_cast<float>(static_cast<double>(bytes) / seconds) / kKilobyte;
    return static_cast<float>(Truncate(kilobytes * 100)) / 100 / kKilobyte;
}

}  // namespace

struct PatchLuncher::Arrival {
    bool isDamaged = false;  // it does not match its hash
    std::optional<FileError> failure;
};

// Checks and stores a bundle as soon as it has arrived, off the frame loop: a large bundle's hash and write would
// otherwise hold up every slot's progress for a frame. The cache is copied (a folder and a limit), so that the
// request's thread needs nothing that the end of the run may destroy.
HttpArrival PatchLuncher::StoreOnArrival(const BundleCache& cache, std::string name, ContentHash hash,
                                         std::shared_ptr<Arrival> arrival) {
    return
        [cache = cache, name = std::move(name), hash, arrival = std::move(arrival)](const std::string& body) mutable {
            try {
                cache.Store(name, hash, body);
            } catch (const FileError& failure) {
                arrival->failure = failure;
            } catch (const Error&) {
                arrival->isDamaged = true;  // the cache checks the hash before it writes
            }
        };
}

std::string PatchLuncher::UriToLocal(std::string_view uri) {
    const std::string folder = Platform::instance->folders.data.string();
    return "file://" + folder + "/" + ReplaceAll(uri, AssetBundleManager::assetURI(), "");
}

Routine PatchLuncher::CheckFiles() {
    patchStep->SetText("파일 체크 중");
    downLoadList.clear();
    totalSize_ = 0;
    const HttpRequest request = HttpRequest::Get(url + std::string(Manifest::kBundleName));
    co_await Until([&] { return request.IsDone(); });
    if (request.Failed()) co_return StopWithManifestError(request.ErrorText());

    Manifest manifest;
    try {
        manifest = Manifest::FromBundle(request.Body(), std::string(Manifest::kBundleName));
    } catch (const Error& failure) {
        co_return StopWithManifestError(failure.what());
    }
    BundleCache& cache = Assets::instance->Cache();
    for (const Manifest::Entry& bundle : manifest.bundles) {
        Register(bundle);
        cache.RemoveOtherVersions(bundle.name, bundle.hash);
        if (!cache.Holds(bundle.name, bundle.hash)) co_await QueueDownload(bundle);
    }
}

void PatchLuncher::Register(const Manifest::Entry& bundle) const {
    const auto info = MakeShared<AssetBundleManager::AssetInfo>();
    info->uri = url + bundle.name;
    info->localPath = UriToLocal(info->uri);
    info->file = Assets::instance->Cache().PathOf(bundle.name, bundle.hash);
    info->bundleName = bundle.name;
    info->hash = bundle.hash;
    AssetBundleManager::bundles->Set(bundle.name, info);
}

Routine PatchLuncher::QueueDownload(Manifest::Entry bundle) {
    const size_t index = downLoadList.size();
    downLoadList.push_back({bundle.name, url + bundle.name, bundle.hash});
    const HttpRequest size = HttpRequest::Head(url + bundle.name);
    co_await Until([&] { return size.IsDone(); });
    if (size.Failed()) co_return;
    downLoadList[index].announcedBytes = std::clamp<int64_t>(size.ContentLength().value_or(0), 0, kLargestSize);
    totalSize_ += downLoadList[index].announcedBytes;
}

Routine PatchLuncher::AskForConsent() {
    if (totalSize_ == 0) co_return;
    const BundleCache& cache = Assets::instance->Cache();
    const std::optional<uint64_t> freeSpace = cache.FreeSpace();
    if (!freeSpace) co_return StopWithCriticalError(Format(kCacheNotWritable, cache.Folder().string()));
    if (*freeSpace < static_cast<uint64_t>(totalSize_)) co_return StopForLackOfSpace(totalSize_);
    msgLabel->SetText(Format("{0}MB", totalSize_ / kMegabyte));
    msgBox->SetActive(true);
    co_await Until([this] { return continueDownLoad_; });
}

Routine PatchLuncher::DownloadAll() {
    if (!downloadStart_) {
        downloadStart_ = Time::LocalNow();
        isFirstDownload_ = Assets::instance->Cache().OccupiedSpace() == 0;
        if (isFirstDownload_) Report("FirstDownload", "Google");
    }
    for (dowloadInfo& entry : downLoadList) entry.failures = 0;
    patchStep->SetText("다운로드중");
    ShowSlotBars();

    while (!std::ranges::all_of(downLoadList, &dowloadInfo::isComplete)) {
        StartWaitingDownloads();
        co_await NextFrame();
        if (isStopped_) co_return;
        ShowOverallProgress();
    }
    if (isFirstDownload_) Report("FirstDownloadResult", SpanText(Time::LocalNow() - *downloadStart_));
}

void PatchLuncher::StartWaitingDownloads() {
    for (std::optional<size_t> index = NextWaitingDownload(); index; index = NextWaitingDownload()) {
        const auto freeSlot = std::ranges::find_if(downloads_, std::logical_not());
        if (freeSlot == downloads_.end()) return;
        downLoadList[*index].coroutineIndex = static_cast<int>(freeSlot - downloads_.begin()) + 1;
        *freeSlot = StartRoutine(DownLoadFile(*index));
    }
}

std::optional<size_t> PatchLuncher::NextWaitingDownload() const {
    for (size_t index = 0; index < downLoadList.size(); ++index) {
        const dowloadInfo& entry = downLoadList[index];
        if (!entry.isComplete && !entry.isRunning && Time::Real() >= entry.retryAt) return index;
    }
    return std::nullopt;
}

void PatchLuncher::ShowOverallProgress() {
    size_t completed = 0;
    float progress = 0;
    float speed = 0;
    double bytes = 0;
    for (const dowloadInfo& entry : downLoadList) {
        completed += entry.isComplete ? 1 : 0;
        progress += entry.progress;
        speed += entry.isRunning ? entry.downloadSpeed : 0;
        bytes += static_cast<double>(entry.downloadedBytes);
    }
    fileCountLabel->SetText(Format("{0:N0}/{1:N0}", completed, downLoadList.size()));
    if (completed == downLoadList.size()) {
        fileDownloadingLabel->SetText("100%");
        fileDownloadingSlider->SetFillAmount(1);
        return;
    }
    // Without any known size, the files are counted in place of the bytes. The share is taken in hundredths at once,
    // so that a whole number of files done reads as its percentage exactly.
    const double files = static_cast<double>(downLoadList.size());
    const double percent =
        totalSize_ > 0 ? 100 * Fraction(bytes, static_cast<double>(totalSize_)) : progress * 100 / files;
    fileDownloadingLabel->SetText(Format("{0:N0}%({1:0.00}MB/S)", Truncate(percent), speed));
    fileDownloadingSlider->SetFillAmount(static_cast<float>(progress / files));
}

// A slot goes on with the next waiting bundle at once, rather than standing idle until the next frame: it keeps a
// short chain of bundles asked for, each to begin the moment the one before it ends, so that no slot waits for a frame
// to notice an end. The chain holds at least one follower, and more while the followers' announced sizes come to less
// than a frame's worth of transfer; so small bundles follow on within a frame, and a large one is not taken from a slot
// that would be free sooner. One transfer at a time runs in each slot all the same.
Routine PatchLuncher::DownLoadFile(size_t index) {
    struct Queued {
        size_t index;
        // Written by the request's own thread; it reads as settled once the request is done.
        std::shared_ptr<Arrival> arrival;
        HttpRequest request;
    };
    const int slot = downLoadList[index].coroutineIndex;
    const auto queue = [&](size_t at, const HttpRequest* after) {
        dowloadInfo& entry = downLoadList[at];
        entry.coroutineIndex = slot;
        entry.isRunning = true;
        const auto arrival = std::make_shared<Arrival>();
        HttpArrival store =
            StoreOnArrival(Assets::instance->Cache(), entry.downLoadAsset, entry.downLoadFileHash, arrival);
        return Queued{at, arrival,
                      after ? after->Then(entry.downLoadFile, {}, std::move(store))
                            : HttpRequest::Fetch(entry.downLoadFile, {}, std::move(store))};
    };
    const auto isLongEnough = [&](const std::deque<Queued>& chain) {
        const auto followers = std::ranges::subrange(std::next(chain.begin()), chain.end());
        int64_t bytes = 0;
        for (const Queued& follower : followers) bytes += downLoadList[follower.index].announcedBytes;
        return std::ssize(followers) >= kMostFollowers || (!followers.empty() && bytes >= kFollowingBytes);
    };

    std::deque<Queued> chain;
    chain.push_back(queue(index, nullptr));
    while (!chain.empty()) {
        while (!isStopped_ && !isLongEnough(chain)) {
            const std::optional<size_t> waiting = NextWaitingDownload();
            if (!waiting) break;
            chain.push_back(queue(*waiting, &chain.back().request));
        }
        Queued& current = chain.front();
        dowloadInfo& entry = downLoadList[current.index];
        co_await FollowDownload(&entry, &current.request);

        entry.isComplete = Store(entry, current.request, *current.arrival);
        entry.isRunning = false;
        entry.progress = entry.isComplete ? 1 : 0;
        entry.downloadedBytes = entry.isComplete ? current.request.BytesReceived() : 0;
        entry.retryAt = Time::Real() + kRetrySeconds;
        if (!entry.isComplete) CountFailure(entry);
        chain.pop_front();
        // The ones that would have followed are given up, and wait for the patch to go on. The last goes first, so
        // that the end of one that is given up starts none after it.
        while (isStopped_ && !chain.empty()) {
            downLoadList[chain.back().index].isRunning = false;
            chain.pop_back();
        }
    }
}

void PatchLuncher::CountFailure(dowloadInfo& entry) {
    // A box of its own has already stopped the patch.
    if (isStopped_) return;
    if (++entry.failures >= kMostFailures) StopWithDownloadError(entry);
}

Routine PatchLuncher::FollowDownload(dowloadInfo* entry, const HttpRequest* request) {
    uint64_t measuredBytes = 0;
    double measuredAt = Time::Now();
    double nextMeasurement = 0;
    bool isDone = false;
    while (!isDone) {
        // One that followed on from the slot's last request may have ended already.
        if (!request->IsDone()) co_await NextFrame();
        // Read before the end, which may come between the two: a progress of 1 on an entry that is not yet done would
        // count it as done in the overall share.
        entry->progress = request->Progress();
        isDone = request->IsDone();
        entry->downloadedBytes = request->BytesReceived();
        if (entry->downloadedBytes > 0 && Time::Now() >= nextMeasurement) {
            entry->downloadSpeed = MegabytesPerSecond(entry->downloadedBytes - measuredBytes, Time::Now() - measuredAt);
            measuredBytes = entry->downloadedBytes;
            measuredAt = Time::Now();
            nextMeasurement = measuredAt + kSpeedIntervalSeconds;
        }
        ShowSlotProgress(entry->coroutineIndex, entry->progress);
    }
}

bool PatchLuncher::Store(const dowloadInfo& entry, const HttpRequest& request, const Arrival& arrival) {
    if (request.Failed()) {
        Report(request.IsNetworkError() ? "NetworkError" : "HttpError",
               Format("{0}{1}", request.ErrorText(), request.StatusCode()));
        return false;
    }
    if (arrival.isDamaged) {
        Report("NetworkError", Format("{0} does not match its hash", entry.downLoadAsset));
        return false;
    }
    if (!arrival.failure) return true;
    // Fetching it again would not make room for it, nor make the folder writable.
    const FileError& failure = *arrival.failure;
    LogWarning("{}", failure.what());
    if (failure.IsOutOfSpace()) {
        StopForLackOfSpace(std::max(RemainingBytes(), std::ssize(request.Body())));
    } else {
        StopWithCriticalError(Format(kCacheNotWritable, failure.file.parent_path().string()));
    }
    return false;
}

// What is still to be stored, at least a megabyte, so that the box never asks for 0 MB.
int64_t PatchLuncher::RemainingBytes() const {
    int64_t stored = 0;
    for (const dowloadInfo& entry : downLoadList) {
        if (entry.isComplete) stored += static_cast<int64_t>(entry.downloadedBytes);
    }
    return std::max(totalSize_ - stored, kMegabyte);
}

// The layout may keep the slots' bars out of sight until there is something to fill them.
void PatchLuncher::ShowSlotBars() {
    for (const Ref<Sprite>& bar : slotSliders) {
        for (Node* node = bar ? &bar->GetNode() : nullptr; node && node != &GetNode(); node = node->Parent().Get()) {
            if (!node->ActiveSelf()) node->SetActive(true);
        }
    }
}

void PatchLuncher::ShowSlotProgress(int slot, float progress) {
    if (const Ref<Sprite>& bar = slotSliders[slot - 1]) bar->SetFillAmount(progress);
    if (const Ref<Label>& label = slotLabels[slot - 1]) label->SetText(Format("{0:N0}%", Truncate(progress * 100)));
}

}  // namespace halcyra
