/*
 * Runs the patch screen from the version check to the opening of the main scene. OnStart launches
 * VersionCheck, which hands over to RunSteps, and that awaits one step after another. A step that
 * cannot go on reaches Stop, directly or through a helper, which sets isStopped_ and shows a box;
 * RunSteps then returns with currentStep_ still on that step. OnClickReStart resumes there, while
 * the other buttons release a waiting step or quit. The steps share url, which CheckVersions has
 * to settle before CheckFiles builds bundle addresses from it.
 */
#include "app/resources/asset_bundle_manager.h"
#include "app/startup/patch_luncher.h"
#include "app/startup/server_check.h"
#include "data/loading/table_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/connect_info.h"
#include "ui/screens/items/store_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kNetworkTrouble = "네트워크가 원할하지 않습니다.";
constexpr std::string_view kLoadTrouble = "게임 데이터를 불러오지 못했습니다.";
constexpr std::string_view kSettingsSetAside =
    "설정 파일이 손상되어 {0}(으)로 따로 보관했습니다.\n읽을 수 있던 설정과 계정으로 계속합니다.";
constexpr std::string_view kDownloadTrouble = "{0}을(를) 받지 못했습니다.\n확인을 누르면 다시 받습니다.";

using Step = Routine (PatchLuncher::*)();

}  // namespace

HALCYRA_COMPONENT(PatchLuncher);

void PatchLuncher::Describe(Type<PatchLuncher>& type) {
    type.Field("versionLabel", &PatchLuncher::versionLabel);
    type.Field("patchStep", &PatchLuncher::patchStep);
    type.Field("fileCountLabel", &PatchLuncher::fileCountLabel);
    type.Field("fileDownloadingLabel", &PatchLuncher::fileDownloadingLabel);
    type.Field("fileDownloadingSlider", &PatchLuncher::fileDownloadingSlider);
    // Numbered from 1 to agree with coroutineIndex: the first download slot has index 1, and
    // ShowSlotProgress takes 1 off again to reach element 0. The names without a number belong to
    // the overall progress.
    type.Numbered("fileDownloadingLabel{0}", &PatchLuncher::slotLabels, 1);
    type.Numbered("fileDownloadingSlider{0}", &PatchLuncher::slotSliders, 1);
    type.Field("msgBox", &PatchLuncher::msgBox);
    type.Field("msgLabel", &PatchLuncher::msgLabel);
    type.Field("versionMsgBox", &PatchLuncher::versionMsgBox);
    type.Field("serverCheckBox", &PatchLuncher::serverCheckBox);
    type.Field("serverCheckDec", &PatchLuncher::serverCheckDec);
    type.Field("errorBox", &PatchLuncher::errorBox);
    type.Field("errorMessageLabel", &PatchLuncher::errorMessageLabel);
    type.Field("criticalErrorBox", &PatchLuncher::criticalErrorBox);
    type.Field("criticalErrorMessageLabel", &PatchLuncher::criticalErrorMessageLabel);
    type.Field("settingsBox", &PatchLuncher::settingsBox);
    type.Field("settingsMessageLabel", &PatchLuncher::settingsMessageLabel);
    type.Method("OnClickDownload", &PatchLuncher::OnClickDownload);
    type.Method("OnClickQuit", &PatchLuncher::OnClickQuit);
    type.Method("OnClickReStart", &PatchLuncher::OnClickReStart);
    type.Method("OnClickMoveStore", &PatchLuncher::OnClickMoveStore);
    type.Method("OnClickSettingsNotice", &PatchLuncher::OnClickSettingsNotice);
}

void PatchLuncher::OnCreate() {
    for (const Ref<Node>& box : {msgBox, versionMsgBox, serverCheckBox, errorBox, criticalErrorBox, settingsBox})
        box->SetActive(false);
}

void PatchLuncher::OnStart() {
    // This address stays in use when the status service answers with no record; an Open verdict
    // replaces it in UseContentVersion.
    url = AssetBundleManager::assetURI();
    *StoreManager::WebServerIP = Platform::instance->config.statusService;
    StartRoutine(VersionCheck());
}

void PatchLuncher::OnClickDownload() {
    // AskForConsent polls this flag every time its wait is tested, so setting it is all that lets
    // the download begin.
    continueDownLoad_ = true;
    msgBox->SetActive(false);
}

void PatchLuncher::OnClickQuit() {
    StopAllRoutines();
    for (const Ref<Node>& box : {msgBox, serverCheckBox, criticalErrorBox}) box->SetActive(false);
    Engine::Current().Quit();
}

// The error box stands for a step that can be tried again: the manifest, or a bundle that kept failing.
void PatchLuncher::OnClickReStart() {
    errorBox->SetActive(false);
    // A second press finds the flag already cleared and so cannot start a second run of the steps
    // beside the first.
    if (!isStopped_) return;
    // Cleared before the routine starts, because RunSteps returns after its first step if the flag
    // is still set.
    isStopped_ = false;
    StartRoutine(RunSteps(currentStep_));
}

void PatchLuncher::OnClickMoveStore() {
    StopAllRoutines();
    versionMsgBox->SetActive(false);
    Engine::Current().Quit();
    Platform::instance->browser->Open(Platform::instance->config.storePage);
}

void PatchLuncher::OnClickSettingsNotice() {
    settingsBox->SetActive(false);
}

Routine PatchLuncher::VersionCheck() {
    versionLabel->SetText("Ver " + Platform::instance->applicationVersion);
    co_await RunSteps(0);
}

// Runs the steps from the given index. The loop counter is a member so that it outlives a stopped
// run: a manifest failure in CheckFiles leaves it at 2, and a retry then rebuilds the download
// list from the start. A bundle that keeps failing leaves it at 4, so DownloadAll goes on with the
// same list, without fetching finished bundles or asking for consent again.
Routine PatchLuncher::RunSteps(size_t first) {
    // The order carries data: CheckVersions sets url, CheckFiles uses it to fill downLoadList and
    // totalSize_, and the next two steps read those. Moving a step also changes the index at which
    // a retry resumes.
    static constexpr std::array<Step, 7> kSteps{
        &PatchLuncher::TellOfDamagedSettings, &PatchLuncher::CheckVersions, &PatchLuncher::CheckFiles,
        &PatchLuncher::AskForConsent,         &PatchLuncher::DownloadAll,   &PatchLuncher::LoadData,
        &PatchLuncher::OpenMainScene};
    for (currentStep_ = first; currentStep_ < kSteps.size(); ++currentStep_) {
        co_await (this->*kSteps[currentStep_])();
        // Tested before the increment, so that currentStep_ still names the step that stopped.
        if (isStopped_) co_return;
    }
}

// The store has gone on with what it could read; the player learns why some choices are gone.
Routine PatchLuncher::TellOfDamagedSettings() {
    const std::filesystem::path& setAside = Settings::instance->SetAside();
    if (setAside.empty()) co_return;
    settingsMessageLabel->SetText(Format(kSettingsSetAside, setAside.filename().string()));
    settingsBox->SetActive(true);
    // The notice is no failure, so isStopped_ stays clear. The wait watches the box itself, and
    // OnClickSettingsNotice only has to hide it.
    co_await While([this] { return settingsBox->ActiveSelf(); });
}

// Turns the verdict into either a box or a content address. Unreachable and Unreadable share the
// critical box, which offers no retry through OnClickReStart.
Routine PatchLuncher::CheckVersions() {
    patchStep->SetText("버젼 체크 중");
    ServerStatus status;
    co_await CheckServer(&status);
    switch (status.verdict) {
        case ServerVerdict::Unreachable:
        case ServerVerdict::Unreadable: StopWithCriticalError(kNetworkTrouble); break;
        case ServerVerdict::Maintenance:
            serverCheckDec->SetText(status.record.MaintenanceText());
            Stop(serverCheckBox);
            break;
        case ServerVerdict::TooOld: Stop(versionMsgBox); break;
        case ServerVerdict::Open: UseContentVersion(status.record.inspectInfo.file_and_version); break;
        // Nothing is stopped and url keeps the address from OnStart.
        case ServerVerdict::NoRecord: break;
    }
}

// Points the run at the content folder of the given version. The version comes from the service's
// record and becomes part of an address, so it is tested before anything is changed.
void PatchLuncher::UseContentVersion(const std::string& version) {
    if (!IsPlainName(version)) return StopWithCriticalError(kNetworkTrouble);
    const ClientConfig& config = Platform::instance->config;
    // The closing slash is needed, since CheckFiles and Register append bundle names directly. A
    // version of 1.2 ends the address in "Ver.1.2/".
    url = config.contentServer + "/ORVANE/Release/Android_All/Ver." + version + "/";
    // Has to match url: UriToLocal removes this prefix from a bundle's address to get its local
    // path.
    AssetBundleManager::SetAssetURI(url);
    ConnectInfo::instance->s_szLobbyServerIP = config.defaultLobbyAddress;
    *StoreManager::FileServerIP = url;
}

Routine PatchLuncher::LoadData() {
    patchStep->SetText("데이터 로딩 중");
    const AssetBundleManager& bundles = *AssetBundleManager::instance;
    // Waits for either flag, since a wait for completion alone would not end after a failed load.
    co_await Until([&] { return bundles.isLoaingComplete || bundles.isLoadingFailed; });
    if (bundles.isLoadingFailed) co_return StopWithCriticalError(kLoadTrouble);
    // Tables that already exist are kept, and no second load is started.
    if (TableManager::isInstance) co_return;

    const Ref<TableManager> tables = TableManager::CreateInstance();
    tables->StartLoad();
    co_await While([&] { return tables->IsLoading(); });
    // The end of loading does not mean success, so the result is tested separately.
    if (!tables->isComplete) StopWithCriticalError(kLoadTrouble);
}

Routine PatchLuncher::OpenMainScene() {
    patchStep->SetText("로딩 완료");
    const auto scenes = AssetBundleManager::instance->OpenAsssetBundle("tb_scene_orvane.scenes");
    if (scenes) co_await While([&] { return scenes->IsLoading(); });
    if (scenes && scenes->bundle) {
        // A load that succeeds ends this routine together with its scene.
        const Shared<SceneLoad> load = Scenes::Load("Assets/Scenes/Halcyra");
        // Only failure is waited for, because success leaves nothing here to resume.
        co_await Until([&] { return load->failed; });
    }
    // Reached when the scene bundle cannot be opened, when it holds no bundle after loading, or
    // when the scene load fails.
    StopWithCriticalError(kLoadTrouble);
}

// Only raises the flag and shows the box; it does not end a running routine. Callers return by
// themselves, and RunSteps, DownloadAll and DownLoadFile test the flag after their waits.
void PatchLuncher::Stop(Ref<Node> box) {
    isStopped_ = true;
    box->SetActive(true);
}

void PatchLuncher::StopWithCriticalError(std::string_view message) {
    criticalErrorMessageLabel->SetText(message);
    Stop(criticalErrorBox);
}

// Serves both a failed fetch and a manifest that cannot be read. It uses errorBox, so the player
// can run CheckFiles again. An empty error text is replaced, so that the box is not blank.
void PatchLuncher::StopWithManifestError(const std::string& errorText) {
    const std::string shown = errorText.empty() ? "시스템 에러" : errorText;
    Platform::instance->analytics->Send("NetworkError", {{"Message", errorText.empty() ? "시스템에러" : errorText}});
    fileDownloadingLabel->SetText("NetWork Error: " + shown);
    errorMessageLabel->SetText(shown);
    Stop(errorBox);
}

void PatchLuncher::StopForLackOfSpace(int64_t neededBytes) {
    // The whole-number division drops any part of a megabyte: 5.9 MB reads as 5MB.
    StopWithCriticalError(Format("공간이 부족합니다(필요 디스크 용량{0}MB)", neededBytes / kMegabyte));
}

// Called by CountFailure once a bundle has failed kMostFailures times in a row. DownloadAll resets
// the counts on a retry, which gives each bundle its full number of attempts again.
void PatchLuncher::StopWithDownloadError(const dowloadInfo& entry) {
    errorMessageLabel->SetText(Format(kDownloadTrouble, entry.downLoadAsset));
    Stop(errorBox);
}

}  // namespace halcyra
