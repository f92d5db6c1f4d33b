/*
 * Answers who an object is and where it stands, and handles the hits it takes. Damage plays the
 * reaction, keeps the battle state of a monster going and hands the number to the HUD, or to a
 * message in single mode without a HUD. Player and owner records are looked up in ObjectManager by
 * id.
 */
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/util/message_names.h"
#include "engine/scene/node.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The gauge time at which a battle counts as over.
constexpr float kGaugeSeconds = 5;

// The local player, or one of its summons, struck or was struck.
bool ConcernsLocalPlayer(const ObjectData::DamageInfo& hit) {
    const Shared<ObjectData> local = LocalObject();
    if (!local) return false;
    if (hit.attacker == local->nOID || hit.target == local->nOID) return true;
    // A summon has an object id of its own, so its hits are recognised by the owner's id.
    const Shared<ObjectData> attacker = ObjectManager::instance->GetObject(hit.attacker);
    return attacker && attacker->ownerID() == local->nOID;
}

}  // namespace

bool ObjectData::IsLocalPlayer() const {
    const Shared<ObjectData> local = LocalObject();
    // Both ids have to match; with no local object the answer is false.
    return local && local->nOID == nOID && local->nPID == nPID;
}

Shared<PlayerData> ObjectData::playerData() const {
    // Looked up on first need, and tried again on later calls while nothing was found. An object
    // with player id 0 is never looked up.
    if (!playerData_ && nPID != 0 && ObjectManager::instance) playerData_ = ObjectManager::instance->GetPlayer(nPID);
    return playerData_.Lock();
}

void ObjectData::SetOwnerID(int oid) {
    ownerID_ = oid;
    // A monster placed in a map may have the id 0, which here means no owner.
    ownerObjData = oid != 0 && ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
}

void ObjectData::SetGState(uint64_t flags) {
    GState_ = flags;
    if (IsLocalPlayer()) LogDebug("{}", isDead() ? "State: 죽었다" : "State: 살았다");
}

Vec3 ObjectData::Position() const {
    // Before there is a node, the recorded position stands in for it.
    return gameObject ? gameObject->Position() : orgPos.pos;
}

void ObjectData::AllStopMoving() {
    if (!animator) return;
    animator->StopSkill();
    animator->StopQuest();
    animator->StopMoveTarget();
    animator->initMove();
    // Auto play is left on here, so a caller that wants the character idle must switch it off
    // afterwards.
    animator->SetActiveAuto(true);
    animator->clearTarget();
}

void ObjectData::Damage(const DamageInfo& hit, bool isElement) {
    if (!gameObject || !gameObject->ActiveSelf() || !animator) return;
    animator->HitAni(hit, isElement);

    const Shared<ObjectData> local = LocalObject();
    // Every hit of the player's starts the monster's five seconds of battle again, so that the bar of one he keeps
    // hitting stays up until he stops.
    if (isMonster && local && hit.attacker == local->nOID && status.cur_hp >= 1) SetPlayerVsMonsterBattle(true);

    if (UIGame::instance) {
        // A miss against a castle object shows no number, even when the local player is involved.
        const bool missedSiegeObject = castleObjectType != COI_NONE && (hit.flag & DF_MISS);
        if (ConcernsLocalPlayer(hit) && !missedSiegeObject) UIGame::instance->ShowDamage(hit);
    } else if (ObjectManager::instance && ObjectManager::instance->isSingleMode) {
        CommonUtil::SendMSG(Messages::OnRecvHitDamage, hit.damage);
    }
}

void ObjectData::ShowNumber(int value, DAMAGETEXTTYPE type) const {
    if (UIGame::instance) UIGame::instance->AddText(nOID, value, type, IsLocalPlayer());
}

void ObjectData::SetPlayerVsMonsterBattle(bool isInBattle) {
    isInBattle_ = isInBattle;
    // A living monster restarts at 0 seconds. A dead one gets 2 * 5 = 10, which is past the limit,
    // so SetGageBarCoolTime clears the battle flag just set above.
    if (isInBattle) SetGageBarCoolTime(status.cur_hp <= 0 ? 2 * kGaugeSeconds : 0);
}

void ObjectData::SetGageBarCoolTime(float seconds) {
    gageBarCoolTime_ = seconds;
    if (seconds >= kGaugeSeconds) isInBattle_ = false;
}

void ObjectData::SetUseElementBullet(bool use) {
    useElementBullet_ = use;
    if (animator && animator->bulletEffect) animator->bulletEffect->SetActive(use);
}

}  // namespace halcyra
