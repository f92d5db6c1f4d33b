// What skills do to a character's footing: knock-backs, stuns, falls and pulls, and its own rushes and back-steps.
#include "app/resources/resource_manager.h"
#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "data/util/nodes.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "net/network_send.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"

namespace halcyra {
namespace {

constexpr const char* kStunEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/stun_eff.prefab";
constexpr const char* kPullEffect = "Assets/Design/Fx/Prefabs/Guardian_debuff_Eff/Zeras_debuff02.prefab";

Vec3 ClipToMesh(Vec3 from, Vec3 to) {
    const auto edge = Navigation::Mesh().Raycast(from, to);
    return edge ? edge->position : to;
}

}  // namespace

// --- Knock-back ---

void CharAnimator::KnockBack(const Shared<ObjectData>& attacker, int tenths) {
    if (knockbackCoroutine_ || !attacker) return;
    const float distance = FromTenths(static_cast<float>(tenths));
    knockbackCoroutine_ = StartRoutine("RunKnockBack", RunKnockBack(attacker->Position(), distance));
}

Routine CharAnimator::RunKnockBack(Vec3 attackerPosition, float distance) {
    constexpr float kSlideSeconds = 0.5f;
    constexpr float kRecoverySeconds = 1.5f;
    StopSkill();
    StopMoveTarget();
    StopQuest();
    StopAutoAttackRoutine();
    isUsePad = false;
    if (animator) animator->Play("KnockBack");

    Node& node = GetNode();
    Face(attackerPosition - node.Position());
    const Vec3 velocity = -node.Forward() * (distance / kSlideSeconds);
    for (float elapsed = 0; elapsed < kSlideSeconds; co_await NextFrame()) {
        const float before = std::exchange(elapsed, std::min(elapsed + Time::Delta(), kSlideSeconds));
        const Vec3 position = ClipToMesh(node.Position(), node.Position() + velocity * (elapsed - before));
        node.SetPosition(Navigation::Mesh().Sample(position, 1).value_or(position));
    }
    ReportPosition();

    co_await Seconds(kRecoverySeconds);
    isUsePad = true;
}

void CharAnimator::ReportPosition() const {
    if (!IsLocalPlayer()) return;
    const Vec3 position = GetNode().Position();
    Network_Send::instance->C2G_PcMove_Run_Packet(position.x, position.y, position.z, GetNode().Yaw());
}

// --- Stun ---

void CharAnimator::Stun(float milliseconds) {
    if (!GetNode().Active()) return;
    stopstun();
    StopAutoAttackRoutine();
    StopRun();
    StopSkill();
    initMove();
    runStunCoroutine = StartRoutine("RunStun", RunStun(FromMilliseconds(milliseconds)));
}

Routine CharAnimator::RunStun(float seconds) {
    if (IsBodyShown()) animator->Play("Stun");
    if (charEvent_) {
        const Ref<Node> effect = charEvent_->CreateEffectObj(kStunEffect, false, TopSocket(), 0, true);
        stuneffect_ = effect ? effect->Get<AutoDestroy>() : nullptr;
        if (stuneffect_) stuneffect_->destroyDelayTime = seconds;

        for (; seconds > 0 && !objData->isDead(); co_await NextFrame()) seconds -= Time::Delta();
        stopstun();
    }
    if (IsBodyShown()) animator->Play("idle");
}

void CharAnimator::stopstun() {
    runStunCoroutine.Stop();
    if (const Ref<AutoDestroy> effect = std::exchange(stuneffect_, {})) effect->DestroyThis();
}

// --- Falls ---

// The time that it takes to get up counts towards the length of both.
void CharAnimator::Airborne(float milliseconds, bool reset) {
    constexpr float kRiseSeconds = 1.1f;
    if (abNormal_ && !reset) return;
    abNormal_.Stop();
    StopRun();
    abNormal_ = StartRoutine(RunAbnormal("airborne", FromMilliseconds(milliseconds) - kRiseSeconds));
}

void CharAnimator::KnockDown(float milliseconds) {
    constexpr float kRiseSeconds = 1;
    if (abNormal_) return;
    StopRun();
    abNormal_ = StartRoutine(RunAbnormal("knockdown", FromMilliseconds(milliseconds) - kRiseSeconds));
}

Routine CharAnimator::RunAbnormal(std::string state, float seconds) {
    if (animator) animator->PlayFrom(state);
    co_await Seconds(seconds);
    if (animator) animator->Play(animator->HasState("standup") ? "standup" : "idle");
}

// --- Rush and back-step ---

// The rush stops in front of the target, where the two bodies meet: a broad body reaches out towards its attacker as
// far as its row says, as it does for the run into a blow's reach. A target that comes to meet the rush, with a rush of
// its own, is met where it then stands, rather than passed into.
void CharAnimator::RunRush(float rushTime) {
    // Both bodies are a quarter of a unit thick.
    constexpr float kGap = 0.5f;
    const Shared<ObjectData> target = targetData();
    if (!target) return;
    MovePos(GetNode().Position());

    const Vec3 start = GetNode().Position();
    const float gap = kGap + FromTenths(AttackVolume(*target).value_or(0));
    const Vec3 apart(start.x - target->Position().x, 0, start.z - target->Position().z);
    // One who stands against the body already stays there, rather than rushing back out.
    Vec3 end = Length(apart) <= gap ? start : target->Position() + Normalized(apart) * gap;
    // The hole that a standing body leaves in the mesh may be narrower than the body.
    const auto edge = Navigation::Mesh().Raycast(start, target->Position());
    if (edge && Distance(start, edge->position) < Distance(start, end)) end = edge->position;
    RestartRoutine(kRunningRush, Glide(end, rushTime, target, gap));
}

void CharAnimator::RunBackStep(float rushTime, float dist) {
    const Vec3 start = GetNode().Position();
    RestartRoutine(kRunningBackStep, Glide(ClipToMesh(start, start - GetNode().Forward() * dist), rushTime));
}

Routine CharAnimator::Glide(Vec3 end, float seconds, Shared<ObjectData> meeting, float gap) {
    const Vec3 start = GetNode().Position();
    // Short of the gap by more than the rounding of the end's own place.
    constexpr float kTolerance = 0.01f;
    const auto meets = [&](Vec3 place) {
        return meeting && meeting->gameObject && Length(Flat(place - meeting->Position())) < gap - kTolerance;
    };
    for (float remaining = seconds; remaining > 0; co_await NextFrame()) {
        const Vec3 place = Lerp(end, start, remaining / seconds);
        if (meets(place)) co_return;
        MovePos(place);
        remaining -= Time::Delta();
    }
    if (!meets(end)) MovePos(end);
}

// --- Pull ---

void CharAnimator::HitSpecialSkill(int special_type, const Shared<ObjectData>& attacker) {
    constexpr int kPull = 1;
    if (special_type == 0 || !objData || objData->isDead() || objData->IsDeadOnServer()) return;
    StopSkill();
    StopMoveTarget();
    if (special_type != kPull || !attacker) return;
    EndPull();
    RestartRoutine(kRunPullCharacter, RunPullCharacter(attacker->Position()));
}

Routine CharAnimator::RunPullCharacter(Vec3 goal) {
    constexpr float kPullSeconds = 0.33f;
    constexpr float kNearEnough = 3;
    Node& node = GetNode();
    if (const Ref<Node> look = ResourceManager::instance->LoadEffect(kPullEffect)) {
        const Ref<Node> effect = Instantiate(look, node);
        CommonUtil::InitTransform(effect);
        effect->DestroyAfter(1);
    }
    objData->AddBuffState(BSF_PULL);
    isUsePad = false;

    Face(goal - node.Position());
    const float speed = Distance(node.Position(), goal) / kPullSeconds;
    for (float elapsed = 0; Distance(node.Position(), goal) > kNearEnough; co_await NextFrame()) {
        elapsed += Time::Delta();
        if (StepTowards(node, goal, speed * Time::Delta(), 0)) ReportPosition();
        if (elapsed > kPullSeconds) break;
    }
    isUsePad = true;
    EndPull();
}

void CharAnimator::EndPull() {
    StopRoutine(kRunPullCharacter);
    if (objData && objData->HasBuffState(BSF_PULL)) objData->RemoveBuffState(BSF_PULL);
}

}  // namespace halcyra
