#include "app/resources/asset_bundle_manager.h"
#include "app/startup/patch_luncher.h"
#include "app/startup/server_check.h"
#include "data/loading/table_manager.h"
#include "engine/platform/platform.h"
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

}  // namespace

HALCYRA_COMPONENT(PatchLuncher);

void PatchLuncher::Describe(Type<PatchLuncher>& type) {
    type.Field("versionLabel", &PatchLuncher::versionLabel);
    type.Field("patchStep", &PatchLuncher::patchStep);
    type.Field("fileCountLabel", &PatchLuncher::fileCountLabel);
    type.Field("fileDownloadingLabel", &PatchLuncher::fileDownloadingLabel);
    type.Field("fileDownloadingSlider", &PatchLuncher::fileDownloadingSlider);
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
    type.Method("OnClickDownload", &PatchLuncher::OnClickDownload);
    type.Method("OnClickQuit", &PatchLuncher::OnClickQuit);
    type.Method("OnClickReStart", &PatchLuncher::OnClickReStart);
    type.Method("OnClickMoveStore", &PatchLuncher::OnClickMoveStore);
}

void PatchLuncher::OnCreate() {
    for (const Ref<Node>& box : {msgBox, versionMsgBox, serverCheckBox, errorBox, criticalErrorBox})
        box->SetActive(false);
}

void PatchLuncher::OnStart() {
    url = AssetBundleManager::assetURI();
    *StoreManager::WebServerIP = Platform::instance->config.statusService;
    StartRoutine(VersionCheck());
}

void PatchLuncher::OnClickDownload() {
    continueDownLoad_ = true;
    msgBox->SetActive(false);
}

void PatchLuncher::OnClickQuit() {
    StopAllRoutines();
    for (const Ref<Node>& box : {msgBox, serverCheckBox, criticalErrorBox}) box->SetActive(false);
    Engine::Current().Quit();
}

void PatchLuncher::OnClickReStart() {
    errorBox->SetActive(false);
}

void PatchLuncher::OnClickMoveStore() {
    StopAllRoutines();
    versionMsgBox->SetActive(false);
    Engine::Current().Quit();
    Platform::instance->browser->Open(Platform::instance->config.storePage);
}

Routine PatchLuncher::VersionCheck() {
    versionLabel->SetText("Ver " + Platform::instance->applicationVersion);
    for (const auto step : {&PatchLuncher::CheckVersions, &PatchLuncher::CheckFiles, &PatchLuncher::AskForConsent,
                            &PatchLuncher::DownloadAll, &PatchLuncher::LoadData, &PatchLuncher::OpenMainScene}) {
        if (!isStopped_) co_await (this->*step)();
    }
}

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
        case ServerVerdict::NoRecord: break;
    }
}

void PatchLuncher::UseContentVersion(const std::string& version) {
    if (!IsPlainName(version)) return StopWithCriticalError(kNetworkTrouble);
    const ClientConfig& config = Platform::instance->config;
    url = config.contentServer + "/ORVANE/Release/Android_All/Ver." + version + "/";
    AssetBundleManager::SetAssetURI(url);
    ConnectInfo::instance->s_szLobbyServerIP = config.defaultLobbyAddress;
    *StoreManager::FileServerIP = url;
}

Routine PatchLuncher::LoadData() {
    patchStep->SetText("데이터 로딩 중");
    const AssetBundleManager& bundles = *AssetBundleManager::instance;
    co_await Until([&] { return bundles.isLoaingComplete || bundles.isLoadingFailed; });
    if (bundles.isLoadingFailed) co_return StopWithCriticalError(kLoadTrouble);
    if (TableManager::isInstance) co_return;

    const Ref<TableManager> tables = TableManager::CreateInstance();
    tables->StartLoad();
    co_await While([&] { return tables->IsLoading(); });
    if (!tables->isComplete) StopWithCriticalError(kLoadTrouble);
}

Routine PatchLuncher::OpenMainScene() {
    patchStep->SetText("로딩 완료");
    const auto scenes = AssetBundleManager::instance->OpenAsssetBundle("tb_scene_orvane.scenes");
    if (scenes) co_await While([&] { return scenes->IsLoading(); });
    if (scenes && scenes->bundle) {
        // A load that succeeds ends this routine together with its scene.
        const Shared<SceneLoad> load = Scenes::Load("Assets/Scenes/Halcyra");
        co_await Until([&] { return load->failed; });
    }
    StopWithCriticalError(kLoadTrouble);
}

void PatchLuncher::Stop(Ref<Node> box) {
    isStopped_ = true;
    box->SetActive(true);
}

void PatchLuncher::StopWithCriticalError(std::string_view message) {
    criticalErrorMessageLabel->SetText(message);
    Stop(criticalErrorBox);
}

void PatchLuncher::StopWithManifestError(const std::string& errorText) {
    const std::string shown = errorText.empty() ? "시스템 에러" : errorText;
    Platform::instance->analytics->Send("NetworkError", {{"Message", errorText.empty() ? "시스템에러" : errorText}});
    fileDownloadingLabel->SetText("NetWork Error: " + shown);
    errorMessageLabel->SetText(shown);
    Stop(errorBox);
}

void PatchLuncher::StopForLackOfSpace(int64_t neededBytes) {
    StopWithCriticalError(Format("공간이 부족합니다(필요 디스크 용량{0}MB)", neededBytes / kMegabyte));
}

}  // namespace halcyra
