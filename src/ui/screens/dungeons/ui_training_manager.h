// The training ground: the four training dungeons with the entries left, each opening its entry screen.
#pragma once

#include <string>
#include <vector>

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

    // In the order of the list.
    std::vector<Ref<Label>> countLabelArray;

private:
    void OnCreate() override { instance = this; }
    void OnShow() override;

    bool counted_ = false;
};

}  // namespace halcyra
