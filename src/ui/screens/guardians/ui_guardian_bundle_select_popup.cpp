#include "ui/screens/guardians/ui_guardian_bundle_select_popup.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/ui/tween.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

void SetCheck(UITabBase& check, bool isChecked) {
    if (check.IsChecked() != isChecked) check.Toggle();
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianBundleSelectPopup);

void UIGuardianBundleSelectPopup::Describe(Type<UIGuardianBundleSelectPopup>& type) {
    using Popup = UIGuardianBundleSelectPopup;
    type.Field("allBtn", &Popup::allBtn);
    type.Field("resistered", &Popup::resistered);
    type.Field("gradeArray", &Popup::gradeArray);
    type.Method("OnClickAll", &Popup::OnClickAll);
    type.Method("OnclickGrade", &Popup::OnclickGrade);
    type.Method("OnClickOk", &Popup::OnClickOk);
    type.Method("OnClickClose", &Popup::OnClickClose);
}

void UIGuardianBundleSelectPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(Ref<Node>(&GetNode()));
    RestartTweens(Ref<Node>(&GetNode()));
    for (const Ref<UITabBase>& grade : gradeArray) SetCheck(*grade, false);
    SetCheck(*allBtn, false);
    SetCheck(*resistered, false);
}

void UIGuardianBundleSelectPopup::OnClickAll() {
    allBtn->Toggle();
    for (const Ref<UITabBase>& grade : gradeArray) SetCheck(*grade, allBtn->IsChecked());
}

void UIGuardianBundleSelectPopup::OnclickGrade(const std::string& index) {
    const int position = ParseNumber<int>(index).value_or(-1);
    if (position < 0 || position >= static_cast<int>(gradeArray.size())) return;
    gradeArray[position]->Toggle();
    SetCheck(*allBtn, std::ranges::all_of(gradeArray, [](const Ref<UITabBase>& grade) { return grade->IsChecked(); }));
}

void UIGuardianBundleSelectPopup::OnClickOk() {
    std::vector<int> grades;
    for (size_t position = 0; position < gradeArray.size(); ++position) {
        if (gradeArray[position]->IsChecked()) grades.push_back(static_cast<int>(position) + 1);
    }
    if (const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance) {
        page->CardBundleSelect(grades, resistered->IsChecked());
    }
    OnClickClose();
}

void UIGuardianBundleSelectPopup::OnClickClose() {
    SetActive(false);
}

}  // namespace halcyra
