// A popup of one check per item grade and one for all of them, whose confirmation hands the ticked grades to the
// screen that opened it. The workshop's level-up tab and the guardian card decomposition each have one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class UITabBase;

class GradeChecksPopup : public Component {
public:
    static void Describe(Type<GradeChecksPopup>& type);

    // Ticks or clears every grade with it.
    void OnClickAll();
    // The position of the grade's check, "0" for grade 1; the all check follows whether every grade is ticked.
    void OnclickGrade(const std::string& index);
    void OnClickOk();
    void OnClickClose();

    Ref<UITabBase> allBtn;
    std::vector<Ref<UITabBase>> gradeArray;

protected:
    // Each opening starts with nothing ticked.
    void OnShow() override;
    // The grades ticked, 1 for the first check, in ascending order; the popup closes afterwards.
    virtual void Confirm(const std::vector<int>& grades) = 0;
};

}  // namespace halcyra
