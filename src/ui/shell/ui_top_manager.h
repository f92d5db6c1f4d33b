// A screen's title bar, with its back and close buttons. The theme's <Window> carries one.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;

class UITopManager : public TouchEffects<> {
public:
    static void Describe(Type<UITopManager>& type);

    void OnClose();
    void ClickBackBtn();
    void OpenForumGuide();
    // Takes the "new" marks off the bag's items, while the bag is open.
    void CloseItemStateShown();

    Ref<Label> Title;
    Ref<Sprite> icon;
    int forumPageNum = 0;

private:
    void OnCreate() override;
};

}  // namespace halcyra
