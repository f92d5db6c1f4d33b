// Skill requests and their queue, the routine of one use, and the hit check.
#include "characters/behaviours/motion_event_state.h"
#include "characters/char_animator.h"
#include "characters/skills/hit_resolution.h"
#include "characters/skills/skill_rows.h"
#include "characters/skills/skill_use.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {

void CharAnimator::OnSkill(int skillID) {
    if (!GetNode().Active() || !objData) return;
    if (objData->HasState(CGSF_INVISIBLE_GM) || objData->HasBuffState(BSF_TRANSFORMDEBUFF)) return;
    const auto skill = FindSkill(skillID);
    if (!skill || (IsLocalPlayer() && runStunCoroutine)) return;

    // Whatever another character is told to do has already happened on the server.
    if (!IsLocalPlayer() || isNormalAttack_ || skill->guardian_skill != 0) StopSkill();

    // There is one place in the queue. Asking for the queued skill again cancels it, and asking
    // for another replaces it.
    if (reserveSkill == skillID) {
        reserveSkill = 0;
    } else if (IsRunningAttack()) {
        reserveSkill = skillID;
    } else {
        StartRoutine(kRunSkill, RunSkill(skillID));
    }
}

Routine CharAnimator::RunSkill(int skillID) {
    constexpr int kCloakingBuff = 101001;
    if (!animator) co_return;
    if (objData->HasBuffState(BSF_CLOAKING)) objData->RemoveBuff(kCloakingBuff);
    const auto skill = FindSkill(skillID);
    if (!skill) co_return;

    SkillUse use(*this, *skill);
    co_await use.Run();
}

void CharAnimator::StopSkill() {
    skillEffect.ClearSkill();
    if (IsRunningAttack()) OnIdle();
    // The list is emptied before the loop, which runs over the old copy, so a change to the member
    // while routines are being stopped cannot disturb it.
    for (const std::string& routine : std::exchange(runningAttckList_, {})) StopRoutine(routine);
    isUsePad = true;
    isNormalAttack_ = isCombo_ = false;
}

void CharAnimator::LeaveBusyList(std::string_view name) {
    // Removes every entry of that name, and does nothing if StopSkill has already emptied the
    // list.
    std::erase(runningAttckList_, name);
}

void CharAnimator::SetMotionEventState(MotionEventState* behaviour) {
    motionEventState_ = behaviour;
    if (behaviour) behaviour->skillNum = runningSkillNum;
}

void CharAnimator::ResetSkillEffect(int skillIndex) {
    const auto skill = FindSkill(skillIndex);
    if (skill && objData) skillEffect.ResetSkill(skill, objData->nOID);
}

void CharAnimator::ClearExitSkill(int skillIndex) {
    // The results are dropped before the skill is cleared, so what is left of them does not land
    // later. ResetSkill, by contrast, applies leftovers.
    skillEffect.ClearSkillHit(skillIndex);
    skillEffect.ClearSkill();
}

bool CharAnimator::ApplyHit(int count, int totalCount, bool isSingle, int skill) {
    return skillEffect.ApplyHit(count, totalCount, isSingle, skill);
}

void CharAnimator::SendHitCheck(int skillIndex) {
    if (!objData) return;
    if (!IsSinglePlay()) {
        // Online, a character with playerData goes on only if it is the local player, and one
        // without only if it is no network object. The local player asks the server and then
        // resolves the hit here too.
        if (playerData ? playerData != LocalPlayer() : objData->isNetworkObject) return;
        if (playerData) RequestResults(skillIndex);
    }
    ResolveSkillHit(objData->nOID, skillIndex);
}

// The player may have picked somebody else since the skill began.
void CharAnimator::RequestResults(int skillIndex) {
    Network_Send& send = *Network_Send::instance;
    // If the skill began on object 40 and the player has since picked 52, the server gets target
    // 40, the skill, then target 52. With no remembered target, the skill goes out against the
    // present one.
    const int presentTarget = send.preTargetOID;
    if (const auto aim = skillTarget_.find(skillIndex); aim != skillTarget_.end())
        send.C2G_Target_Packet(1, aim->second);
    send.C2G_Sp_Execute_Packet(skillIndex);
    send.C2G_Target_Packet(1, presentTarget);
}

}  // namespace halcyra
