// The controller's life, its frame, the body's sockets and parameters, zones, death and revival.
#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "modes/achievements/client_achievement_manager.h"
#include "modes/quests/quest_manager.h"
#include "net/world/network_object_npc.h"
#include "net/world/network_object_pc.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Keeps a character's body in step with its data. Each frame updates buffs, target, stance and
// death first, then starts a reserved skill or hands over to auto-battle, and handles movement
// last. Death and revival are found by comparing the data with what the animator shows, so a body
// that lost its pose is put right again. Parameter ids and sockets are looked up on the current
// body, and zone volumes set flags on the character.
constexpr Color kSafeColor = Color::FromBytes(175, 255, 247);
constexpr Color kDangerColor = Color::FromBytes(255, 59, 59);
constexpr const char* kRevivalEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Resurrection_eff.prefab";

Ref<Animator> FindBody(const Node& root) {
    for (const Ref<Animator>& candidate : root.GetAllInTree<Animator>()) {
        // The root may carry an animator of its own, which is not the body. With no other one the
        // result is empty, and the parameter ids then stay 0.
        if (&candidate->GetNode() != &root) return candidate;
    }
    return {};
}

// What the client has spawned can only have been killed by the local player.
bool IsLocalPlayersKill(const ObjectData& victim) {
    if (victim.nOID < 0) return true;
    const Shared<ObjectData> local = LocalObject();
    if (!local) return false;
    const Shared<ObjectData> killer = ObjectManager::instance->GetObject(victim.killMeID);
    // A kill by something the local player owns counts as his, but only while that killer can
    // still be found.
    return victim.killMeID == local->nOID || (killer && killer->ownerID() == local->nOID);
}

void CreditKill(const ObjectData& victim) {
    QuestManager::instance->killMonster(victim.charID);
    ClientAchievementManager& achievements = *ClientAchievementManager::instance;
    achievements.CheckAchieveMentList(ACHIEVEMENT_TYPE::NPC_KILL, victim.charID, 1);
    // The achievement counts types from 1, so MonsterType 0 is reported as 1.
    if (victim.isMonster) achievements.CheckAchieveMentList(ACHIEVEMENT_TYPE::NPC_ALL_KILL, victim.MonsterType + 1, 1);
}

void ShowZoneOnHud(bool isSafe) {
    const Color color = isSafe ? kSafeColor : kDangerColor;
    if (UIGame::instance) {
        UIGame::instance->mapName->SetColor(color);
        // Entering a safe zone turns the auto button off; leaving it does not turn it back on.
        if (isSafe) UIGame::instance->SetAutoBtn(false);
    }
    if (UITimeCounter::instance) UITimeCounter::instance->dungeonNameLabel->SetColor(color);
}

}  // namespace

HALCYRA_COMPONENT(CharAnimator);

void CharAnimator::Describe(Type<CharAnimator>& type) {
    // Clip events that the model passes on to its root.
    type.Method("TeleportTarget", &CharAnimator::TeleportTarget);
    type.Method("setTargetPos", &CharAnimator::setTargetPos);
    type.Method("CollectComplete", &CharAnimator::CollectComplete);
}

void CharAnimator::OnCreate() {
    const Node& root = GetNode();
    animator = FindBody(root);
    // The ids are read from the animator, so it has to be found first.
    SetHash();
    networkObject = root.GetInParents<NetworkObjectNPC>();
    networkObjectPC = root.GetInParents<NetworkObjectPC>();
    characterCamera = root.GetInTree<Camera>();
    FindMotionBlur();
}

void CharAnimator::OnStart() {
    if (characterCamera) characterCamera->SetActive(false);
    charController_ = Get<CharacterCollider>();
    StartRoutine("RunRimEffectAppear", RunRimEffectAppear());
}

// Destruction comes through here too.
void CharAnimator::OnHide() {
    StopQuest();
    StopSkill();
    stopstun();
    StopAutoAttackRoutine();
    knockbackCoroutine_.Stop();
    EndPull();
}

void CharAnimator::Update() {
    if (!objData || !animator || !animator->ActiveSelf()) return;
    if (ObjectManager::instance && ObjectManager::instance->CheckObjData(objData)) {
        // Nothing below may run for a character whose node has just been destroyed.
        GetNode().Destroy();
        return;
    }

    if (playerData && playerData == LocalPlayer()) UpdateLocalPlayer();
    objData->UpdateBuffTime();
    if (playerData) {
        DropLostTarget();
        UpdateStance();
    }
    UpdateDeath();

    // While stunned, a reserved skill stays reserved, and auto-battle is neither started nor
    // stopped from here.
    if (!runStunCoroutine) {
        if (!IsRunningAttack() && reserveSkill != 0) {
            // The reserve is emptied before OnSkill runs, so a skill that is reserved during that
            // call is not wiped out afterwards.
            OnSkill(std::exchange(reserveSkill, 0));
        } else {
            // Also reached while an attack runs with a skill in reserve. Auto-battle then holds
            // back by itself, as it casts nothing while reserveSkill is set.
            OnRunAutoAttack(isActiveAuto_);
        }
    }
    UpdateMovement();

    if (!IsRunningAttack()) isCombo_ = false;
    SetParameter(animatorHash_.isCombo, isCombo_);
}

void CharAnimator::UpdateLocalPlayer() {
    playerData->UpdateSkillCoolTime();
    // Auto-battle stays near the place where the player last steered.
    if (IsPadHeld() || userSelectTargetData()) autoStartPos = GetNode().Position();
}

void CharAnimator::UpdateStance() {
    if (animatorHash_.isCombatArea == 0) return;
    // Without a manager the stance is the combat one. The animators take it as a float, 1 or 0.
    const bool isCombatArea = !HalcyraManager::instance || HalcyraManager::instance->isCombatArea;
    SetParameter(animatorHash_.isCombatArea, isCombatArea);
    if (weaponAnimator && weaponAnimator->Shown()) weaponAnimator->SetFloat(animatorHash_.isCombatArea, isCombatArea);
}

bool CharAnimator::IsLocalPlayer() const {
    // An id of 0 is ruled out first, or every character without a player id would match while
    // playerUID is 0.
    return objData && objData->nPID != 0 && ObjectManager::instance &&
           objData->nPID == ObjectManager::instance->playerUID;
}

// --- Parameters and sockets ---

void CharAnimator::SetHash() {
    // Cleared before the check, so that without an animator no ids of an earlier body remain.
    animatorHash_ = {};
    if (!animator) return;
    animatorHash_ = {
        .isMove = animator->ParameterId(strHash_IsMove),
        .moveSpeed = animator->ParameterId(strHash_Move_Speed),
        .idleEmotion = animator->ParameterId(strHash_Idle_Emotion),
        .isCombo = animator->ParameterId(strHash_IsCombo),
        .isDead = animator->ParameterId(strHash_IsDead),
        .isCombatArea = animator->ParameterId(strHash_IsCombatArea),
    };
}

void CharAnimator::SetParameter(int id, float value) {
    // Id 0 stands for no parameter. A value set while the body is hidden is dropped, not kept for
    // later, so callers that need it must set it again.
    if (id != 0 && IsBodyShown()) animator->SetFloat(id, value);
}

void CharAnimator::SetCharEvent(Ref<CharEvents> events) {
    charEvent_ = events;
    FindMotionBlur();
}

Ref<Node> CharAnimator::FindSocket(Ref<Node>& cache, std::string_view name) const {
    // A body that went back to the pool has taken its sockets along.
    if (cache && !cache->IsUnder(GetNode())) cache = nullptr;
    // A socket that was not found is not remembered, so the search is repeated on the next call.
    if (!cache) cache = (animator ? animator->GetNode() : GetNode()).FindInTree(name);
    return cache;
}

Ref<Node> CharAnimator::TopSocket() {
    const Ref<Node> socket = TopSocketTr();
    // Falls back to the character's own node, so callers such as Revive can use the result
    // unchecked, unlike that of TopSocketTr.
    return socket ? socket : Ref<Node>(GetNode());
}

Ref<Node> CharAnimator::TopSocketTr() {
    return FindSocket(topSocket_, "TopSocket");
}

Ref<Node> CharAnimator::HitTr() {
    return FindSocket(hitSocket_, "Hit_Eff");
}

Ref<Node> CharAnimator::CenterSocket() {
    return FindSocket(centerSocket_, "Bip001 Pelvis");
}

Ref<Node> CharAnimator::WingSocket() {
    return FindSocket(wingSocket_, "Wing_soket");
}

// --- Death and revival ---

void CharAnimator::UpdateDeath() {
    if (!animator) return;
    // The parameter tells, because a body may have been made dead, or have lost its pose while it was hidden.
    const bool showsDeath =
        animatorHash_.isDead != 0 && IsBodyShown() ? animator->GetBool(animatorHash_.isDead) : hasDied_;
    // Can be true again long after the death: if hasDied_ is true but a shown body has its
    // parameter at false, Die runs once more to restore the pose.
    if (objData->isDead() && !showsDeath) Die();
    if (!objData->isDead() && showsDeath) Revive();
    // Must come after Die, which reads the old value to tell a new death from a repeated one.
    hasDied_ = objData->isDead();
}

// May run several times for one death. What must happen once, such as kill credit and the quest's
// notice of the player's death, is guarded by hasDied_; the other steps can be repeated.
void CharAnimator::Die() {
    StopFeverMode();
    objData->SetPlayerVsMonsterBattle(false);
    SetParameter(animatorHash_.isDead, true);
    EffectClear();
    if (!hasDied_ && IsLocalPlayersKill(*objData)) CreditKill(*objData);

    const Shared<ObjectData> local = LocalObject();
    // The local player lets go of a target that has died, whoever killed it.
    if (local && local->animator && local->animator->targetData() == objData) local->animator->SetTargetData(nullptr);
    if (charController_) charController_->SetEnabled(false);

    if (IsLocalPlayer() && !hasDied_) {
        StopMoveTarget();
        if (isActiveAuto_ && UIGame::instance) UIGame::instance->ClickAutoBtn();
        QuestManager::instance->killPlayer();
    }
    // Players keep their bodies for revival, and objects are not hidden either. The handle keeps a
    // second hide from starting and lets Revive stop the first.
    if (objData->nPID == 0 && !objData->isObject && !hideEffect_) hideEffect_ = StartRoutine("RunHide", RunHide());
}

void CharAnimator::Revive() {
    StartRoutine("RunRimEffectAppear", RunRimEffectAppear());
    SetParameter(animatorHash_.isDead, false);
    TopSocket()->SetActive(true);
    if (charController_) charController_->SetEnabled(true);
    // Stopped before the dissolve is undone, or the hide routine could go on fading the body that
    // was just restored.
    hideEffect_.Stop();
    UndoDissolve();
    RevivalPlayer();
}

// Runs for every character that revives, not just players. Buffs are cleared before the maxima are
// read, so hp and mp are filled to the values that hold without them.
void CharAnimator::RevivalPlayer() {
    StopSkill();
    objData->ClearBuff();
    objData->status.cur_hp = objData->status.max_hp();
    objData->status.cur_mp = objData->status.max_mp();
    if (const auto events = GetNode().GetInTree<CharEvents>()) {
        events->CreateEffectObj(kRevivalEffect, false, nullptr, 0, true);
    }
}

// --- Zones ---

void CharAnimator::OnVolumeEnter(Collider& other) {
    CrossZone(other, true);
}

void CharAnimator::OnVolumeLeave(Collider& other) {
    CrossZone(other, false);
}

void CharAnimator::CrossZone(const Collider& zone, bool isInside) {
    const std::string& kind = zone.GetNode().GetLayer().Name();
    // The layer's name decides the kind of zone, and volumes on other layers change nothing. The
    // flags are kept for every character, while the HUD follows the local player alone.
    if (kind == "FreePKZone") isFreePKZone = isInside;
    if (kind != "SafeZone") return;
    if (IsLocalPlayer()) ShowZoneOnHud(isInside);
    isSafeZone = isInside;
}

}  // namespace halcyra
