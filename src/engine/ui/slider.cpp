/*
 * Turns a press or drag into a value from 0 to 1. Both go through SetValue, which clamps and snaps
 * it, then moves the children before it sends the notice.
 */
#include "engine/ui/slider.h"

namespace halcyra {

HALCYRA_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Sprite>();
    type.Field("value", &Slider::value_);
    type.Field("steps", &Slider::steps_);
    type.Field("onChange", &Slider::onChange);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (steps_ > 1) {
        const auto intervals = static_cast<float>(steps_ - 1);
        // With 5 steps there are 4 intervals, so 0.6 becomes round(2.4) / 4 = 0.5.
        value = std::round(value * intervals) / intervals;
    }
    // Dragging within one step ends here and sends no notice.
    if (value == value_) return;
    value_ = value;
    OnLaidOut();
    notice_.Send(onChange, *this, value_);
}

void Slider::OnPress(const Pointer& pointer) {
    Sprite::OnPress(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    SetValue(InverseLerp(Track().min.x, Track().max.x, ToLocal(pointer.position).x));
}

void Slider::OnLaidOut() {
    if (const Ref<Node> fill = GetNode().Find("Fill")) fill->Get<Sprite>()->SetFillAmount(value_);
    if (const Ref<Node> thumb = GetNode().Find("Thumb")) thumb->SetLocalPosition(Vec3(Track().At({value_, 0.5f}), 0));
}

}  // namespace halcyra
