/*
 * Connects places in a map to what happens there: a castle portal requests a teleport, a distance
 * check opens the store, and water marks the characters inside it. Portal and water respond to
 * colliders entering their volume, while the distance check measures on each update and remembers
 * whether the player was already near.
 */
#include "modes/autoplay/map_triggers.h"

#include "characters/char_animator.h"
#include "engine/physics/collider.h"
#include "net/network_send.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

Ref<Node> PlayerBody() {
    const Shared<ObjectData> player = LocalObject();
    return player ? player->gameObject : nullptr;
}

Ref<CharEvents> WaderOf(const Collider& collider) {
    const Ref<CharAnimator> controller = collider.GetNode().Get<CharAnimator>();
    return controller ? controller->charEvent() : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(CastlePortal);
HALCYRA_COMPONENT(CheckDistancePlayer);
HALCYRA_COMPONENT(WaterTrigger);
HALCYRA_COMPONENT(AreaInfo);
HALCYRA_COMPONENT(NavMeshObj);

void CastlePortal::Describe(Type<CastlePortal>& type) {
    type.Field("teleportNum", &CastlePortal::teleportNum);
    type.Field("portalPos", &CastlePortal::portalPos).Optional();
}

void CastlePortal::OnVolumeEnter(Collider& other) {
    const Ref<Node> player = PlayerBody();
    // Other characters also enter the volume, so only the local player's own node may send the
    // request.
    if (player && &other.GetNode() == player.Get()) Network_Send::instance->C2G_Teleport(teleportNum, true);
}

void CheckDistancePlayer::Describe(Type<CheckDistancePlayer>& type) {
    type.Field("range", &CheckDistancePlayer::range);
    type.Field("mapID", &CheckDistancePlayer::mapID).Optional();
}

void CheckDistancePlayer::OnStart() {
    // A player who starts within range counts as already inside, so the store does not open until
    // they leave and return.
    if (const Ref<Node> player = PlayerBody()) InPlayer = Distance(GetNode().Position(), player->Position()) < range;
}

void CheckDistancePlayer::Update() {
    const Ref<Node> player = PlayerBody();
    if (!player) return;
    if (Distance(GetNode().Position(), player->Position()) >= range) {
        InPlayer = false;
        return;
    }
    // Opens the store once per visit: with a range of 5, coming from 6 to 4 opens it, staying at 4
    // does nothing, and reaching 5 arms it again.
    if (InPlayer) return;
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
    if (UIGame::instance) UIGame::instance->ReleaseDrag();
    InPlayer = true;
}

void WaterTrigger::Describe(Type<WaterTrigger>& type) {
    type.Field("waterHeight", &WaterTrigger::waterHeight);
}

void WaterTrigger::OnVolumeEnter(Collider& other) {
    if (const Ref<CharEvents> wader = WaderOf(other)) {
        wader->isInsideWater = true;
        wader->waterHeight = waterHeight;
    }
}

void WaterTrigger::OnVolumeLeave(Collider& other) {
    // The height keeps its last value, so it has meaning only while isInsideWater is set.
    if (const Ref<CharEvents> wader = WaderOf(other)) wader->isInsideWater = false;
}

void AreaInfo::Describe(Type<AreaInfo>& type) {
    type.Field("lightColor", &AreaInfo::lightColor).Optional();
    type.Field("lightIntensity", &AreaInfo::lightIntensity).Optional();
    type.Field("cameraRot", &AreaInfo::cameraRot).Optional();
    type.Field("cameraDist", &AreaInfo::cameraDist).Optional();
    type.Field("cameraFov", &AreaInfo::cameraFov).Optional();
}

AreaManager& AreaManager::instance() {
    // Built on the first call and shared by all callers after that.
    static AreaManager areas;
    return areas;
}

}  // namespace halcyra
