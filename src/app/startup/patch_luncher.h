// The patch screen: it checks maintenance and versions, brings the cached bundles up to date, loads them and the
// tables, and then opens the main scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "engine/assets/manifest.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"

namespace halcyra {

class BundleCache;
class Label;
class Sprite;

class PatchLuncher : public Component {
public:
    static void Describe(Type<PatchLuncher>& type);

    void OnClickDownload();
    void OnClickQuit();
    void OnClickReStart();
    void OnClickMoveStore();
    void OnClickSettingsNotice();

    static std::string UriToLocal(std::string_view uri);

    // Downloads at a time.
    static constexpr int kSlotCount = 3;

private:
    static constexpr int64_t kMegabyte = 1 << 20;

    // One bundle to download.
    struct dowloadInfo {
        std::string downLoadAsset;
        std::string downLoadFile;
        ContentHash downLoadFileHash;
        bool isComplete = false;
        bool isRunning = false;
        float progress = 0;
        float downloadSpeed = 0;  // megabytes a second
        uint64_t downloadedBytes = 0;
        int coroutineIndex = 0;      // its slot, from 1
        double retryAt = 0;          // real time
        int failures = 0;            // in a row
        int64_t announcedBytes = 0;  // by the size request, 0 when unknown
    };

    void OnCreate() override;
    void OnStart() override;

    // The steps of the patch. One that cannot go on shows its box and calls Stop; the error box's 확인 runs the
    // stopped step again.
    Routine VersionCheck();
    Routine RunSteps(size_t first);
    Routine TellOfDamagedSettings();
    Routine CheckVersions();
    Routine CheckFiles();
    Routine AskForConsent();
    Routine DownloadAll();
    Routine LoadData();
    Routine OpenMainScene();

    void UseContentVersion(const std::string& version);
    void Register(const Manifest::Entry& bundle) const;
    Routine QueueDownload(Manifest::Entry bundle);
    void StartWaitingDownloads();
    // The first bundle that is neither done nor under way, and whose pause after a failure is over.
    std::optional<size_t> NextWaitingDownload() const;
    void ShowOverallProgress();
    Routine DownLoadFile(size_t index);
    Routine FollowDownload(dowloadInfo* entry, const HttpRequest* request);
    // What became of a bundle's body, settled on its request's own thread.
    struct Arrival;
    static HttpArrival StoreOnArrival(const BundleCache& cache, std::string name, ContentHash hash,
                                      std::shared_ptr<Arrival> arrival);
    bool Store(const dowloadInfo& entry, const HttpRequest& request, const Arrival& arrival);
    void CountFailure(dowloadInfo& entry);
    int64_t RemainingBytes() const;
    void ShowSlotBars();
    void ShowSlotProgress(int slot, float progress);

    void Stop(Ref<Node> box);
    void StopWithCriticalError(std::string_view message);
    void StopWithManifestError(const std::string& errorText);
    void StopForLackOfSpace(int64_t neededBytes);
    void StopWithDownloadError(const dowloadInfo& entry);

    Ref<Label> versionLabel;
    Ref<Label> patchStep;
    Ref<Label> fileCountLabel;
    Ref<Label> fileDownloadingLabel;
    Ref<Sprite> fileDownloadingSlider;
    std::array<Ref<Label>, kSlotCount> slotLabels;
    std::array<Ref<Sprite>, kSlotCount> slotSliders;
    Ref<Node> msgBox;
    Ref<Label> msgLabel;
    Ref<Node> versionMsgBox;
    Ref<Node> serverCheckBox;
    Ref<Label> serverCheckDec;
    Ref<Node> errorBox;
    Ref<Label> errorMessageLabel;
    Ref<Node> criticalErrorBox;
    Ref<Label> criticalErrorMessageLabel;
    Ref<Node> settingsBox;
    Ref<Label> settingsMessageLabel;

    // The content base address in use.
    std::string url;
    std::vector<dowloadInfo> downLoadList;
    std::array<RoutineHandle, kSlotCount> downloads_;
    int64_t totalSize_ = 0;
    bool continueDownLoad_ = false;
    bool isStopped_ = false;
    size_t currentStep_ = 0;
    // Set when the download phase first starts.
    std::optional<DateTime> downloadStart_;
    bool isFirstDownload_ = false;
};

}  // namespace halcyra
