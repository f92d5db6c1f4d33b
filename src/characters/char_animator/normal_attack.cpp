// The attack button: its refusals, the dash into reach, and the steps of the combo.
#include <algorithm>

#include "characters/char_animator.h"
#include "characters/pk_rules.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "data/records/player_data.h"
#include "data/tables/guardian_table.h"
#include "net/world/network_object_pc.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// By class.
constexpr std::array kChariotSkills{801, 803, 802, 804, 805};
constexpr std::array kCatapultSkills{811, 813, 812, 814, 815};

// A dash from further away runs this last stretch straight on.
constexpr float kDashRange = 5;

// 0 when the form has no attack of its own.
int FormAttack(const PlayerData& player, const ObjectData& object) {
    // Without a transformation the answer is 0 as well, which sends ComboSkill on to the player's
    // own list of steps.
    if (!object.HasBuffState(BSF_TRANSFORM)) return 0;
    if (!object.HasBuffState(BSF_TRANSFORM_CHARIOT | BSF_TRANSFORM_CARAPULT)) {
        return player.guardianData ? player.guardianData->skill_index_by_transform : 0;
    }
    const auto& skills = object.HasBuffState(BSF_TRANSFORM_CHARIOT) ? kChariotSkills : kCatapultSkills;
    // The class is the index, so class 1 in a chariot gets 803, not 802. A class outside the array
    // gets 0.
    return InRange(skills, player.charType.byClass) ? At(skills, player.charType.byClass) : 0;
}

}  // namespace

void CharAnimator::OnAttack(bool isAuto) {
    if (!objData || objData->HasState(CGSF_DEAD | CGSF_INVISIBLE_GM) || objData->HasBuffState(BSF_TRANSFORMDEBUFF)) {
        return;
    }
    // The refusals come before the test for a running attack, so a press in the middle of a combo
    // can also drop the target and send a message.
    if (RefusesAttack() || runStunCoroutine) return;
    if (IsRunningAttack()) {
        isCombo_ = true;
        return;
    }

    if (isAuto && UIGamePad::instance) UIGamePad::instance->ClickPadButton("00");
    isCombo_ = false;
    if (isRunning_) {
        SetRunning(false);
        StartRoutine(kRunNormalSkill, RunNormalSkill());
    } else {
        StartRoutine(kRunDashAttack, RunDashAttack());
    }
}

// True means refused, and by then the target may already be dropped. The zone test covers any
// attacker; the later ones matter only when the local player aims at a person, so an attack on a
// monster passes them.
bool CharAnimator::RefusesAttack() {
    const auto refuse = [](int text) {
        ChatManager::instance->SendSystemMsg(text);
        return true;
    };
    if (isSafeZone) {
        DropTarget();
        return refuse(Refusal::kOwnSafeZone);
    }

    const Shared<ObjectData> target = targetData();
    if (!IsLocalPlayer() || !target || !IsRealPlayer(*target)) return false;
    if (IsBelowPkLevel(*target)) {
        DropTarget();
        return refuse(Refusal::kTargetLevel);
    }
    if (SparesPartyMember(*objData, *target) || SparesGuildMate(*objData, *target)) {
        // This clears the automatic target alone. One picked by hand stays, because targetData()
        // prefers it.
        if (isActiveAuto_) SetTargetData(nullptr);
        return refuse(Refusal::kAlly);
    }
    if (objData->HasBuffState(BSF_CLOAKING)) {
        SetTargetData(nullptr);
        return true;
    }
    return StandsInSafeZone(*target) && refuse(Refusal::kTargetSafeZone);
}

bool CharAnimator::IsRunningDash() const {
    return std::ranges::count(runningAttckList_, kRunDash) > 0;
}

// 0 when there is none.
int CharAnimator::ComboSkill() const {
    if (!playerData) return 0;
    if (const int skill = FormAttack(*playerData, *objData)) return skill;
    const std::vector<int>& steps = playerData->normalAttackList;
    // The remainder keeps a count from a longer list in bounds: a count of 4 with 3 steps gives
    // step 1.
    return steps.empty() ? 0 : steps[static_cast<size_t>(comboCount_) % steps.size()];
}

Routine CharAnimator::RunDashAttack() {
    EnterBusyList(kRunDashAttack);
    // The skill is asked for here only to get its reach. RunNormalSkill asks again after the dash,
    // and the count moves on there.
    co_await StartRoutine(kRunDash, RunDash(ComboSkill()));
    if (networkObjectPC) networkObjectPC->Reset();
    co_await StartRoutine(kRunNormalSkill, RunNormalSkill());
    LeaveBusyList(kRunDashAttack);
}

Routine CharAnimator::RunDash(int skillID) {
    CheckTarget();
    const Shared<ObjectData> target = targetData();
    // Without a target the dash ends at once, but RunDashAttack goes on, so the blow is struck on
    // the spot.
    if (!target || !target->animator) co_return;

    EnterBusyList(kRunDash);
    targetPos = target->Position();
    Face(targetPos - GetNode().Position());
    if (const auto skill = FindSkill(skillID)) {
        // Both parts are in tenths: 5 for the target and 20 for the skill make a reach of 2.5.
        // Without a skill row the earlier reach stays in force.
        attackRange_ = FromTenths(AttackVolume(*target).value_or(0) + skill->attack_distance);
    }

    const float startDistance = Distance(GetNode().Position(), targetPos);
    for (float distance = startDistance; attackRange_ > 0 && distance > attackRange_;) {
        // From 12 away the run is steered until less than 5 is left, then goes straight; from 4
        // away it is steered throughout.
        if (!DashOneFrame(distance < kDashRange && kDashRange < startDistance)) {
            LeaveBusyList(kRunDash);
            // RunDash has left the list by now, so StopSkill does not stop the routine it is
            // called from. It still finds RunDashAttack there and stops it, so no blow follows.
            StopSkill();
            co_return;
        }
        distance = Distance(GetNode().Position(), targetPos);
        co_await NextFrame();
        CheckTarget();
    }
    LeaveBusyList(kRunDash);
}

// False when the attack has to be given up.
bool CharAnimator::DashOneFrame(bool isStraight) {
    const Shared<ObjectData> target = targetData();
    if (reserveSkill != 0 || IsPadHeld() || !target || !target->gameObject || objData->isDead()) return false;
    targetPos = target->Position();
    isRunning_ = false;
    ShowRunning();
    if (!isStraight && !SteerToTargetPos()) return false;
    RunAhead();
    return true;
}

Routine CharAnimator::RunNormalSkill() {
    const int skill = ComboSkill();
    if (skill == 0) co_return;
    isNormalAttack_ = true;
    EnterBusyList(kRunNormalSkill);
    // The step was chosen above, so this prepares the next press: with 3 steps the count goes 0,
    // 1, 2, 0. An empty list, possible when a form supplies the attack, keeps it at 0.
    if (++comboCount_ >= std::ssize(playerData->normalAttackList)) comboCount_ = 0;

    co_await StartRoutine(kRunSkill, RunSkill(skill));
    LeaveBusyList(kRunNormalSkill);
    isNormalAttack_ = false;
}

}  // namespace halcyra
