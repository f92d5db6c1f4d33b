// The popup that grades a guardian of level 30 up into the guardian its row names, for the pieces of its grade.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;

class UIGuardianGradeUpPopup : public Component {
public:
    static void Describe(Type<UIGuardianGradeUpPopup>& type);

    void OnClickGradeUP();
    void OnClickClose();

    Shared<GuardianData> guardianData;
    int needCount = 0;
    int currCount = 0;

    Ref<Sprite> icon;
    Ref<Sprite> iconBg;
    Ref<Label> nameLabel;
    Ref<Label> pieceCurrCountLabel;
    Ref<Label> pieceNeedCountLabel;
    Ref<Sprite> currGradeSpr;
    Ref<Sprite> nextGradeSpr;
    // Four rows: the stat's name, the guardian's value and the next guardian's.
    std::vector<Ref<Label>> statTitles;
    std::vector<Ref<Label>> currValues;
    std::vector<Ref<Label>> nextValues;

protected:
    void OnShow() override;
};

}  // namespace halcyra
