// The screen of the sleep mode: a clock, the experience gained, and a knob to slide for waking up.
#pragma once

#include <optional>

#include "app/drag_steps.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UISleepMode : public Component {
public:
    static inline Ref<UISleepMode> instance;
    static void Describe(Type<UISleepMode>& type);

private:
    void OnCreate() override { instance = this; }
    void Update() override;
    void OnDestroy() override;

    void PressBtn() { isPress_ = true; }
    void ReleaseBtn();

    void SlideKnob();
    void ShowExperience(int level, int exp);
    void ShowNetwork();

    Ref<Node> deadObj;
    Ref<Label> timeLabel;
    Ref<Label> expLabel;
    Ref<Node> lockBtn;
    Ref<Node> StartTr;
    Ref<Node> EndTr;
    Ref<Sprite> networkCheck;
    // How far the knob goes for each unit that the pointer does.
    float speed = 0.5f;

    bool isPress_ = false;
    DragSteps drag_;
    // The level and the experience that the label is for.
    std::optional<std::pair<int, int>> shownExperience_;
};

}  // namespace halcyra
