// Announces a new achievement grade with what each of its stats was, is now and gained. It closes after a moment.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class Sprite;

class UIAchieveGardeUPResult : public Component {
public:
    static void Describe(Type<UIAchieveGardeUPResult>& type);

    int currGrade() const { return currGrade_; }
    // Fills the popup; a grade that the table lacks hides it.
    void SetCurrGrade(int grade);
    void UIInit();
    // Only once closing is allowed.
    void Close();

    Ref<Sprite> gradeIcon;
    Ref<Label> infoLabel;
    std::vector<Ref<Label>> currGradeAttrLabels;
    std::vector<Ref<Label>> nextGradeAttrLabels;
    std::vector<Ref<Label>> GradeAttrGapLabels;
    Ref<Node> CloseLabelObj;
    bool isClose = false;

    static constexpr float kCloseDelaySeconds = 0.6F;

private:
    void OnHide() override;
    Routine CloseEnable();

    int currGrade_ = 0;
};

}  // namespace halcyra
