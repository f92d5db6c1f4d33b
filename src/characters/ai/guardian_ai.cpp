/*
 * Each frame the guardian walks back to its owner, closes in on an enemy that fights the owner,
 * glares at it, or idles. Update leaves that choice to Decide, and asks only while no walk, glare
 * or skill is under way; the routine handles and isRunningSkill_ are the flags for this. Update
 * does nothing until the model has loaded and CompleteModel has filled animator_. A skill starts
 * in OnSkill, which casts through the local player's controller; the clip events then take over
 * place and size until EndSkill hands control back to Update.
 */
#include "characters/ai/guardian_ai.h"

#include "app/resources/res_object.h"
#include "app/resources/resource_manager.h"
#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "data/util/nodes.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "engine/timeline/timeline.h"
#include "modes/tutorial/tutorial_manager.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using enum E_SKILL_EFFECT_TARGET_TYPE;

// By the row's `ui_skillicon_type`.
constexpr const char* kSummonEffects[] = {
    "Assets/Design/Fx/Prefabs/Scene_Fx/Quickslot_Gaurdian_passive.prefab",
    "Assets/Design/Fx/Prefabs/Scene_Fx/Quickslot_Gaurdian_transform.prefab",
    "Assets/Design/Fx/Prefabs/Scene_Fx/Quickslot_Gaurdian_signature.prefab",
};
constexpr const char* kShrinkEffect = "Assets/Design/Fx/Prefabs/Mon_Garuda_A_EFF/Garuda_dis_eff03.prefab";

// It walks this much further in than its reach.
constexpr float kReachMargin = 0.5f;
// Not scaled by the frame time, unlike the turn in RunMove: 60 frames a second allow 300 degrees a
// second.
constexpr float kDegreesPerFrame = 5;

float EmotionInterval() {
    return Random().Float(4, 5);
}

// The first list that has an area decides, so their order matters: a skill with both a damage and
// a stun area is aimed by the damage. A missing row, missing effects or no area give sett_self,
// which OnRecvSkillStart treats as a skill around the owner.
E_SKILL_EFFECT_TARGET_TYPE AimOf(Row<XML_Skill> skill) {
    const auto effects = skill ? EffectsAt(*skill, 0) : nullptr;
    if (!effects) return sett_self;
    for (const auto* list : {&effects->se_damage, &effects->se_debuff, &effects->se_dot_by_target_hp_per,
                             &effects->se_knock_back, &effects->se_stun}) {
        if (const auto area = FirstArea(*list)) return area->skill_effect_target_type;
    }
    return sett_self;
}

Shared<ObjectData> TargetOf(const Shared<ObjectData>& object) {
    return object && object->animator ? object->animator->targetData() : nullptr;
}

// The owner's target, when that is near and fights back.
Shared<ObjectData> EngagedEnemy(const Shared<ObjectData>& owner) {
    constexpr float kGuardRadius = 10;
    const Shared<ObjectData> enemy = TargetOf(owner);
    // The two must target each other; an enemy busy with somebody else does not count. An empty
    // owner ends here too, as its target is null, so the next line may use it.
    if (!enemy || !enemy->gameObject || TargetOf(enemy) != owner) return {};
    return Distance(owner->Position(), enemy->Position()) <= kGuardRadius ? enemy : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(GuardianAI);

void GuardianAI::Describe(Type<GuardianAI>& type) {
    type.Method("OnRecvSkillStart", &GuardianAI::OnRecvSkillStart);
    type.Method("OnRecvSkillEnd", &GuardianAI::OnRecvSkillEnd);
}

// Looked up by ownerPID on each call instead of being kept, so callers must expect null at any
// time.
Shared<ObjectData> GuardianAI::OwnerObject() const {
    const Shared<PlayerData> owner = ObjectManager::instance ? ObjectManager::instance->GetPlayer(ownerPID) : nullptr;
    return owner ? owner->objectData : nullptr;
}

// --- Life ---

void GuardianAI::OnStart() {
    constexpr int kLastTutorialGuardian = 6;
    emotionTime_ = EmotionInterval();
    // guardianIndex must be set before the component starts: it is handed to data only here, ahead
    // of the reads of distances, skill and model path.
    data.SetGuardianIndex(guardianIndex);
    distanceMax_ = FromTenths(static_cast<float>(data.distance));
    distanceMin_ = FromTenths(static_cast<float>(data.distance_min));
    attackDistance_ = FromTenths(static_cast<float>(data.attack_distance));
    skill_effect_target_type_ = AimOf(FindSkill(data.skill_index));

    Node& node = GetNode();
    // Changes the record and not just the node, because RunSkillStart and EndSkill later take
    // their normal size from data.scale.
    if (TutorialManager::instance && guardianIndex <= kLastTutorialGuardian) data.scale = 1;
    node.SetLocalScale(Vec3(data.scale));
    if (const Shared<ObjectData> owner = OwnerObject()) {
        // A random point on the ground within distanceMin_ of the owner: with 3, a draw of (0.5,
        // -0.5) gives 1.5 along x and -1.5 along z. If the mesh offers no point, the raw place is
        // used.
        const Vec2 scatter = Random().InUnitDisc() * distanceMin_;
        const Vec3 place = owner->Position() + Vec3(scatter.x, 0, scatter.y);
        node.SetPosition(Navigation::Mesh().Sample(place, distanceMin_).value_or(place));
    }
    // Loading may finish after the guardian has gone, so the callback tests its reference before
    // using it.
    node.Add<ResObject>()->StartLoad(data.path, [self = Ref<GuardianAI>(this)](Ref<Node> model) {
        if (self) self->CompleteModel(model);
    });
}

void GuardianAI::OnDestroy() {
    if (oID_ != 0 && ObjectManager::instance) ObjectManager::instance->RemoveObject(oID_);
}

void GuardianAI::CompleteModel(Ref<Node> model) {
    animator_ = model->Get<Animator>();
    timeLine_ = model->GetInTree<Timeline>(Node::Search::All);
    if (timeLine_) timeLine_->SetActive(false);
    if (TutorialManager::instance && LocalObject()) CreateObject(*model);
    // Set before the pad is told, so that whatever OnRecvChangeGuardian runs finds the flag and
    // anim() ready.
    isLoadingComplete = true;

    const Shared<ObjectData> owner = OwnerObject();
    const auto events = model->GetInTree<CharEvents>();
    if (owner && owner->IsLocalPlayer() && UIGamePad::instance) {
        UIGamePad::instance->OnRecvChangeGuardian();
    } else if (owner && events) {
        // A guardian whose owner is not the local player takes over the owner's hidden state. The
        // early return also spares it the summon effect, which would show where it stands.
        const bool isHidden = owner->HasState(CGSF_INVISIBLE_GM);
        events->SetHide(isHidden);
        if (isHidden) return;
    }
    if (isSummonEffect_) ShowSummonEffect(*model);
}

void GuardianAI::CreateObject(Node& model) {
    constexpr int kTutorialGuardian = 501;
    const auto record = MakeShared<ObjectData>();
    record->nOID = oID_ = ObjectManager::instance->GetUID();
    record->SetOwnerID(LocalObject()->nOID);
    record->charID = kTutorialGuardian;
    record->szName = data.name;
    record->isNPC = true;
    record->status.base.move_speed = 9000;
    record->status.base.attack_speed = kFullRate;
    record->status.base.max_hp = record->status.cur_hp = 100000;
    record->gameObject = GetNode();
    // The new controller finds the body by itself.
    record->animator = GetNode().Add<CharAnimator>();
    record->animator->objData = record;
    if (const auto events = model.GetInTree<CharEvents>()) events->nOID = oID_;
    // Registered last, so whoever finds the record in the manager finds its body, controller and
    // stats in place.
    ObjectManager::instance->AddObject(oID_, record);
}

void GuardianAI::ShowSummonEffect(Node& model) {
    if (!InRange(kSummonEffects, data.ui_skillicon_type)) return;
    const Ref<Node> look = ResourceManager::instance->LoadEffect(kSummonEffects[data.ui_skillicon_type]);
    if (!look) return;
    const Ref<Node> effect = Instantiate(look, model);
    CommonUtil::InitTransform(effect);
    const Ref<Node> symbol = effect->FindInTree("symbol");
    const Ref<Node> socket = model.FindInTree("TopSocket");
    if (symbol && socket) symbol->SetLocalPosition({0, socket->LocalPosition().y + 1, 0});
}

// --- Keeping company ---

void GuardianAI::Update() {
    const Shared<ObjectData> owner = OwnerObject();
    // An owner without a body leaves the guardian as it is. With no owner at all the animator is
    // still fed, but Decide is not called.
    if (!animator_ || (owner && !owner->gameObject)) return;
    if (const Ref<Node> body = owner && owner->animator ? owner->animator->Model() : nullptr) {
        animator_->SetActive(body->Active());
    }
    if (animator_->Shown()) {
        animator_->SetBool(CharAnimator::strHash_IsMove, static_cast<bool>(runMove_));
    } else if (isRunningSkill_) {
        // A hidden model never reaches the event that ends its skill.
        EndSkill();
    }
    if (owner && !runMove_ && !runAttack_ && !isRunningSkill_) Decide(owner);
}

void GuardianAI::Decide(const Shared<ObjectData>& owner) {
    // The owner comes before any fight. With limits of 5 and 3, the walk starts at 5 away and
    // RunMove ends it below 3, so the guardian does not start and stop at the same distance.
    if (DistanceTo(*owner) >= distanceMax_) {
        runMove_ = StartRoutine("RunMove", RunMove());
    } else if (const Shared<ObjectData> enemy = EngagedEnemy(owner); !enemy) {
        Emote();
    } else if (DistanceTo(*enemy) > attackDistance_) {
        runMove_ = StartRoutine("RunMoveTarget", RunMoveTarget(enemy));
    } else {
        runAttack_ = StartRoutine("RunAttackMotion", RunAttackMotion(enemy));
    }
}

void GuardianAI::Emote() {
    // Time counts only in frames that get here, so walks and glares put the gesture off. A hidden
    // model skips it but still gets a new interval.
    emotionTime_ -= Time::Delta();
    if (emotionTime_ >= 0) return;
    if (animator_->Shown()) animator_->SetTrigger(CharAnimator::strHash_Idle_Emotion);
    emotionTime_ = EmotionInterval();
}

float GuardianAI::WalkSpeed() const {
    const Shared<ObjectData> owner = OwnerObject();
    return owner ? owner->runSpeed * owner->moveSpeed() : 0;
}

float GuardianAI::DistanceTo(const ObjectData& object) const {
    return Distance(GetNode().Position(), object.Position());
}

Routine GuardianAI::RunMove() {
    constexpr float kLeapDistance = 20;
    constexpr float kDegreesPerSecond = 360;
    const float speed = WalkSpeed();
    // The owner is fetched anew each frame, so the walk ends once the owner or its body is gone.
    for (Shared<ObjectData> owner; (owner = OwnerObject()) && owner->gameObject; co_await NextFrame()) {
        const Shared<ObjectData> enemy = TutorialManager::instance ? TargetOf(owner) : nullptr;
        const ObjectData& goal = enemy ? *enemy : *owner;
        if (DistanceTo(goal) > kLeapDistance) co_return GetNode().SetPosition(goal.Position());
        if (DistanceTo(goal) < distanceMin_) co_return;
        StepTowards(GetNode(), goal.Position(), speed * Time::Delta(), kDegreesPerSecond * Time::Delta());
    }
}

Routine GuardianAI::RunMoveTarget(Shared<ObjectData> target) {
    constexpr float kLeapDistance = 25;
    const float speed = WalkSpeed();
    // With an attackDistance_ of 5 the walk starts beyond 5 and ends below 4.5. The distance to
    // the owner is not looked at again until Decide runs.
    for (; target->gameObject && DistanceTo(*target) >= attackDistance_ - kReachMargin; co_await NextFrame()) {
        if (DistanceTo(*target) > kLeapDistance) co_return GetNode().SetPosition(target->Position());
        const Vec3 goal = PointShortOf(target->Position(), GetNode().Position(), kReachMargin);
        StepTowards(GetNode(), goal, speed * Time::Delta(), kDegreesPerFrame);
    }
}

// It only glares.
Routine GuardianAI::RunAttackMotion(Shared<ObjectData> target) {
    constexpr float kGlareSeconds = 3;
    TurnTo(GetNode(), target->Position() - GetNode().Position());
    co_await Seconds(kGlareSeconds);
}

// --- The skill ---

void GuardianAI::OnSkill() {
    // Ends a walk, a glare and an earlier RunSkill, so that two casts never wait side by side.
    StopAllRoutines();
    runGuardianSkill = StartRoutine("RunSkill", RunSkill());
}

Routine GuardianAI::RunSkill() {
    const Shared<ObjectData> local = LocalObject();
    const Ref<CharAnimator> caster = local ? local->animator : nullptr;
    if (!caster) co_return;
    caster->OnSkill(data.skill_index);
    co_await While([caster] { return caster && caster->IsRunningAttack(); });

    // Until the clip's start event Update can still begin a glare during the cast.
    runAttack_.Stop();
    if (!timeLine_) co_return;
    timeLine_->Stop();
    timeLine_->SetActive(false);
}

void GuardianAI::OnRecvSkillStart() {
    StopRoutine("RunMoveTarget");
    runAttack_.Stop();
    isRunningSkill_ = true;

    const auto aim = skill_effect_target_type_;
    // Skills around the owner call the guardian to the owner, the others to the owner's target.
    // Without a target RunSkillStart gets null and sets the full size on the spot.
    const bool isAroundOwner = aim == sett_self || aim == sett_self_circle || aim == sett_self_rectangle;
    const Shared<ObjectData> skillTarget = isAroundOwner ? OwnerObject() : TargetOf(OwnerObject());
    if (skillTarget && skillTarget->animator) TurnTo(GetNode(), skillTarget->Position() - GetNode().Position());
    RestartRoutine("RunSkillStart", RunSkillStart(skillTarget));
}

// It grows while it walks into reach.
Routine GuardianAI::RunSkillStart(Shared<ObjectData> skillTarget) {
    constexpr float kGrowSeconds = 0.5f;
    const float speed = WalkSpeed();
    const auto isOutOfReach = [&] {
        return skillTarget && skillTarget->animator && DistanceTo(*skillTarget) > attackDistance_ - kReachMargin;
    };
    for (float elapsed = 0; isOutOfReach(); co_await NextFrame()) {
        elapsed += Time::Delta();
        if (StepTowards(GetNode(), skillTarget->Position(), speed * Time::Delta(), kDegreesPerFrame)) {
            // With scales of 1 and 2, 0.25 seconds give 1.5. The clock also runs in frames where
            // StepTowards returns false and the size stays.
            GetNode().SetLocalScale(Vec3(Lerp(data.scale, data.skill_scale, elapsed / kGrowSeconds)));
        }
    }
    GetNode().SetLocalScale(Vec3(data.skill_scale));
}

void GuardianAI::OnRecvSkillEnd() {
    // Comes before the test, so that size and flag are restored even when there is no animator.
    EndSkill();
    if (!animator_) return;
    if (const auto events = animator_->GetNode().GetInTree<CharEvents>()) {
        events->CreateEventEffect(kShrinkEffect, data.scale);
    }
    animator_->Play("idle");
}

void GuardianAI::EndSkill() {
    // A walk that had not arrived yet would grow it again, for good.
    StopRoutine("RunSkillStart");
    // This may run twice for one skill, from Update and from the clip event, so it only sets fixed
    // values.
    GetNode().SetLocalScale(Vec3(data.scale));
    isRunningSkill_ = false;
}

}  // namespace halcyra
