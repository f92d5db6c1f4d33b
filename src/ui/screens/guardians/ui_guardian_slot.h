// One guardian slot of the action pad: it shows the guardian of its place in the loadout, and a tap summons it.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Sprite;

class UIGuardianSlot : public Component {
public:
    static void Describe(Type<UIGuardianSlot>& type);

    // Ends a running cool-down.
    void DelayInit();
    // Redraws the slot from the player's loadout; a guardian the player does not hold shows as none.
    void RefreshGuardianSlot();
    // The slot's button: asks for the guardian to be summoned, at most once a second.
    void ClickIcon();
    // Wears the best unworn weapon.
    void ChangeWeapon();

    int guardianIndex() const { return guardianIndex_; }
    // 0 hides the icon; any value ends a running cool-down.
    void SetGuardianIndex(int index);

    // The loadout place shown, 0 to 5.
    int SlotNum = 0;
    // The shown guardian's skill.
    int skillindex = 0;
    bool isDelay = false;
    float currTime = 0;
    Ref<Sprite> guardianIcon;
    Ref<Sprite> epicBg;

protected:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

private:
    int guardianIndex_ = 0;
};

}  // namespace halcyra
