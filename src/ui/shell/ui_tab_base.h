// A tab or check button whose state lies in its two images, with an optional page and sub-tabs.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Sprite;

// The theme's <TabButton> and <CheckButton> carry one.
class UITabBase : public Component {
public:
    static void Describe(Type<UITabBase>& type);

    // Flips both images, or only the check image.
    virtual void CheckTab();
    virtual void Toggle();
    // Selects it and its first sub-tab, or deselects it and all of them.
    void Active();
    virtual void NonActive();
    // In this form the check image stays shown, and its opacity is the state.
    virtual void AlphaToggle();
    virtual void AlphaActive(bool check);
    virtual void ClickSubCheckTab(Ref<UITabBase> subTab);
    virtual void ClickSubToggleTab(Ref<UITabBase> subTab);
    virtual void initSubtab();

    bool IsChecked() const;

    Ref<Sprite> normalImage;
    Ref<Sprite> CheckImage;
    Ref<Node> LinkObj;
    int tabnum = 0;
    std::vector<Ref<UITabBase>> subTabs;
    int curSubTabNum = 0;

private:
    void ShowChecked(bool isChecked);
    void ChangeSubTab(const Ref<UITabBase>& subTab, void (UITabBase::*flip)());
};

}  // namespace halcyra
