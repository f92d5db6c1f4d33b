// One guardian in detail, inside the open guardian book: its level, grade, portrait, stats and skill, with the buttons
// that equip it and that lead to its level-up or grade-up. The buttons work on the guardian selected in the book.
#pragma once

#include <vector>

#include "base/checked.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;
class UIInventorySignatureSkillInfo;

class UIGuardianCurrInfoView : public UIPopupBase {
public:
    static void Describe(Type<UIGuardianCurrInfoView>& type);

    // None leaves the view as it is.
    void SetData(const Shared<GuardianData>& data);
    // The level-up popup below the cap, the grade-up popup at it.
    void ClickUpBtn();
    // The tooltip of the guardian's skill, at its first level.
    void ClickSkillBtn();
    // Takes the guardian off when it is in the loadout, else puts it on.
    void clickEquip();

    int index = 0;
    Shared<GuardianData> openData;
    Ref<Label> LevelLabel;
    Ref<Label> nameLabel;
    Ref<Label> gradeLabel;
    Ref<Sprite> IconBg;
    // The grade's letter in the portrait's corner, as on the book's cells.
    Ref<Sprite> gradeSpr;
    Ref<Sprite> chIcon;
    // Each a stat's name with its value as the first child.
    std::vector<Ref<Label>> statTitleArray;
    Ref<Label> upBtnLabel;
    Ref<Node> LevelupPopupObj;
    Ref<Node> GradeupPopupObj;
    int skillIndex = 0;
    Ref<Node> uiSkillBtn;
    Ref<Sprite> skillIcon;
    Ref<Label> skillInfoLabel;
    Ref<UIInventorySignatureSkillInfo> skillinfo;
    bool isEquip = false;
    Ref<Label> equipBtnLabel;

protected:
    void OnShow() override;
};

}  // namespace halcyra
