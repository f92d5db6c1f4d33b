// The picked target, the attacker to strike back at, and the target that attacks aim at.
#include <limits>

#include "characters/char_animator.h"
#include "characters/pk_rules.h"
#include "engine/navigation/navigation.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Beyond these a target is let go: along the way to it, and in the open field.
constexpr float kPursuitRange = 35;
constexpr float kFieldRange = 30;

bool IsGone(const ObjectData& target) {
    return target.isDead() || !target.gameObject;
}

// The length of the path counts, so a target 10 away behind a detour of 36 is out of reach. For a
// monster with only a partial path the straight distance is used instead.
bool CanWalkTo(Vec3 start, const ObjectData& target) {
    const NavPath path = Navigation::Mesh().FindPath(start, target.Position());
    if (!path.Found()) return false;
    const bool isStraight = path.status == NavPath::Status::Partial && target.isMonster;
    return (isStraight ? Distance(start, target.Position()) : path.Length()) <= kPursuitRange;
}

// Stricter than an attack by choice: someone who has only applied to the guild is spared here,
// though MayTargetOnline lets him be attacked.
bool MayStrikeBack(const ObjectData& self, const ObjectData& attacker) {
    return !IsGone(attacker) && !IsBannedAttacker(self) && !IsBannedTarget(self, attacker) &&
           !StandsInSafeZone(attacker) && !attacker.HasBuffState(BSF_CLOAKING) && !SparesPartyMember(self, attacker) &&
           !SparesGuildMateOrApplicant(self, attacker);
}

bool IsOwnCastle(const Shared<PlayerData>& player, const ObjectData& target) {
    return player && player->IsCastleDefense && target.castleObjectType != COI_NONE &&
           target.castleObjectType < COI_MAX;
}

bool MayTargetOnline(const ObjectData& self, const ObjectData& target) {
    // A chariot may aim only at objects with a player id, a catapult only at those without.
    if (self.HasBuffState(BSF_TRANSFORM_CHARIOT) && target.nPID == 0) return false;
    if (self.HasBuffState(BSF_TRANSFORM_CARAPULT) && target.nPID != 0) return false;
    if (target.IsDeadOnServer() || target.isDead()) return false;
    const bool isFar = target.gameObject && Distance(self.Position(), target.Position()) > kFieldRange;
    if (isFar && !ObjectManager::instance->isInstancePlay) return false;
    if (target.HasBuffState(BSF_CLOAKING) || StandsInSafeZone(target)) return false;
    if (SparesPartyMember(self, target) || SparesGuildMate(self, target)) return false;
    // For a banned target the free zones alone decide, and the PvP map is not asked about: with
    // both sides in a free zone the attack is allowed.
    if (target.HasState(CGSF_PK_CANT)) return !IsBannedTarget(self, target);
    if (!IsRealPlayer(target)) return true;
    const Shared<PlayerData> player = self.playerData();
    return !IsBannedAttacker(self) && (!player || player->isPvpMap());
}

}  // namespace

// A living pick by hand takes precedence; the automatic target shows through once the pick is
// gone.
Shared<ObjectData> CharAnimator::targetData() {
    const Shared<ObjectData> picked = userSelectTargetData();
    return picked ? picked : targetData_;
}

void CharAnimator::SetTargetData(const Shared<ObjectData>& target) {
    targetData_ = target;
    if (!target && objData) objData->SetPlayerVsMonsterBattle(false);
}

Shared<ObjectData> CharAnimator::userSelectTargetData() {
    // Reading has a side effect: a pick that has died or lost its scene object is forgotten here.
    if (userSelectTargetData_ && IsGone(*userSelectTargetData_)) userSelectTargetData_ = nullptr;
    return userSelectTargetData_;
}

void CharAnimator::SetUserSelectTargetData(const Shared<ObjectData>& target) {
    userSelectTargetData_ = target;
    // Passing null clears the pick alone and leaves the automatic target. A dead pick is stored,
    // but the next read drops it. Neither is sent to the server.
    if (!target || target->isDead()) return;
    SetTargetData(target);
    Network_Send::instance->C2G_Target_Packet(1, target->nOID);
}

Shared<ObjectData> CharAnimator::counterTargetData() {
    const bool isPlayer = counterTargetData_ && counterTargetData_->playerData();
    // Only an attacker with playerData is put to the test, and only for the local player. One that
    // may no longer be struck is forgotten, which makes room for the next.
    if (isPlayer && IsLocalPlayer() && !MayStrikeBack(*objData, *counterTargetData_)) counterTargetData_ = nullptr;
    return counterTargetData_;
}

void CharAnimator::clearTarget() {
    DropTarget();
    counterTargetData_ = nullptr;
}

// Keeps the attacker to strike back at, so auto battle can still turn to it; clearTarget forgets
// that one too.
void CharAnimator::DropTarget() {
    userSelectTargetData_ = nullptr;
    SetTargetData(nullptr);
}

// The order sets the priority: an attacker replaces the current target, a pick by hand replaces
// the attacker, and the bans then apply to whichever is left. The nearest object is looked for
// only if nothing remains.
void CharAnimator::CheckTarget() {
    if (!objData || !ObjectManager::instance) return;
    if (isActiveAuto_ && playerData && playerData->CounterAttack == 1) {
        if (const Shared<ObjectData> attacker = counterTargetData()) SetTargetData(attacker);
    }
    if (const Shared<ObjectData> picked = userSelectTargetData()) SetTargetData(picked);
    // Under chaos even a pick by hand is dropped at each check, so the search below chooses the
    // target.
    if (objData->HasBuffState(BSF_CHAOS)) clearTarget();
    DropForbiddenTarget();
    // A character tapped for a talk stays picked, but auto battle does not spend itself on someone it cannot hurt.
    if (const Shared<ObjectData> target = targetData(); isActiveAuto_ && target && target->isNPC) DropTarget();

    if (!targetData()) {
        const float range = Network_Send::instance->singleMode() ? std::numeric_limits<float>::max()
                                                                 : OptionManager::instance->sightRange();
        SetTargetData(ObjectManager::instance->GetNearObject(objData->nOID, range));
    }
    const Shared<ObjectData> target = targetData();
    if (target && playerData && playerData == LocalPlayer()) playerData->SendPkState(IsRealPlayer(*target));
}

void CharAnimator::DropForbiddenTarget() {
    const Shared<ObjectData> target = targetData();
    if (!target) return;
    const bool isBarred =
        IsOwnCastle(playerData, *target) || (target->playerData() && !CanWalkTo(GetNode().Position(), *target));
    const bool isSingle = Network_Send::instance->singleMode();
    // Own castle objects and players out of walking reach are barred in both modes, the rest of
    // the rules online only. Single mode checks just for death and safe zones, and leaves the pick
    // in place.
    if (isBarred || (!isSingle && !MayTargetOnline(*objData, *target))) {
        DropTarget();
    } else if (isSingle && (IsGone(*target) || StandsInSafeZone(*target))) {
        SetTargetData(nullptr);
    }
}

// A player's check of each frame.
void CharAnimator::DropLostTarget() {
    const Shared<ObjectData> target = targetData();
    if (!target) return;
    // A pick by hand may be any distance away, as may any target in single mode. Otherwise a
    // target at 34 is kept and one at 36 is let go.
    const bool mayStray = Network_Send::instance->singleMode() || userSelectTargetData();
    if (IsGone(*target) || (!mayStray && Distance(GetNode().Position(), target->Position()) > kPursuitRange)) {
        SetTargetData(nullptr);
    }
}

}  // namespace halcyra
