/*
 * Polls the own player's distance each frame for two independent components: one asks for a
 * teleport, the other switches the gate's look. PortalObject works through two latches, InBound
 * for the effect and InPlayer for the request; Update sets them when the player steps in and
 * clears them when the player steps out. PortalObjectAni keeps no latch and derives its look from
 * the distance alone.
 */
#include "modes/autoplay/portal_object.h"

#include "app/resources/resource_manager.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/animation/animator.h"
#include "net/network_send.h"
#include "net/world/network_object_pc.h"
#include "presentation/effects/auto_destroy.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kTeleportEffect = "Assets/Design/Fx/Prefabs/Opening_Eff/Teleport_Eff_cast2.prefab";
// The look opens at this distance on the ground plane, whatever the portal's range.
constexpr float kOpenDistance = 10;

Ref<Node> PlayerBody() {
    const Shared<ObjectData> player = LocalObject();
    return player ? player->gameObject : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(PortalObject);
HALCYRA_COMPONENT(PortalObjectAni);

void PortalObject::Describe(Type<PortalObject>& type) {
    type.Field("range", &PortalObject::range);
    type.Field("mapID", &PortalObject::mapID);
}

// A player who is placed inside, by a teleport or a load, must leave before the portal takes it anywhere.
void PortalObject::OnStart() {
    const Ref<Node> player = PlayerBody();
    // Without a player both latches keep their default of true, so one who appears later must
    // first be seen outside before the portal acts.
    if (!player) return;
    InBound = InPlayer = Distance(GetNode().Position(), player->Position()) < range;
}

void PortalObject::Update() {
    const Ref<Node> player = PlayerBody();
    if (!player) return;
    // A player exactly at the range counts as outside: with a range of 1, a distance of 1 already
    // clears both latches.
    if (CommonUtil::Distance2D(GetNode().Position(), player->Position()) >= range) {
        InBound = InPlayer = false;
        return;
    }
    if (!InBound) {
        InBound = true;
        ShowTeleportEffect(player->Position());
    }
    if (!InPlayer) {
        if (const Ref<NetworkObjectPC> reporter = player->Get<NetworkObjectPC>()) reporter->isPause = true;
        StartRoutine("RunTeleport", RunTeleport());
        // Latched in the same frame, so the next Update does not start a second request while the
        // player still stands inside.
        InPlayer = true;
    }
}

void PortalObject::ShowTeleportEffect(Vec3 position) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(kTeleportEffect);
    if (!original) return;
    teleportEff = Instantiate(original, position, Quat(1, 0, 0, 0));
    teleportEff->GetOrAdd<AutoDestroy>();
}

Routine PortalObject::RunTeleport() {
    if (const Shared<ObjectData> player = LocalObject(); player && player->animator) player->animator->isUsePad = false;
    // Drops only the reference; the effect node carries its own AutoDestroy from
    // ShowTeleportEffect.
    teleportEff = nullptr;
    Network_Send::instance->C2G_Teleport(mapID, true);
    co_return;
}

void PortalObjectAni::Describe(Type<PortalObjectAni>& type) {
    type.Field("enterObj", &PortalObjectAni::enterObj).Optional();
    type.Field("exitObj", &PortalObjectAni::exitObj).Optional();
}

void PortalObjectAni::OnStart() {
    _animator = GetNode().Get<Animator>();
}

// Written every frame, not only on a change.
void PortalObjectAni::Update() {
    const Ref<Node> player = PlayerBody();
    // A node without an Animator stops here too, so its enterObj and exitObj stay as they were
    // authored.
    if (!_animator || !player) return;
    const bool isNear = CommonUtil::Distance2D(GetNode().Position(), player->Position()) < kOpenDistance;
    _animator->SetBool("IsEnter", isNear);
    for (const Ref<Node>& node : enterObj) {
        if (node) node->SetActive(isNear);
    }
    for (const Ref<Node>& node : exitObj) {
        if (node) node->SetActive(!isNear);
    }
}

}  // namespace halcyra
