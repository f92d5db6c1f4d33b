// The other bodies that a player takes for a while.
#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/nodes.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "presentation/effects/char_events.h"
#include "presentation/looks/model_parts.h"

namespace halcyra {
namespace {

// Swaps the character's body for a form and back again, as the buff states on `objData` ask.
// StartChangeDebuff and StartChangeGuardian read those states, stop whatever swap is under way and
// start one of four named routines. The routines that take on a form first pass through
// LeaveGuardian, which sends the player's guardian away, and then load the new body with
// MakeModel; RunChangePlayer loads the player's own body and makes the guardian again. The chariot
// loads two bodies in turn and keeps the first in `rider_` until it can be seated, so `rider_` may
// outlive a swap that was cut short.
constexpr const char* kGoatBody = "Assets/Design/Char/Guardian/Prefabs/Guardian_Goat";
constexpr const char* kChariotBody = "Assets/Design/Level/Ani_Prop/Chariot";
constexpr const char* kCatapultBody = "Assets/Design/Level/Ani_Prop/Catapult";
// Where the guardian stood, and where the player turns back.
constexpr const char* kTransformEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Transform_Eff.prefab";
// On the player who takes the form.
constexpr const char* kTransformingEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Transform_Eff02.prefab";
constexpr const char* kSaddle = "Saddle";

constexpr const char* kRunChangeGuardian = "RunChangeGuardian";
constexpr const char* kRunChangeChariot = "RunChangeChariot";
constexpr const char* kRunChangeCatapult = "RunChangeCatapult";
constexpr const char* kRunChangePlayer = "RunChangePlayer";
constexpr const char* kRunAutoAttack = "RunAutoAttack";

// Enables the renderers in the whole tree, skinned and rigid alike; the vehicles call it once
// their load is complete.
void ShowMeshes(const Ref<Node>& root) {
    if (!root) return;
    for (const Ref<StaticMesh>& mesh : root->GetAllInTree<StaticMesh>(Node::Search::All)) mesh->SetEnabled(true);
    for (const Ref<SkinnedMesh>& mesh : root->GetAllInTree<SkinnedMesh>(Node::Search::All)) mesh->SetEnabled(true);
}

}  // namespace

// The debuff wins over a chosen form: with both BSF_TRANSFORMDEBUFF and BSF_TRANSFORM set, the
// goat is loaded. With neither set, the player turns back.
void CharAnimator::StartChangeDebuff() {
    if (objData->HasBuffState(BSF_TRANSFORMDEBUFF)) {
        StopSwaps();
        StartRoutine(kRunChangeGuardian, RunChangeGuardian(kGoatBody));
    } else if (objData->HasBuffState(BSF_TRANSFORM)) {
        StartChangeGuardian();
    } else {
        StopSwaps();
        StartRoutine(kRunChangePlayer, RunChangePlayer());
    }
}

// The vehicle states count only together with BSF_TRANSFORM: with BSF_TRANSFORM_CHARIOT alone, the
// last branch turns the player back. That branch leaves a body under the transform debuff as it
// is.
void CharAnimator::StartChangeGuardian() {
    const bool isTransformed = objData->HasBuffState(BSF_TRANSFORM);
    if (isTransformed && objData->HasBuffState(BSF_TRANSFORM_CHARIOT)) {
        StopSwaps();
        StartRoutine(kRunChangeChariot, RunChangeChariot());
    } else if (isTransformed && objData->HasBuffState(BSF_TRANSFORM_CARAPULT)) {
        StopSwaps();
        StartRoutine(kRunChangeCatapult, RunChangeCatapult());
    } else if (isTransformed) {
        // Both lookups come before StopSwaps, so a form that can't be found leaves a running swap
        // undisturbed.
        if (!playerData) return;
        const auto guardian = GetTable<TXGameTable::XML_Guardian_Table>()->Find(playerData->guardian_Index());
        if (!guardian) return;
        StopSwaps();
        StartRoutine(kRunChangeGuardian, RunChangeGuardian(guardian->path));
    } else if (!objData->HasBuffState(BSF_TRANSFORMDEBUFF)) {
        StopSwaps();
        StartRoutine(kRunChangePlayer, RunChangePlayer());
    }
}

// The path is taken by value because the routine reads it again after LeaveGuardian has waited,
// when the caller's string may be gone.
Routine CharAnimator::RunChangeGuardian(std::string path) {
    co_await LeaveGuardian();
    if (!playerData) co_return;
    objData->MakeModel(path, true);
    StopAutoAttackForSwap();
}

Routine CharAnimator::RunChangeCatapult() {
    co_await LeaveGuardian();
    if (!playerData) co_return;
    objData->MakeModel(kCatapultBody, true);
    StopAutoAttackForSwap();
    co_await AwaitModel();
    ShowMeshes(objData->gameObject);
}

// Loads the player's own body first, to have a rider, and then the chariot around it. The two
// loads must follow one another, since both report through the same `isLoadingComplete`.
Routine CharAnimator::RunChangeChariot() {
    co_await LeaveGuardian();
    if (!playerData) co_return;
    StopAutoAttackForSwap();
    objData->MakeModel(objData->bodyFilePath, false);
    co_await AwaitModel();

    if (animator) {
        // From here until the seat is found, `rider_` is what keeps hold of the first body; its
        // animator is switched off and it waits under the character's own node.
        rider_ = &animator->GetNode();
        rider_->Add<VehiclePlayer>()->animator = this;
        animator->SetEnabled(false);
        CommonUtil::PlaceUnder(rider_, &GetNode());
        // The vehicle's load must not take the rider along.
        animator = nullptr;
    }
    objData->MakeModel(kChariotBody, true);
    co_await AwaitModel();
    ShowMeshes(objData->gameObject);

    // `animator` was cleared above, so here it can only be the one that came with the chariot.
    const Ref<Node> saddle = animator ? CommonUtil::FindChild(&animator->GetNode(), kSaddle) : nullptr;
    if (saddle && rider_) {
        CommonUtil::PlaceUnder(rider_, saddle);
        CommonUtil::InitTransform(rider_);
        // Once seated, the rider belongs to the chariot's tree. Letting go of it here keeps
        // RunChangePlayer from destroying it separately; without a saddle it stays in `rider_` for
        // that routine to remove.
        rider_ = nullptr;
    }
}

// A form that ended while its body was loading turns back too, and a rider that was never seated goes with it.
Routine CharAnimator::RunChangePlayer() {
    co_await NextFrame();
    const bool isLoading = !objData->isLoadingComplete;
    // Having no animator is accepted during a load, because the chariot's swap clears it between
    // its two bodies.
    if (!playerData || (!animator && !isLoading)) co_return;
    StopSkill();
    ShowTransformEffect(kTransformEffect, &GetNode());
    if (rider_) rider_->DestroyNow();
    rider_ = nullptr;
    objData->MakeModel(objData->bodyFilePath, false);
    // LeaveGuardian destroyed the guardian when the form was taken, so a player who has one chosen
    // gets it made anew; index 0 means none.
    if (playerData->guardian_Index() != 0) playerData->MakeGuardian();
    StopAutoAttackForSwap();
}

void CharAnimator::StartChange(const std::string& path) {
    StartRoutine("StartChangeModel", StartChangeModel(path));
}

Routine CharAnimator::StartChangeModel(std::string path) {
    objData->LoadingStart(path);
    co_return;
}

void CharAnimator::FinishChange() {
    StartRoutine("FinishChangeModel", FinishChangeModel());
}

Routine CharAnimator::FinishChangeModel() {
    co_return;
}

// --- Private steps ---

// Only a player's body has a guardian to leave; the caller looks at `playerData` afterwards.
Routine CharAnimator::LeaveGuardian() {
    // A frame passes before `playerData` is first read, and callers must read it again, since this
    // routine also ends early without it.
    co_await NextFrame();
    if (!playerData) co_return;
    StopSkill();
    const Ref<Node> guardian = playerData->guardianObject;
    if (guardian && guardian->Get<GuardianAI>()) {
        co_await NextFrame();
        // The guardian may have gone during the frame's wait, so both it and its brain are looked
        // up afresh before they are used.
        if (const Ref<GuardianAI> brain = guardian ? guardian->Get<GuardianAI>() : nullptr) {
            brain->StopAttckMotion();
            brain->SetEnabled(false);
            ShowTransformEffect(kTransformEffect, guardian);
        }
    }
    ShowTransformEffect(kTransformingEffect, &GetNode());
    // Reached with or without a GuardianAI: a guardian that lacks one gets no effect of its own
    // but is destroyed all the same.
    if (playerData->guardianObject) playerData->guardianObject->Destroy();
}

// The effect stays where it was made.
void CharAnimator::ShowTransformEffect(const char* path, Ref<Node> where) {
    if (!charEvent_) return;
    const Ref<Node> effect = charEvent_->CreateEffectObj(path, false, where, 0, false);
    if (effect) effect->SetParentInPlace(nullptr);
}

// Stops the routine by name and empties the handle as well, since the handle is what tells whether
// an attack is running.
void CharAnimator::StopAutoAttackForSwap() {
    if (!runAutoAttack) return;
    StopRoutine(kRunAutoAttack);
    runAutoAttack = {};
}

// Each swap is stopped by its name, whichever is running, so that two of them never load bodies
// against each other.
void CharAnimator::StopSwaps() {
    for (const char* name : {kRunChangeGuardian, kRunChangeChariot, kRunChangeCatapult, kRunChangePlayer}) {
        StopRoutine(name);
    }
}

// To be awaited after MakeModel; if the body is already complete, it returns without waiting for a
// frame.
Routine CharAnimator::AwaitModel() {
    if (objData->isLoadingComplete) co_return;
    co_await Until([this] { return objData->isLoadingComplete; });
}

}  // namespace halcyra
