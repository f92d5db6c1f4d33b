/*
 * Does the registry's recurring work: cool-downs and delayed removals are counted down, the model
 * pool is aged and the number of drawn player models is kept within the option. The order inside
 * Update matters. Removals run before the sort, so the list of nearest players is rebuilt from
 * those still registered, and the draw limit then walks the list the sort has just filled.
 */
#include <algorithm>

#include "characters/char_animator.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr double kPoolSeconds = 300;

}  // namespace

void ObjectManager::Update() {
    for (float* seconds :
         {&levelRankSendCoolTime, &powerRankSendCoolTime, &pvpRankSendCoolTime, &infinityRankSendCoolTime}) {
        if (*seconds > 0) *seconds -= Time::Delta();
    }
    WatchSingleMode();
    if (warningSeconds_ > 0) {
        warningSeconds_ -= Time::Delta();
        if (warningSeconds_ <= 0) SetPkWarningPlayer(nullptr);
    }
    RunDelayedRemovals();
    SortPlayersByDistance();
    LimitDrawnPlayers();
}

void ObjectManager::FixedUpdate() {
    for (auto& [path, models] : gameObjectPool_) {
        // PoolModel appends with the current time, so the front is the oldest entry and the loop
        // may stop at the first one young enough.
        while (!models.empty() && Time::Real() - models.front().t > kPoolSeconds) {
            if (models.front().obj) models.front().obj->Destroy();
            models.pop_front();
        }
    }
}

// A teleport request switches single mode on ahead of its answer, which may never come.
void ObjectManager::WatchSingleMode() {
    Network_Send& sender = *Network_Send::instance;
    if (!sender.singleMode() || !playerData || playerData->isSinggleMap) return;

    // Clamping makes the test for zero below exact: with 0.01 left and a frame of 0.02 the result
    // is 0, not -0.01.
    sender.singleCheckTime = std::max(0.0f, sender.singleCheckTime - Time::Delta());
    if (sender.singleCheckTime == 0) sender.SetSingleMode(false);
}

void ObjectManager::RunDelayedRemovals() {
    // Due ids are gathered first, so the map is not changed while the loop walks it.
    std::vector<int> due;
    for (auto& [oid, seconds] : secondsToRemoval_) {
        seconds -= Time::Delta();
        if (seconds < 0) due.push_back(oid);
    }
    for (const int oid : due) {
        secondsToRemoval_.Remove(oid);
        RemoveObject(oid);
    }
}

void ObjectManager::SortPlayersByDistance() {
    nearestPlayers_.clear();
    const Ref<Node> local = playerGameObject();
    if (!local) return;

    for (const auto& [pid, player] : players_) {
        // Whoever passes here has an object record, which LimitDrawnPlayers relies on when it
        // dereferences objectData without a check.
        if (player->isMyPlayer || !player->objectData || !player->objectData->gameObject) continue;
        player->distFromPlayer = Distance(local->Position(), player->objectData->Position());
        nearestPlayers_.push_back(player);
    }
    std::ranges::stable_sort(nearestPlayers_, {}, [](const auto& player) { return player->distFromPlayer; });
}

void ObjectManager::LimitDrawnPlayers() const {
    const int limit = OptionManager::instance->UnitCount;
    int count = 0;
    for (const Shared<PlayerData>& player : nearestPlayers_) {
        const ObjectData& object = *player->objectData;
        const Ref<Node> model = object.animator ? object.animator->Model() : nullptr;
        if (!model || object.HasState(CGSF_INVISIBLE_GM | CGSF_DEAD)) continue;
        // A limit of 0 draws everybody. With a limit of 2 the counts 0 and 1 are shown and the
        // third nearest is hidden; players skipped above use up no place.
        model->SetActive(limit == 0 || count < limit);
        ++count;
    }
}

}  // namespace halcyra
