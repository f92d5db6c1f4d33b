// Gives a screen the five actions with which its template plays a flash of light on a tapped button.
//
//     class UIShop : public TouchEffects<> { ... };      type.Base<TouchEffects<>>();
//     <Button onClick="OnBuy; BtnEffectFunc_Orange"/>
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

// Defined with the window manager.
void PlayUIEffect(std::string_view name, Ref<Node> obj);
// Restarts the tab touch effect on the pressed tab, its two parts placed for that screen's tabs.
void PlayTabEffect(const Ref<Node>& tab, Vec3 barPosition, Vec3 barScale, Vec3 glowScale);

template <class Parent = Component>
class TouchEffects : public Parent {
public:
    static void Describe(Type<TouchEffects>& type) {
        type.template Base<Parent>();
        type.Method("BtnEffectFunc_Orgin", &TouchEffects::BtnEffectFunc_Orgin);
        type.Method("BtnEffectFunc_Blue", &TouchEffects::BtnEffectFunc_Blue);
        type.Method("BtnEffectFunc_Gray", &TouchEffects::BtnEffectFunc_Gray);
        type.Method("BtnEffectFunc_Green", &TouchEffects::BtnEffectFunc_Green);
        type.Method("BtnEffectFunc_Orange", &TouchEffects::BtnEffectFunc_Orange);
    }

    void BtnEffectFunc_Orgin(Ref<Node> button) { PlayUIEffect("UI_touch", button); }
    void BtnEffectFunc_Blue(Ref<Node> button) { PlayUIEffect("UI_touch2_Blue", button); }
    void BtnEffectFunc_Gray(Ref<Node> button) { PlayUIEffect("UI_touch2_Gray", button); }
    void BtnEffectFunc_Green(Ref<Node> button) { PlayUIEffect("UI_touch2_Green", button); }
    void BtnEffectFunc_Orange(Ref<Node> button) { PlayUIEffect("UI_touch2_Orange", button); }
};

}  // namespace halcyra
