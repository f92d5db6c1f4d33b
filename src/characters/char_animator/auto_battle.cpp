// The local player fights by itself, and keeps near the place where it began to.
#include "app/halcyra_manager.h"
#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// Fights for the player in one coroutine that lasts as long as auto-battle is on. Each pass first
// gives way to disabling debuffs and to the pad, then walks back if the character has strayed, and
// only then looks for a target and casts a skill or makes a plain attack. All of it is tied to
// autoStartPos, which is set when the fight starts and moved when the player steers or when a walk
// back cannot reach it.
constexpr int kWalkingBackText = 20063;
constexpr float kPatienceSeconds = 3;
constexpr float kArrivalDistance = 0.5f;

bool KeepsToStartPoint() {
    return !ObjectManager::instance->isInstancePlay && HalcyraManager::instance &&
           HalcyraManager::instance->gameData.PkLimitLevel() >= 1;
}

// Slot order is priority. With 30 mp, a slot 0 skill that costs 50 is passed over and a ready slot
// 1 skill that costs 20 gives 1. No result means a plain attack.
std::optional<int> FirstUsableSlot(const PlayerData& player, const ObjectData& object) {
    if (object.HasBuffState(BSF_SILENCE | BSF_TRANSFORM | BSF_TRANSFORMDEBUFF)) return std::nullopt;
    for (int slot = 0; slot < std::ssize(player.UseSkillList); ++slot) {
        const auto skill = player.ActiveSkillList.Get(player.useSkillBySlot(slot));
        if (!skill || !skill->isActiveSkill || skill->autoLock || skill->time > 0) continue;
        if (object.status.cur_mp >= skill->mp_spend && object.status.cur_hp >= skill->hp_spend) return slot;
    }
    return std::nullopt;
}

}  // namespace

void CharAnimator::SetActiveAuto(bool isOn) {
    isActiveAuto_ = isOn;
    if (!isOn || !targetData()) return;
    SetTargetData(nullptr);
    counterTargetData_ = nullptr;
}

void CharAnimator::SetAutoAttack(bool active) {
    isActiveAuto_ = active;
    if (active) {
        // Only the flag and the anchor are set here. The frame update reads the flag and starts or
        // stops the routine.
        autoStartPos = GetNode().Position();
        targetData_ = userSelectTargetData_ = counterTargetData_ = nullptr;
    }
    if (UIGame::instance) UIGame::instance->autoOn->SetActive(active);
}

void CharAnimator::OnRunAutoAttack(bool isActive) {
    if (!isActive) return StopAutoAttackRoutine();
    // The frame update calls this every frame, so a routine that is already running must not be
    // started again.
    if (runAutoAttack || !objData || !playerData) return;
    playerData->SendPkState(false);
    runAutoAttack = StartRoutine("RunAutoAttack", RunAutoAttack());
}

void CharAnimator::StopAutoAttackRoutine() {
    runAutoAttack.Stop();
    // The walk to a target uses the same agent, so it stays enabled while such a walk is under
    // way.
    if (agent_ && !runningAutoMove) agent_->SetEnabled(false);
}

Routine CharAnimator::RunAutoAttack() {
    autoStartPos = GetNode().Position();
    float waitTime = 0;
    // The wait sits in the loop's step, so each continue below still gives up the frame.
    for (;; co_await NextFrame()) {
        if (objData->HasBuffState(BSF_TRANSFORMDEBUFF | BSF_PULL)) {
            StopSkill();
            StopMoveTarget();
            StopQuest();
            continue;
        }
        if (IsPadHeld() && !IsRunningAttack()) {
            waitTime = 0;
            StopSkill();
            SetTargetData(nullptr);
            continue;
        }
        if (HasStrayed()) {
            ChatManager::instance->SendSystemMsg(kWalkingBackText);
            co_await WalkBack();
        }

        CheckTarget();
        if (targetData()) {
            waitTime = 0;
            co_await FightAutomatically();
            continue;
        }
        isRunning_ = false;
        // Only time without a target adds up. A target or a steering player sets it back to zero.
        waitTime += Time::Delta();
        if (waitTime > kPatienceSeconds && KeepsToStartPoint()) {
            co_await WalkBack();
            waitTime = 0;
        }
    }
}

Routine CharAnimator::FightAutomatically() {
    const Ref<GuardianAI> guardian = playerData->guardianAi();
    // A reserved skill goes first: nothing is cast here until the frame update has taken it.
    if ((guardian && guardian->runGuardianSkill) || reserveSkill != 0 || objData->isDead()) co_return;

    const std::optional<int> slot = FirstUsableSlot(*playerData, *objData);
    if (!slot) {
        OnAttack(true);
    } else if (!IsRunningAttack()) {
        if (UIGamePad::instance) UIGamePad::instance->ClickPadButton(fmt::format("0{}", *slot + 1));
        StartRoutine(kRunSkill, RunSkill(playerData->useSkillBySlot(*slot)));
        // Until the skill ends the main loop is held here, so it checks neither the pad nor the
        // target.
        co_await While([this] { return IsRunningAttack(); });
    }
}

bool CharAnimator::HasStrayed() {
    if (!KeepsToStartPoint() || objData->HasBuffState(BSF_CHAOS) || userSelectTargetData() || IsRunningAttack()) {
        return false;
    }
    // A target picked by hand, chaos or a running attack excuses any distance.
    return Distance(autoStartPos, GetNode().Position()) > OptionManager::instance->sightRange();
}

Routine CharAnimator::WalkBack() {
    Node& node = GetNode();
    NavPath path = Navigation::Mesh().FindPath(node.Position(), autoStartPos, kWalkableArea);
    // The first direction needs two corners.
    if (path.corners.size() < 2) co_return;
    Face(path.corners[1] - path.corners[0]);
    NavAgent& agent = Agent();
    agent.SetEnabled(true);
    agent.SetPath(std::move(path));

    // Holding the pad also ends this walk, because the frame update then moves autoStartPos to the
    // character and the distance drops to 0.
    while (CommonUtil::Distance2D(autoStartPos, node.Position()) > kArrivalDistance) {
        Face(agent.NextPosition() - node.Position());
        node.SetPosition(agent.NextPosition());
        agent.speed = RunSpeed();
        ShowRunning();
        if (objData->IsDeadOnServer()) StopAutoAttackRoutine();
        // A partial path ends short of the goal. This is as near as it gets, so it becomes the place to keep to.
        if (!agent.HasPath()) autoStartPos = node.Position();
        co_await NextFrame();
    }
    agent.SetEnabled(false);
    counterTargetData_ = nullptr;
    SetTargetData(nullptr);
}

// It only steers: the walk puts the character where the agent says.
NavAgent& CharAnimator::Agent() {
    if (!agent_) agent_ = GetNode().GetOrAdd<NavAgent>();
    // Set again on each call, so a caller that wants other areas must assign them after calling
    // this.
    agent_->areas = kWalkableArea;
    agent_->movesNode = agent_->turnsNode = false;
    return *agent_;
}

}  // namespace halcyra
