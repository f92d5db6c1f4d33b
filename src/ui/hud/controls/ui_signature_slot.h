// The button of the worn weapon's signature skill, which needs a full rage gauge.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Sprite;

class UISignatureSlot : public Component {
public:
    static void Describe(Type<UISignatureSlot>& type);

    // The button shows only for a weapon with such a skill.
    void OnRecvActiveWeaponChange(int64_t itemUID);
    void OnClickSkill();

    int skillIndex = 0;

private:
    void OnShow() override;
    void Update() override;

    Ref<Node> button_;
    Ref<Sprite> skillIcon;
    Ref<Sprite> rageGage;
    Ref<Node> EffectObj;
    Ref<Node> reverve;
    bool skillActive_ = false;
};

}  // namespace halcyra
