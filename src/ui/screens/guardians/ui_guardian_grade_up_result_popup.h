// The result of a grade-up: the new guardian, with the old one's stats at level 30 beside its own.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuardianGradeUpResultPopup : public Component {
public:
    static constexpr int maxLaevel = 30;

    static void Describe(Type<UIGuardianGradeUpResultPopup>& type);

    void Open(int gdIndex, int nextIndex);
    void OnClickOk();

    int next_gdindex = 0;
    Ref<Sprite> icon;
    Ref<Sprite> iconBg;
    Ref<Sprite> currGradeIcon;
    Ref<Sprite> nextGradeIcon;
    std::vector<Ref<Label>> currTitles;
    std::vector<Ref<Label>> currValues;
    std::vector<Ref<Label>> nextTitles;
    std::vector<Ref<Label>> nextValues;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
