// The popup of the decomposition page that chooses how many cards of one stack go to be broken down: step buttons,
// count buttons, two buttons that repeat while held, and a slider.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Slider;
class UIGuardianCardListItem;

class UIGuardianDecompositionCountPopup : public Component {
public:
    enum BTNTYPE { MINUS = 0, PLUS = 1, LEFT = 2, RIGHT = 3 };

    struct PressBtns {
        bool state = false;
        Ref<Node> btnObj;
    };

    static void Describe(Type<UIGuardianDecompositionCountPopup>& type);

    // By `BTNTYPE`.
    void OnClickBtn(const std::string& name);
    // "0" one more, "1" ten more, "2" all, "3" one less, "4" ten less, "5" none.
    void ClickCountBtn(const std::string& name);
    // Press and release of the buttons named "2" and "3".
    void ButtonPress(Ref<Node> sender, bool state);
    void PressHold(Ref<Node> sender) { ButtonPress(sender, true); }
    void ReleaseHold(Ref<Node> sender) { ButtonPress(sender, false); }
    void changeValue();
    void OnClickOk();
    void OnClickClose();

    Ref<Node> IconPos;
    Ref<UIGuardianCardListItem> icon;
    Ref<Label> nameLabel;
    Ref<Label> currCountLabel;
    Ref<Label> maxCountLabel;
    Ref<Slider> progressBar;
    int maxCount = 0;
    int currCount = 0;
    bool isUpdateBar = true;
    std::array<PressBtns, 2> pressBtns;

protected:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

private:
    void ShowCount(int before);
};

}  // namespace halcyra
