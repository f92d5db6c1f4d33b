/*
 * Answers small questions for the HUD about the local player, the rules of attack and class icons,
 * and puts the HUD away behind a covering screen. The free functions keep no state and read the
 * current singletons on each call. HudAway alone remembers something: Take records what it
 * switched off, and GiveBack uses that record up.
 */
#include "ui/hud/hud_helpers.h"

#include <array>
#include <utility>

#include "characters/char_animator.h"
#include "presentation/camera/camera_controller.h"
#include "ui/hud/ui_game.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kOwnProtectionText = 20065;
constexpr int kTargetProtectionText = 20066;

constexpr std::array kClassIcons{"icon_exil", "icon_lancer", "icon_edge", "icon_gunner", "icon_soul"};

bool IsInFreePkZone(const ObjectData& object) {
    return object.animator && object.animator->isFreePKZone;
}

}  // namespace

Ref<CharAnimator> LocalController() {
    const Shared<ObjectData> object = LocalObject();
    return object ? object->animator : nullptr;
}

void TakeManualControl(CharAnimator& controller) {
    controller.StopQuest();
    controller.StopMoveTarget();
}

bool IsSiegeGettingReady() {
    return GuildManager::instance->isWarReady();
}

std::optional<int> PlayerKillRefusal(const ObjectData& target) {
    const ObjectData& own = *LocalObject();
    if (own.HasState(CGSF_PK_CANT) && !IsInFreePkZone(own)) return kOwnProtectionText;
    // The player's own protection, checked first, falls away when the player stands in a free PK
    // zone; the target's does so only when both stand in one.
    if (target.HasState(CGSF_PK_CANT) && !(IsInFreePkZone(own) && IsInFreePkZone(target))) return kTargetProtectionText;
    return std::nullopt;
}

std::string_view ClassIconName(int pcClass) {
    // There are five icons, 0 to 4, so a class of 5 gets icon_exil.
    return InRange(kClassIcons, pcClass) ? kClassIcons[pcClass] : kClassIcons.front();
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(isActive);
    }
}

// Each Take needs its GiveBack before the next one, because both records are overwritten here.
void HudAway::Take() {
    took_ = UIGame::instance && UIGame::instance->ActiveSelf();
    if (took_) UIGame::instance->SetActive(false);
    const Ref<CameraController> camera = CameraController::instance;
    // A camera that is already off is not recorded, so GiveBack will not switch it on.
    bars_ = camera && camera->objectUICamera && camera->objectUICamera->ActiveSelf() ? camera->objectUICamera : nullptr;
    if (bars_) bars_->SetActive(false);
}

void HudAway::GiveBack() {
    // Each record is cleared as it is read, which makes a second GiveBack do nothing.
    if (std::exchange(took_, false) && UIGame::instance) UIGame::instance->SetActive(true);
    if (const Ref<Node> bars = std::exchange(bars_, nullptr)) bars->SetActive(true);
}

}  // namespace halcyra
