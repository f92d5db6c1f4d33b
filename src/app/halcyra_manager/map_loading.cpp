// The order of a map's loading. map_stage.cpp builds what stands in the map, and arrival.cpp tells everyone of it.

#include "app/boxes/ui_reconnect_box.h"
#include "app/halcyra_manager.h"
#include "app/halcyra_manager/map_plan.h"
#include "app/loading/ui_loading_page.h"
#include "app/resources/asset_bundle_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_source.h"
#include "modes/dungeons/single_game_manager.h"
#include "modes/quests/quest_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_manager.h"
#include "net/network_send.h"
#include "presentation/camera/post_effect_camera.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "world/cut_scene.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsAfterSceneLoad = 1.5f;
// How long the loading page waits for the server to answer the start of the map.
constexpr float kStartAnswerSeconds = 10;
constexpr int kTownMap = 1;
constexpr const char* kOpeningScene = "Opening_village_Cut";
constexpr const char* kOpeningDirector = "Opening_village_ALL";

// Tells the log how long each stage has taken.
class Stopwatch {
public:
    // Each lap starts where the last one ended, so the log shows stage times and not a running
    // total: calls at 3 and 4.5 seconds print 3.00 and 1.50.
    void Lap(std::string_view caption) {
        LogDebug("{}{:.2f}", caption, Time::Real() - std::exchange(start_, Time::Real()));
    }

private:
    double start_ = Time::Real();
};

// The tutorial has no table row. The fields left out here keep MapPlan's defaults, among them the
// light and the camera.
MapPlan TutorialPlan() {
    return {.scene = "tutorial_field",
            .bundle = "tb_scene_tutorial_field",
            .name = "튜토리얼맵",
            .type = "instance",
            .cameraOrbit = {0, 0.4f}};
}

// Every field comes from the row, so MapPlan's defaults do not apply here, even where the table
// holds an empty text or a zero.
MapPlan PlanOf(const XML_Map& row) {
    return {.scene = ToLower(row.scene),
            .bundle = row.asset,
            .name = row.name,
            .type = row.type,
            .subType = row.map_sub_type,
            .isSinglePlay = row.IsSinglePlay(),
            .light = row.light_path,
            .camera = row.camera_path,
            .cameraDistance = row.camaeraDistance,
            .cameraFar = row.cameraFar,
            .cameraOrbit = {row.cameraX, row.cameraY},
            .entranceCutScene = row.entranceDirection};
}

void MuteEffects(bool isMuted) {
    if (SoundManager::instance) SoundManager::instance->isMuteEffectSound = isMuted;
}

void StartWaitingSounds() {
    for (const Ref<SoundSource>& source : Scenes::FindComponents<SoundSource>()) {
        if (source->clip && !source->IsPlaying()) source->Play();
    }
}

}  // namespace

// One run from the old map to play in the new one. The order matters: the scene load replaces what
// stood before, so the body, camera and light follow it; the camera needs the finished body to aim
// at; and the interface must exist before it is woken. All of this happens behind the loading
// page, which lifts only after the server has answered, where an answer is needed.
Routine HalcyraManager::RunMainGame() {
    co_await RaiseLoadingPage();

    Stopwatch stopwatch;
    const MapPlan map = ChooseMap();
    ObjectManager::instance->RemoveObjectAll();
    co_await LoadMapScenes(map);
    AnnounceMap(map);
    stopwatch.Lap("MapLoadingTime = ");

    co_await BuildOwnBody();
    stopwatch.Lap("Player LoadingTime = ");
    co_await MakeCamera(map);
    stopwatch.Lap("Camera LoadingTime = ");
    gameData.isPkLimit = map.subType != "mst_castle";
    // A siege plays its own music.
    if (gameData.isPkLimit && SoundManager::instance) SoundManager::instance->PlaySound_BGM(-1, true);

    co_await MakeLight(map);
    co_await MakeInterface();
    stopwatch.Lap("UI LoadingTime = ");
    WakeInterface(map);
    if (isTeleport_) ConfirmTeleport(map);
    co_await AddCutScenes(map);

    const bool isTutorial = currentState_ == E_STATE_TUTORIALMODE;
    if (Network_Send::instance->singleMode() && SingleGameManager::instance)
        SingleGameManager::instance->isStart = true;
    if (isTutorial && TutorialManager::instance) TutorialManager::instance->Play();
    stopwatch.Lap("Other LoadingTime = ");
    QuestManager::instance->moveMap(LocalPlayer()->nMapID());
    if (UIGame::instance) UIGame::instance->LoadMapLabel({});
    // The server knows nothing of the intro, so the start is left to the entry that follows it.
    if (!isTutorial && (firstConnect || isReLoading)) co_await ExchangeStart();
    HandOverControls(map);
    // MakeCamera sets isArrivalByRow_ when a teleport's row gave the facing; such an arrival is
    // left where it is.
    if (!isTutorial && !isArrivalByRow_) StandClearOfTownsfolk();

    co_await LiftLoadingPage();
    co_await WatchCutScenes(map);
    if (UIGame::instance && LocalObject()) UIGame::instance->AddTextRoot(*LocalObject());
    // The panel and the clock wait until the cut scenes have been watched.
    ShowWorldBossPanel();
    StartTimeDungeonClock();
}

// Sets the network pause but does not lift it; ExchangeStart does that once the start has been
// sent. With add the loaded scenes stay, without it they are replaced.
Routine HalcyraManager::LoadSceneAsync(std::string path, bool add) {
    NetworkManager::instance->isPause = true;
    const Shared<SceneLoad> load = Scenes::LoadAsync(std::move(path), add ? SceneMode::Additive : SceneMode::Single);
    loadingProgress = load;
    // A failed load also ends the wait, or the loading page would stay up for good. The caller is
    // not told which it was.
    co_await Until([&] { return load->done || load->failed; });
    co_await Seconds(kSecondsAfterSceneLoad);
}

Routine HalcyraManager::FadeScreen(Fade direction) {
    const Ref<PostEffectCamera> fader = PostEffectCamera::instance;
    if (!fader) co_return;
    // One flag for each fade, so that the end of an abandoned load's fade is not taken for this one's.
    const auto isComplete = std::make_shared<bool>(false);
    // The callback holds its own share of the flag, so it can still fire after this routine has
    // been stopped and its locals are gone.
    const auto complete = [isComplete] { *isComplete = true; };
    if (direction == Fade::Out) {
        fader->FadeOut(kFadeSeconds, complete);
    } else {
        fader->FadeIn(kFadeSeconds, complete);
    }
    // If the camera is destroyed in the middle of a fade, its callback may never come, so its loss
    // ends the wait too.
    co_await Until([&] { return *isComplete || !fader; });
}

Routine HalcyraManager::RaiseLoadingPage() {
    if (SoundManager::instance) SoundManager::instance->ClearSound();
    isThirdCameraMode = false;
    checkStart_ = false;
    co_await FadeScreen(Fade::Out);
    if (PostEffectCamera::instance) MuteEffects(true);

    // The empty scene in between means that two maps are never held at once.
    ObjectManager::instance->ClearObjecrPool();
    EffectPool::instance->ClearAll();
    Scenes::Load("ClearScene");
    co_await NextFrame();

    UILoadingPage::instance->isShow = true;
    // The page's root becomes active some time after isShow is set. Fading in sooner would uncover
    // the empty scene.
    co_await Until([] { return UILoadingPage::instance->root->ActiveSelf(); });
    co_await FadeScreen(Fade::In);
}

MapPlan HalcyraManager::ChooseMap() {
    const Shared<PlayerData> player = LocalPlayer();
    // The old map's rule must not outlive it, or Update could teleport the player out of the new
    // map.
    curWorldBossState = 0;
    LogDebug("MOVE MAP === {}", player->nMapID());
    if (currentState_ == E_STATE_TUTORIALMODE) return TutorialPlan();

    // The number is changed in the player's own data, so later readers, such as the quest
    // manager's moveMap, see the town as well.
    if (player->nMapID() == 0) player->SetMapID(kTownMap);
    const Row<XML_Map> row = GetTable<XML_Map_Table>()->Find(player->nMapID());
    if (!row) {
        // The menus still work there, so the player can leave.
        LogError("The map table has no map {}", player->nMapID());
        // An empty plan names no scene, so LoadFromBundle finds nothing to load and the run goes
        // on with the default light and camera. currMapID keeps its former value.
        return {};
    }
    currMapID = row->index;
    return PlanOf(*row);
}

// A scene that the content lacks is passed over.
Routine HalcyraManager::LoadFromBundle(std::string bundleName, std::string scene, bool add) {
    std::string path = scene;
    if (const auto info = AssetBundleManager::instance->OpenAsssetBundle(bundleName + ".scenes")) {
        co_await While([&] { return info->IsLoading(); });
        // With no bundle entry the bare scene name stays as the path. A bundle that did not load
        // gives an empty path, which leads to the warning below instead of a load.
        path = info->bundle ? CutScene::FindInBundle(*info->bundle, scene) : "";
    }
    if (!path.empty() && Assets::instance->HasScene(path)) {
        co_await LoadSceneAsync(path, add);
    } else {
        LogWarning("There is no scene \"{}\"", scene);
    }
}

Routine HalcyraManager::LoadMapScenes(MapPlan map) {
    // The map must come first: it is loaded as the single scene and would throw out a tutorial
    // scene added before it.
    co_await LoadFromBundle(map.bundle, map.scene, false);
    if (currentState_ == E_STATE_TUTORIALMODE)
        co_await LoadFromBundle("tb_scene_tutorial_scene", "TutorialScene", true);
}

Routine HalcyraManager::AddCutScenes(MapPlan map) {
    if (isFirstConnectGame) {
        // Only loaded here; WatchCutScenes plays it once the loading page is gone.
        // isFirstConnectGame must stay set until then, since both places test it.
        co_await openingScene_.Load(
            {.bundle = "tb_scene_village_cut_scene", .scene = kOpeningScene, .director = kOpeningDirector});
        ShowInterface(false);
    }
    if (!map.entranceCutScene.empty()) {
        co_await entranceScene_.Load({.scene = map.entranceCutScene, .director = kGuildRaidDirector});
        ShowInterface(false);
    }
}

Routine HalcyraManager::ExchangeStart() {
    // Cleared before the request goes out. Cleared afterwards, it could wipe an answer that had
    // already come; left set from an earlier map, it would end the wait at once.
    isStartPacketRecv = false;
    Network_Send::instance->C2G_Start_Packet();
    NetworkManager::instance->isPause = false;
    // The pings start only after the answer, so an answer lost in an outage would leave the loading page up for good.
    answerWaitRoutine_.Stop();
    answerWaitRoutine_ = StartRoutine(AwaitStartAnswer());
    co_await Until([this] { return isStartPacketRecv; });
    answerWaitRoutine_.Stop();

    // Marks the menus once for each stay in the world: LeaveWorld sets firstConnect again, while a
    // mere change of map does not.
    if (std::exchange(firstConnect, false)) MarkMenus();
    isReLoading = false;
    StartClientPingCheck();
}

Routine HalcyraManager::AwaitStartAnswer() {
    co_await RealSeconds(kStartAnswerSeconds);
    // With the reconnect box up, the outage is already being handled, so no second warning is
    // opened over it.
    if (isStartPacketRecv || UIReconnectBox::instance) co_return;
    LogWarning("The game server did not answer the start of the map");
    OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE::CHARSELECTDISCONNECT);
}

Routine HalcyraManager::LiftLoadingPage() {
    co_await FadeScreen(Fade::Out);
    loadingProgress = nullptr;
    UILoadingPage::instance->isShow = false;
    co_await While([] { return UILoadingPage::instance->root->ActiveSelf(); });

    if (!PostEffectCamera::instance) co_return;
    co_await FadeScreen(Fade::In);
    MuteEffects(false);
    StartWaitingSounds();
}

// The interface comes back even when a scene has no director to wait for.
Routine HalcyraManager::WatchCutScenes(MapPlan map) {
    if (!map.entranceCutScene.empty()) {
        co_await entranceScene_.Watch();
        // The raid's count starts after the entrance scene, so watching it costs the player no
        // time.
        if (UITimeCounter::instance) UITimeCounter::instance->StartGuildRaidCount();
    }
    if (isFirstConnectGame) {
        co_await openingScene_.Watch();
        NetworkManager::instance->isPause = false;
        isFirstConnectGame = false;
    }
}

}  // namespace halcyra
