// The action pad: attack button, skill, guardian and potion slots.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPotionSlot;

class UIGamePad : public Component {
public:
    static inline Ref<UIGamePad> instance;

    void OnRecvSkillInfo(int /*skillIndex*/) { NotBuilt(); }
    void OnRecvSkillSlot() { NotBuilt(); }
    void OnRecvChangeGuardian() { NotBuilt(); }
    void SetGuardianEffect(int /*guardianIndex*/, bool /*active*/) { NotBuilt(); }
    void OnRecvPosionSlotHP() { NotBuilt(); }
    void OnRecvPosionSlotMP() { NotBuilt(); }
    void UpdatePotion() { NotBuilt(); }
    void setAttackBtnSpr() { NotBuilt(); }

    std::vector<Ref<UIPotionSlot>> potionSlot;
};

}  // namespace halcyra
