// What map loading puts into a map: the player's body, the camera, the light and the interface.

#include "app/halcyra_manager.h"
#include "app/halcyra_manager/map_plan.h"
#include "app/loading/ui_loading.h"
#include "app/resources/asset_bundle_manager.h"
#include "app/resources/resource_manager.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/assets/assets.h"
#include "engine/render/orbit_rig.h"
#include "net/network_send.h"
#include "net/world/network_object_pc.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/options/option_manager.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

constexpr const char* kMainBundle = "tb_main.dat";

// The name is taken by value because the routine outlives the call's temporaries while it waits.
// Without a bundle entry it returns at once.
Routine AwaitBundle(std::string name) {
    const auto info = AssetBundleManager::instance->OpenAsssetBundle(name);
    if (info) co_await While([&] { return info->IsLoading(); });
}

Ref<Node> MakeFrom(const Ref<Node>& original, std::string_view path) {
    if (original) return Instantiate(original);
    LogWarning("There is no template \"{}\"", path);
    return {};
}

// One of the templates that all maps share.
Ref<Node> MakeFixture(const std::string& path) {
    // "Light/Light_Day" becomes "Assets/Resources/Light/Light_Day.prefab" in the bundle, while the
    // built-in assets take the short path. MakeCamera and MakeLight wait for the bundle before
    // they call this.
    const auto info = AssetBundleManager::instance->OpenAsssetBundle(kMainBundle);
    if (!info) return MakeFrom(Assets::instance->BuiltIn().LoadTemplate(path), path);
    return MakeFrom(info->LoadTemplate("Assets/Resources/" + path + ".prefab"), path);
}

Ref<Node> MakeLastingRoot(std::string_view path) {
    const Ref<Node> root = MakeFrom(ResourceManager::instance->LoadUI(path), path);
    // MakeInterface builds the roots once for each stay in the world, so they must survive the
    // scene loads of later maps.
    if (root) root->KeepAcrossScenes();
    return root;
}

Row<XML_Char> BodyRowOf(const PlayerData& player) {
    return GetTable<XML_Char_Table>()->Find(player.charType.byClass, player.charType.byRace);
}

// A teleport's row says which way the player and the camera face. True when there was one.
bool FaceAsOnArrival(Vec2& cameraOrbit) {
    const Shared<ObjectData> object = LocalObject();
    // Taking the index also resets it to 0, which stands for no teleport, so the next map does not
    // reuse this row's facing.
    const int index = std::exchange(ObjectManager::instance->tempTeleportIndex, 0);
    const auto teleport = index >= 1 ? GetTable<XML_GameData_Table>()->FindTeleport(index) : nullptr;
    if (teleport) {
        cameraOrbit = {teleport->cameraX, teleport->cameraY};
        if (object) object->orgPos.setAngle(teleport->dir);
    }
    // Done without a row too, because the body has just been made anew and needs the object's
    // stored rotation.
    if (object && object->gameObject) object->gameObject->SetRotation(object->orgPos.rot);
    return static_cast<bool>(teleport);
}

}  // namespace

Routine HalcyraManager::BuildOwnBody() {
    const Shared<PlayerData> player = LocalPlayer();
    const Row<XML_Char> body = BodyRowOf(*player);
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(player->nOID);
    if (!body || body->path.empty() || !object) co_return;

    if (const auto ground = GroundAt(object->orgPos.pos)) object->orgPos.setPos(*ground);
    if (object->gameObject) object->gameObject->DestroyNow();
    object->MakeGameObject();
    if (object->HasBuffState(BSF_TRANSFORM)) {
        // A transformed player gets the guardian's body instead of the normal one. The normal path
        // is only noted, as MakeBody is not called on this branch.
        object->bodyFilePath = body->path;
        object->animator->StartChangeGuardian();
    } else {
        object->MakeBody(body->path);
        if (player->guardian_Index() != 0 && !player->guardianObject) player->MakeGuardian();
    }
    if (const auto reporter = object->gameObject->Get<NetworkObjectPC>()) reporter->Reset();
    // The camera comes next and looks for sockets inside the body, which must therefore be
    // complete.
    co_await Until([&] { return object->isLoadingComplete; });
}

Routine HalcyraManager::MakeCamera(MapPlan map) {
    co_await AwaitBundle(kMainBundle);
    // The plan is this routine's own copy, so a teleport's camera angles replace the map's for
    // this arrival only.
    isArrivalByRow_ = FaceAsOnArrival(map.cameraOrbit);
    const Ref<Node> camera = MakeFixture("Camera/" + map.camera);
    mapCamera_ = camera ? camera->GetInTree<OrbitRig>() : nullptr;
    if (!mapCamera_) co_return;

    mapCamera_->SetFarClip(map.cameraFar);
    mapCamera_->horizontalAxis = map.cameraOrbit.x;
    mapCamera_->verticalAxis = map.cameraOrbit.y;
    AimCamera();
}

void HalcyraManager::AimCamera() const {
    const Ref<Node> body = ObjectManager::instance->playerGameObject();
    if (!mapCamera_ || !body) return;
    const Ref<Node> top = body->FindInTree("TopSocket");
    // Prefers the top socket and falls back to the other node. If the body has neither, lookAt is
    // empty, though follow still holds the body.
    mapCamera_->follow = body;
    mapCamera_->lookAt = top ? top : body->FindInTree("Camera_Look");
}

Routine HalcyraManager::MakeLight(MapPlan map) {
    co_await AwaitBundle(kMainBundle);
    MakeFixture("Light/" + map.light);
}

Routine HalcyraManager::MakeInterface() {
    // The interface outlasts a change of map, so it is built again only after LeaveWorld has
    // destroyed it and set this flag.
    if (!firstLoadingRes) co_return;
    co_await AwaitBundle("tb_ui.dat");
    firstLoadingRes = false;
    InitUIResources();
    OptionManager::instance->InitOption();
}

void HalcyraManager::InitUIResources() {
    uiObject = MakeLastingRoot("UI/Main/00_UIGame_Main3");
    goMainMenu = MakeLastingRoot("UI/Main/00_UIGame_Menu");
}

// Sets up a fixed scene without the map table or the start exchange. It needs a local player, that
// player's object and a matching body row, as none of them is checked. The effects are preloaded
// last, once the object has finished loading.
Routine HalcyraManager::RunSingleGame() {
    Network_Send::instance->SetSingleMode(true);
    if (UILoading::instance) UILoading::instance->ShowPage(true);
    co_await LoadSceneAsync("bg_lab_1-2", false);

    const Shared<ObjectData> object = LocalObject();
    object->orgPos.setPos(150, 0, 0);
    object->MakeGameObject(BodyRowOf(*LocalPlayer())->path);
    co_await Until([&] { return object->isLoadingComplete; });
    MakeFixture("Light/CharLight");
    InitUIResources();
    EffectPool::instance->PreLoadPlayerDataEffect(*object);
}

}  // namespace halcyra
