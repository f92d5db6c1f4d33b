// Makes a summoned guardian follow its owner, face the owner's attackers and act out its skill.
#pragma once

#include "data/records/guardian_data.h"
#include "data/tables/skill_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class Animator;
class ObjectData;
class PlayerData;
class Timeline;

// The skill itself is cast by the owner's controller, which plays its states on the guardian's model.
class GuardianAI : public Component {
public:
    static void Describe(Type<GuardianAI>& type);

    // The local player has tapped the guardian's slot.
    void OnSkill();
    // Events of the model's skill clips.
    void OnRecvSkillStart();
    void OnRecvSkillEnd();
    void MakeGuardianSummonEffect() { isSummonEffect_ = true; }
    void StopAttckMotion() { runAttack_.Stop(); }

    // Empty until the model is there.
    Ref<Animator> anim() const { return animator_; }
    // The owner's object; empty while the owner is not in the world.
    Shared<ObjectData> OwnerObject() const;
    bool isRunningSkill() const { return isRunningSkill_; }

    int ownerPID = 0;
    int guardianIndex = 0;
    int guardianLevel = 0;
    GuardianData data;
    bool isLoadingComplete = false;
    RoutineHandle runGuardianSkill;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void CompleteModel(Ref<Node> model);
    void CreateObject(Node& model);
    void ShowSummonEffect(Node& model);
    void Decide(const Shared<ObjectData>& owner);
    void Emote();
    void EndSkill();
    float WalkSpeed() const;
    float DistanceTo(const ObjectData& object) const;

    Routine RunMove();
    Routine RunMoveTarget(Shared<ObjectData> target);
    Routine RunAttackMotion(Shared<ObjectData> target);
    Routine RunSkill();
    Routine RunSkillStart(Shared<ObjectData> skillTarget);

    int oID_ = 0;  // only in the intro tutorial is it an object of the world
    Ref<Animator> animator_;
    Ref<Timeline> timeLine_;
    float distanceMin_ = 3;
    float distanceMax_ = 5;
    float attackDistance_ = 5;
    float emotionTime_ = 5;
    bool isSummonEffect_ = false;
    bool isRunningSkill_ = false;
    E_SKILL_EFFECT_TARGET_TYPE skill_effect_target_type_{};
    RoutineHandle runMove_;
    RoutineHandle runAttack_;
};

}  // namespace halcyra
