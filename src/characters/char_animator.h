// The action controller of one character: its movement, attacks, reactions, death and revival.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "characters/skill_event_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "world/object_data.h"

namespace halcyra {

class AfterImageComponent;
class AutoDestroy;
class Camera;
class CharacterCollider;
class CharEvents;
class MotionEventState;
class NavAgent;
class NetworkObjectPC;
class Material;
class QuestData;
class QuestTaskBase;
class Renderer;

// It sits on the character's root node, above the model. Each section below is one file of char_animator/.
class CharAnimator : public Component, public VolumeListener {
public:
    static constexpr std::string_view strHash_IsMove = "IsMove";
    static constexpr std::string_view strHash_IsCombo = "IsCombo";
    static constexpr std::string_view strHash_IsDead = "IsDead";
    static constexpr std::string_view strHash_IsCombatArea = "IsCombatArea";
    static constexpr std::string_view strHash_Move_Speed = "move_speed";
    static constexpr std::string_view strHash_Idle_Emotion = "idle_emotion";

    static void Describe(Type<CharAnimator>& type);

    // --- Body ---

    // The node of the loaded body; empty while there is none.
    Ref<Node> Model() const { return animator ? &animator->GetNode() : nullptr; }
    // The character's own node when the body has no such socket.
    Ref<Node> TopSocket();
    // These are empty when the body lacks them.
    Ref<Node> TopSocketTr();
    Ref<Node> HitTr();
    Ref<Node> CenterSocket();
    Ref<Node> WingSocket();
    Ref<CharEvents> charEvent() const { return charEvent_; }
    void SetCharEvent(Ref<CharEvents> events);
    // Looks the body's parameters up again, after `animator` has changed.
    void SetHash();
    void RevivalPlayer();

    Shared<ObjectData> objData;
    Shared<PlayerData> playerData;  // empty for all but players
    Ref<Animator> animator;
    Ref<Animator> weaponAnimator;
    Ref<NetworkObjectNPC> networkObject;
    Ref<NetworkObjectPC> networkObjectPC;  // only the local player has one
    Ref<Camera> characterCamera;
    Ref<Node> bulletEffect;
    bool isSafeZone = false;
    bool isFreePKZone = false;
    bool isIdleState = false;
    bool isCastingSkill = false;

    // --- Movement ---

    // The stick's input for this frame; zero on release.
    void Move(Vec2 dir);
    // Places the character there, or as near as the navigation mesh and obstacles allow.
    void MovePos(Vec3 position);
    void initMove();
    void StopRun() { Move({}); }
    void OnIdle();
    // Puts the local player beside its target.
    void TeleportTarget();
    void setTargetPos();
    // Turns at once, on the ground plane. A direction without a level part changes nothing.
    void Face(Vec3 direction);
    Vec2 padDir() const { return padDir_; }
    bool isRunning() const { return isRunning_; }
    // Stopping also resets the local player's move reports.
    void SetRunning(bool isRunning);
    bool isMove() const { return isMove_; }

    bool isUsePad = true;  // cleared while something else moves or holds the character
    Vec3 targetPos{};      // where the target was last seen

    // --- Targets ---

    // The target picked by hand while that is valid, else the stored one.
    Shared<ObjectData> targetData();
    void SetTargetData(const Shared<ObjectData>& target);
    // Both forget a target that has become invalid.
    Shared<ObjectData> userSelectTargetData();
    Shared<ObjectData> counterTargetData();
    // A living pick also becomes the stored target, and the server is told.
    void SetUserSelectTargetData(const Shared<ObjectData>& target);
    void SetCounterTargetData(const Shared<ObjectData>& target) { counterTargetData_ = target; }
    void clearTarget();
    // Settles whom the next attack aims at.
    void CheckTarget();

    int targetDataID = 0;  // another player's target, as the server reports it

    // --- Auto-battle ---

    bool isActiveAuto() const { return isActiveAuto_; }
    // Switching it on drops the present target.
    void SetActiveAuto(bool isOn);
    // For quests: starts afresh from here, and sets the HUD's indicator.
    void SetAutoAttack(bool active);
    // Keeps the routine running or stopped.
    void OnRunAutoAttack(bool isActive);
    // While auto-battle stays on, the routine begins again in a later frame.
    void StopAutoAttackRoutine();

    Vec3 autoStartPos{};
    RoutineHandle runAutoAttack;

    // --- Normal attack ---

    // One press of the attack button.
    void OnAttack(bool isAuto);
    bool IsRunningDash() const;
    bool isNormalAttack() const { return isNormalAttack_; }

    int maxComboCount = 0;

    // --- Skills ---

    // Starts the skill, or queues it behind the running attack. Asking for the queued skill withdraws it.
    void OnSkill(int skillID);
    // Ends every attack, and gives the pad back.
    void StopSkill();
    bool IsRunningAttack() const { return !runningAttckList_.empty(); }
    // The skill lands now: online the server is asked for its results, in single mode the client works them out.
    void SendHitCheck(int skillIndex);
    // See SkillEventInfo::ApplyHit.
    bool ApplyHit(int count, int totalCount, bool isSingle, int skill);
    void ResetSkillEffect(int skillIndex);
    void ClearExitSkill(int skillIndex);
    // The behaviour of the skill state that is playing, which unbinds itself when it ends.
    MotionEventState* motionEventState() const { return motionEventState_; }
    void SetMotionEventState(MotionEventState* behaviour);

    SkillEventInfo skillEffect;
    int reserveSkill = 0;
    int runningSkillNum = 0;
    int finishDamageFlag = 0;
    int finishSkill = 0;

    // --- Reactions and forced movement ---

    void HitAni(const ObjectData::DamageInfo& hit, bool isElement);
    // Away from the attacker. Refused while the last one still holds the character.
    void KnockBack(const Shared<ObjectData>& attacker, int tenths);
    void KnockBackOther(const Shared<ObjectData>& attacker, int tenths) { KnockBack(attacker, tenths); }
    void Stun(float milliseconds);
    void stopstun();
    // Only with `reset` does it replace a running one.
    void Airborne(float milliseconds, bool reset);
    void KnockDown(float milliseconds);
    void RunRush(float rushTime);
    void EndRush() { StopRoutine(kRunningRush); }
    bool IsRushing() const { return RoutineRunning(kRunningRush); }
    void RunBackStep(float rushTime, float dist);
    void EndBackStep() { StopRoutine(kRunningBackStep); }
    // The skill table's `special_type`; 1 pulls the character to the attacker.
    void HitSpecialSkill(int special_type, const Shared<ObjectData>& attacker);

    RoutineHandle runStunCoroutine;

    // --- Looks ---

    // The flash of a hit, unless a trail of after-images plays.
    void StartRimEffect();
    Routine RunRimEffect();
    Routine RunRimEffectAppear();
    // A dissolve out, or in, of about a second.
    void StartHide();
    void StartShow();
    Routine RunHideEffect();
    Routine RunShowEffect();
    // The dissolve of a corpse, once its present motion has played through.
    Routine RunHide();
    // A pulse to red and back, until it is stopped.
    void RunChangeColor_Red();
    Routine RunningChangeColor_Red();
    // Ends every pulse, whichever buff started it.
    void StopChangeColor_Red();
    void ResetColor();
    void StartFeverMode();
    Routine RunFeverMode(float time);
    // The fever colours go on the next frame.
    void FinishFeverMode();
    // Ends only the trail.
    void StopFeverMode();
    bool isFeverMode() const;
    // The own player sees himself half clear, and others see him not at all.
    void StartCloaking();
    void FinishCloaking();
    void ClearCloakingData();
    // Socket 0 is the character's own node, 1 the hit socket, any other the top socket.
    void MakeEffect(const std::string& path, uint8_t socketType);
    void MakeGuardianSummonEffect();
    // Hides the map's scenery, or shows it again.
    void SetBlack(bool isBlack);
    void EffectClear();
    // The buff goes a second later.
    void StartDelayDeleteBuff(int index);
    Routine delayDeleteBuff(int buffindex);

    Ref<AfterImageComponent> motionBlur;
    RoutineHandle runningFeverMode;
    bool finishFeverMode = false;
    float _feverModeTime = 0;
    // Seconds left of the black background.
    float _blackTime = 0;

    // --- Forms ---

    // Each takes the form that the buff state names: the own body, a guardian's, the goat, the chariot or the
    // catapult.
    void StartChangeGuardian();
    void StartChangeDebuff();
    Routine RunChangeGuardian(std::string path);
    Routine RunChangeChariot();
    Routine RunChangeCatapult();
    Routine RunChangePlayer();
    // The world object loads a body through these.
    void StartChange(const std::string& path);
    Routine StartChangeModel(std::string path);
    void FinishChange();
    Routine FinishChangeModel();

    // --- Quest auto-play ---
    // Each slot holds what one routine of the character plays; stopping that routine stops the quest's own.
    void RunningQuest(const Shared<QuestData>& quest);
    void RunningQuestTask(const Shared<QuestTaskBase>& task);
    void RunningQuestAccept(const Shared<QuestData>& quest);
    void RunningQuestComplete(const Shared<QuestData>& quest);
    Shared<QuestData> runQuest;
    Shared<QuestData> runQuestAccept;
    Shared<QuestData> runQuestComplete;

    // --- Quests and auto-move ---

    // A walk that the character makes by itself.
    struct moveInfo {
        int mapID = 0;
        int charID = 0;  // the NPC walked to, else 0
        int itemID = 0;  // the collectible walked to, else 0
        Vec3 pos{};
        // False when `pos` is a portal on the way to another map: reaching it is no arrival.
        bool isFinish = true;
        // How near `pos` the walk ends: a step, and further from a wide body.
        float arrivalDistance = 2;
        // For a walk up to someone, the width of his body in units: the way then comes in from his side.
        std::optional<float> bodyWidth;
    };

    // Stops every routine of quest auto-play. A walk goes on; StopMoveTarget stops it.
    void StopQuest();
    // Walks that belong to no quest: to talk to an NPC, to a place, and toward another map.
    void MoveNpcTask(int npcNum, int mapID);
    void MovePosTask(Vec3 pos, int mapID);
    void MoveMapTask(int mapID);
    void CollectItem(int itemIndex);
    void CollectComplete();

    // False when there is nowhere to walk; mapID -1 is the NPC's own map, and areaNum 0 the NPC itself.
    bool MoveNPC(int npcNum, int mapID, int areaNum);
    // The collectible's slot in the map's registry, or -1 (also while the walk leads to another map first).
    int MoveItem(int itemID, int mapID);
    void MoveToPos(Vec3 targetPos, int mapID);
    void StartMoveToTarget(moveInfo info);
    void StopMoveTarget();
    // The exit of the current map on the way to mapID; false when the player is there or no portal leads there.
    bool GetTeleportPos(int mapID, Vec3& pos);
    // Where the NPC, or with an area number its spawn area, stands on the current map. False on another map; true
    // with zero when the respawn table does not know it.
    bool GetNpcPos(int mapID, int npcID, Vec3& pos, int areaNum = 0) const;
    bool isMoveTarget() const { return runningAutoMove; }

    bool runningAutoMove = false;
    // Whether the last walk ended at its final target. The task routines poll it.
    bool IsArriveAtTarget = false;
    Shared<QuestTaskBase> runQuestTask;

private:
    class SkillUse;

    // The ids of the body's parameters; 0 for one that it lacks.
    struct Parameters {
        int isMove = 0;
        int moveSpeed = 0;
        int idleEmotion = 0;
        int isCombo = 0;
        int isDead = 0;
        int isCombatArea = 0;
    };

    // The routines that make the character busy. Each is in the busy list while it runs.
    static constexpr const char* kRunSkill = "RunSkill";
    static constexpr const char* kRunDash = "RunDash";
    static constexpr const char* kRunDashAttack = "RunDashAttack";
    static constexpr const char* kRunNormalSkill = "RunNormalSkill";

    static constexpr const char* kRunningRush = "RunningRush";
    static constexpr const char* kRunningBackStep = "RunningBackStep";
    static constexpr const char* kRunPullCharacter = "RunPullCharacter";

    // Body
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;
    void Update() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeLeave(Collider& other) override;
    bool IsLocalPlayer() const;
    bool IsBodyShown() const { return animator && animator->Shown(); }
    void SetParameter(int id, float value);
    Ref<Node> FindSocket(Ref<Node>& cache, std::string_view name) const;
    void UpdateLocalPlayer();
    void UpdateStance();
    void UpdateDeath();
    void Die();
    void Revive();
    void CrossZone(const Collider& zone, bool isInside);

    // Movement
    bool IsPadHeld() const { return padDir_ != Vec2(0); }
    bool AcceptsPad() const;
    std::optional<Vec3> PadDirectionInWorld() const;
    void UpdateMovement();
    void UpdateGait();
    void UpdateIdleEmotion();
    bool IsObstructed(Vec3 destination) const;
    float RunSpeed() const { return objData->runSpeed * objData->moveSpeed(); }
    void ShowRunning();
    void RunAhead();
    bool SteerToTargetPos();

    // Targets
    void DropTarget();
    void DropForbiddenTarget();
    void DropLostTarget();

    // Auto-battle
    Routine RunAutoAttack();
    Routine FightAutomatically();
    Routine WalkBack();
    bool HasStrayed();
    NavAgent& Agent();

    // Normal attack
    bool RefusesAttack();
    int ComboSkill() const;
    Routine RunDashAttack();
    Routine RunDash(int skillID);
    bool DashOneFrame(bool isStraight);
    Routine RunNormalSkill();

    // Skills
    Routine RunSkill(int skillID);
    void RequestResults(int skillIndex);
    void EnterBusyList(const char* name) { runningAttckList_.emplace_back(name); }
    void LeaveBusyList(std::string_view name);

    // Reactions and forced movement
    Routine RunKnockBack(Vec3 attackerPosition, float distance);
    Routine RunStun(float seconds);
    Routine RunAbnormal(std::string state, float seconds);
    // With `meeting`, the glide ends where it would come within `gap` of that body as it stands now.
    Routine Glide(Vec3 end, float seconds, Shared<ObjectData> meeting = nullptr, float gap = 0);
    Routine RunPullCharacter(Vec3 goal);
    void EndPull();
    void ReportPosition() const;

    // Looks
    void LateUpdate() override;
    void FindMotionBlur();
    // Shows the whole body again, at once, and ends the dissolves that would take it away.
    void UndoDissolve();
    void SetRimMaterials(std::string_view property, float value);
    Routine DissolveBody(float from, float to);

    // Forms
    // Puts the guardian away with its effects, when there is a player to change.
    Routine LeaveGuardian();
    void ShowTransformEffect(const char* path, Ref<Node> where);
    void StopAutoAttackForSwap();
    // A new change of form ends the ones that still wait for their bodies.
    void StopSwaps();
    Routine AwaitModel();

    // Quest auto-play
    Routine PlayQuest(Shared<QuestData> quest);
    Routine PlayQuestTask(Shared<QuestTaskBase> task);
    Routine PlayQuestAccept(Shared<QuestData> quest);
    Routine PlayQuestComplete(Shared<QuestData> quest);
    void OpenFirstEntryPopup();
    // The collectible's slot in the map's registry, or -1 for a collect that belongs to none.
    int _collectItem = -1;

    // Quests and auto-move
    // Whether the quest task being played has yet to make the monster that it is about.
    bool AwaitsQuestMonster() const;
    Routine MoveToTarget(moveInfo info);
    bool WalkIsBlocked() const;

    // What every frame's update reads of a body that is doing nothing in particular lies together here, in a line or
    // two of the controller, beside the public flags that it reads as well: a large crowd's frame finds none of them
    // in the caches, and each line apart is another wait on memory.
    Parameters animatorHash_;
    bool hasDied_ = false;
    bool isRunning_ = false;
    bool isMove_ = false;
    bool isActiveAuto_ = false;
    bool isCombo_ = false;  // the button was pressed again during an attack
    float idleTime_ = 0;
    float emotionTime_ = 0;
    std::vector<std::string> runningAttckList_;
    Ref<NavAgent> agent_;

    Ref<CharEvents> charEvent_;
    Ref<CharacterCollider> charController_;
    Ref<Node> topSocket_;
    Ref<Node> hitSocket_;
    Ref<Node> centerSocket_;
    Ref<Node> wingSocket_;
    RoutineHandle hideEffect_;
    Ref<Node> mapObj_;
    // What each renderer wore before the cloak.
    std::vector<std::pair<Ref<Renderer>, std::shared_ptr<Material>>> orgMat_;
    // The own body that rides the chariot, while it is not yet seated on it.
    Ref<Node> rider_;

    Vec2 padDir_{};
    Vec3 moveDir_{};

    Shared<ObjectData> targetData_;
    Shared<ObjectData> userSelectTargetData_;
    Shared<ObjectData> counterTargetData_;

    bool isNormalAttack_ = false;
    int comboCount_ = 0;  // the next step
    float attackRange_ = 2;
    std::map<int, int> skillTarget_;  // by skill: the object on which it was started
    MotionEventState* motionEventState_ = nullptr;

    RoutineHandle knockbackCoroutine_;
    RoutineHandle abNormal_;  // airborne or knocked down
    Ref<AutoDestroy> stuneffect_;
};

}  // namespace halcyra
