// The action controller of one character: its movement, attacks, reactions, death and revival.
#pragma once

#include <string>

#include "base/log.h"
#include "characters/skill_event_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "world/object_data.h"

namespace halcyra {

class CharEvents;
class NetworkObjectPC;

class CharAnimator : public Component {
public:
    // The node of the loaded body; empty while there is none.
    Ref<Node> Model() const { return animator ? &animator->GetNode() : nullptr; }
    Ref<Node> TopSocket() {
        NotBuilt();
        return {};
    }
    Ref<Node> CenterSocket() {
        NotBuilt();
        return {};
    }
    Ref<Node> WingSocket() {
        NotBuilt();
        return {};
    }
    Ref<CharEvents> charEvent() const { return charEvent_; }
    void SetCharEvent(Ref<CharEvents> events) { charEvent_ = events; }
    void SetHash() { NotBuilt(); }

    void MovePos(Vec3 /*position*/) { NotBuilt(); }
    void initMove() { NotBuilt(); }
    void StopQuest() { NotBuilt(); }
    void StopMoveTarget() { NotBuilt(); }
    void CollectItem(int /*itemIndex*/) { NotBuilt(); }
    void CollectComplete() { NotBuilt(); }
    bool IsRunningDash() const {
        NotBuilt();
        return {};
    }

    // The target picked by hand while that is valid, else the stored one.
    Shared<ObjectData> targetData() {
        NotBuilt();
        return {};
    }
    void SetTargetData(const Shared<ObjectData>& /*target*/) { NotBuilt(); }
    Shared<ObjectData> userSelectTargetData() {
        NotBuilt();
        return {};
    }
    void SetUserSelectTargetData(const Shared<ObjectData>& /*target*/) { NotBuilt(); }
    Shared<ObjectData> counterTargetData() {
        NotBuilt();
        return {};
    }
    void SetCounterTargetData(const Shared<ObjectData>& /*target*/) { NotBuilt(); }
    void clearTarget() { NotBuilt(); }
    bool isActiveAuto() const {
        NotBuilt();
        return {};
    }
    void SetActiveAuto(bool /*isOn*/) { NotBuilt(); }

    void OnSkill(int /*skillID*/) { NotBuilt(); }
    void StopSkill() { NotBuilt(); }
    void HitAni(const ObjectData::DamageInfo& /*hit*/, bool /*isElement*/) { NotBuilt(); }
    void Stun(float /*milliseconds*/) { NotBuilt(); }
    void KnockBack(const Shared<ObjectData>& /*attacker*/, int /*tenths*/) { NotBuilt(); }

    void MakeEffect(const std::string& /*path*/, uint8_t /*socketType*/) { NotBuilt(); }
    void RunChangeColor_Red() { NotBuilt(); }
    void StopChangeColor_Red() { NotBuilt(); }
    void StartFeverMode() { NotBuilt(); }
    void FinishFeverMode() { NotBuilt(); }
    void StartCloaking() { NotBuilt(); }
    void FinishCloaking() { NotBuilt(); }
    void ClearCloakingData() { NotBuilt(); }
    void StartShow() { NotBuilt(); }
    void StartChangeGuardian() { NotBuilt(); }
    void StartChangeDebuff() { NotBuilt(); }
    void StartChange(const std::string& /*path*/) { NotBuilt(); }
    void FinishChange() { NotBuilt(); }

    Shared<ObjectData> objData;
    Shared<PlayerData> playerData;
    Ref<Animator> animator;
    Ref<Animator> weaponAnimator;
    Ref<NetworkObjectPC> networkObjectPC;
    Ref<Node> bulletEffect;
    SkillEventInfo skillEffect;
    Vec3 targetPos{};
    int targetDataID = 0;
    int finishDamageFlag = 0;
    int finishSkill = 0;
    int maxComboCount = 0;
    bool isSafeZone = false;
    bool isFreePKZone = false;
    bool isUsePad = true;

private:
    Ref<CharEvents> charEvent_;
};

}  // namespace halcyra
