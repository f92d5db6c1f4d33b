/*
 * Keeps one player's guardian index, level, table row and scene node in step. ChangeGuardian drops
 * what belonged to the old guardian before it looks at the new index, then MakeGuardian spawns a
 * node and copies owner, index and level into its GuardianAI. A level set while no guardian is out
 * is still stored and reaches the next one spawned.
 */
#include <utility>

#include "characters/ai/guardian_ai.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "engine/scene/node.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "world/object_manager.h"

namespace halcyra {

void PlayerData::ChangeGuardian(int guardianIndex) {
    if (guardianIndex == guardianIndex_) return;
    const int previous = std::exchange(guardianIndex_, guardianIndex);
    // The member has to be empty before MakeGuardian runs, because that method returns at once
    // when a node exists.
    if (const Ref<Node> dismissed = std::exchange(guardianObject, {})) dismissed->Destroy();
    guardianData = {};

    if (guardianIndex != 0) {
        // A transformed player has become the guardian.
        if (objectData && objectData->HasBuffState(BSF_TRANSFORM)) return;
        guardianData = GetTable<XML_Guardian_Table>()->Find(guardianIndex);
        MakeGuardian();
        return;
    }

    // Only a change to 0 gets this far, so previous is the guardian whose effect is switched off.
    const Shared<PlayerData> local = LocalPlayer();
    if (local && local->nPID == nPID && UIGamePad::instance) {
        UIGamePad::instance->OnRecvChangeGuardian();
        UIGamePad::instance->SetGuardianEffect(previous, false);
    }
}

void PlayerData::SetGuardianLevel(int level) {
    guardianLevel_ = level;
    if (const Ref<GuardianAI> guardian = guardianAi()) guardian->guardianLevel = level;
}

void PlayerData::MakeGuardian() {
    if (guardianObject) return;
    guardianObject = Node::Create("Guardian");
    const Ref<GuardianAI> guardian = guardianObject->Add<GuardianAI>();
    guardian->ownerPID = nPID;
    guardian->guardianIndex = guardianIndex_;
    guardian->guardianLevel = guardianLevel_;
}

Ref<GuardianAI> PlayerData::guardianAi() const {
    return guardianObject ? guardianObject->Get<GuardianAI>() : Ref<GuardianAI>();
}

}  // namespace halcyra
