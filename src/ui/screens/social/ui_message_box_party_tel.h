// The box that confirms a teleport to a party member picked on the world map.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIMessageBox_PartyTel : public TouchEffects<> {
public:
    static void Describe(Type<UIMessageBox_PartyTel>& type);

    // Only with a window manager.
    static void Open(int pid);

    void ClickTel();
    void ClickClose();

    static inline Ref<Node> goUIPopWnd;
    static inline int PartyMemberPID = 0;

private:
    void OnStart() override;
    void OnHide() override;
    void ShowMember();

    // Who the box goes to: the member's name, level and map.
    Ref<Label> memberLabel;
};

}  // namespace halcyra
