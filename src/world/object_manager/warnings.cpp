#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kPkWarningSeconds = 10;

}  // namespace

void ObjectManager::SetPkWarningPlayer(const Shared<PlayerData>& attacker) {
    pkWarningPlayer_ = attacker;
    warningSeconds_ = attacker ? kPkWarningSeconds : 0;

    const Ref<Node> effect = UIGame::instance ? UIGame::instance->pkwarningEffect : nullptr;
    if (!effect) return;
    // Showing it afresh plays it from its start.
    effect->SetActive(false);
    effect->SetActive(static_cast<bool>(attacker));
}

}  // namespace halcyra
