// A popup that shows one number.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UIPopup : public Component {
public:
    static void Describe(Type<UIPopup>& type);

    void ClickClose();
    void SetValue(int value);

    Ref<Label> valueLabel;
    std::vector<Ref<Label>> storyLabel;
};

}  // namespace halcyra
