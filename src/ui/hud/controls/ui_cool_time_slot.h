// The base of every slot button that cools down: an icon, a gauge, a cover, a lock and a label.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UICoolTimeSlot : public Component {
public:
    static void Describe(Type<UICoolTimeSlot>& type);

    virtual void OnClickBtn() {}

    // `passed` is the share of the cool-down that is over; 0 also stands for no cool-down at all.
    void SetFillAmount(float passed);
    // An empty text hides the label.
    void SetText(std::string_view text);

    Ref<Sprite> iconSpr;
    // A template may leave these out.
    Ref<Sprite> iconGageSpr;
    Ref<Sprite> coolTimeSpr;
    Ref<Sprite> lockSpr;
    Ref<Label> cooltimeLabel;

protected:
    // For the icon and for the gauge.
    void ShowIcon(std::string_view spriteName);
};

}  // namespace halcyra
