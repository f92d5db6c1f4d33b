// The training ground: the four training dungeons with the entries left, each opening its entry screen.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UITrainingManager : public Component {
public:
    static inline Ref<UITrainingManager> instance;
    static void Describe(Type<UITrainingManager>& type);

    // Gold, experience, day-of-week and equipment dungeon.
    void CountSeting();
    // `name` is the list number as text.
    void ClickList(std::string name);

    std::array<Ref<Label>, 4> countLabelArray;

private:
    void OnCreate() override { instance = this; }
    void OnShow() override;

    bool counted_ = false;
};

}  // namespace halcyra
