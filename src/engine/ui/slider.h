// A value from 0 to 1 that is dragged along the widget. It fills its child "Fill" and moves its child "Thumb".
#pragma once

#include "engine/ui/change_notice.h"
#include "engine/ui/sprite.h"

namespace halcyra {

class Slider : public Sprite {
public:
    static void Describe(Type<Slider>& type);
    Slider() { SetTouchable(true); }

    float Value() const { return value_; }
    void SetValue(float value);
    // The number of values it can take, both ends included; below 2 it moves freely.
    void SetSteps(int steps) { steps_ = steps; }

    void OnPress(const Pointer& pointer) override;
    bool WantsDrag(Vec2 /*movement*/) override { return true; }
    void OnDrag(const Pointer& pointer) override;

    // Offers the new value.
    Action onChange;

protected:
    void OnLaidOut() override;

private:
    Rect Track() const { return LocalRect().Inset(Rules().padding); }

    float value_ = 0;
    int steps_ = 0;
    ChangeNotice notice_;
};

}  // namespace halcyra
