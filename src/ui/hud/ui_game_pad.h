// The action pad: attack button, skill, guardian and potion slots.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

// Naming the slot classes is enough here, since the pad only holds Refs to them; code that reaches
// into a slot must include that slot's own header.
class UIGuardianSlot;

class UIPotionSlot;

class UIGamePad : public Component {
public:
    // Inline, so that all sources including this header share one Ref. It starts out empty, and a
    // caller has to test it before use.
    static inline Ref<UIGamePad> instance;

    void OnRecvSkillInfo(int /*skillIndex*/) { NotBuilt(); }
    void OnRecvSkillSlot() { NotBuilt(); }
    void OnRecvChangeGuardian() { NotBuilt(); }
    void SetGuardianEffect(int /*guardianIndex*/, bool /*active*/) { NotBuilt(); }
    void OnRecvPosionSlotHP() { NotBuilt(); }
    void OnRecvPosionSlotMP() { NotBuilt(); }
    void UpdatePotion() { NotBuilt(); }
    void setAttackBtnSpr() { NotBuilt(); }

    void ReleasePad() { NotBuilt(); }
    void RefreshGuardianSlot() { NotBuilt(); }
    float MaxZoom = 1;
    float MiddleZoom = 1;
    std::vector<Ref<UIPotionSlot>> potionSlot;
    void ClickPadButton(std::string_view /*name*/) { NotBuilt(); }
    void StartAutoZoom(bool /*isMax*/) { NotBuilt(); }

    std::vector<Ref<UIGuardianSlot>> uiguardianSlot;
};

}  // namespace halcyra
