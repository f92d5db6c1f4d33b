#include "ui/screens/blacksmith/ui_black_smith_enchant_bundle_popup.h"

#include "base/numbers.h"
#include "engine/ui/tween.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBlackSmith_EnchantBundlePopup);

void UIBlackSmith_EnchantBundlePopup::Describe(Type<UIBlackSmith_EnchantBundlePopup>& type) {
    type.Field("allBtn", &UIBlackSmith_EnchantBundlePopup::allBtn);
    type.Field("gradeArray", &UIBlackSmith_EnchantBundlePopup::gradeArray);
    type.Method("OnClickAll", &UIBlackSmith_EnchantBundlePopup::OnClickAll);
    type.Method("OnclickGrade", &UIBlackSmith_EnchantBundlePopup::OnclickGrade);
    type.Method("OnClickOk", &UIBlackSmith_EnchantBundlePopup::OnClickOk);
    type.Method("OnClickClose", &UIBlackSmith_EnchantBundlePopup::OnClickClose);
}

// Each opening starts with nothing ticked.
void UIBlackSmith_EnchantBundlePopup::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    RestartTweens(&GetNode());
    for (const Ref<UITabBase>& grade : gradeArray) grade->NonActive();
    allBtn->NonActive();
}

void UIBlackSmith_EnchantBundlePopup::OnClickAll() {
    allBtn->Toggle();
    for (const Ref<UITabBase>& grade : gradeArray) {
        if (grade->IsChecked() != allBtn->IsChecked()) grade->Toggle();
    }
}

void UIBlackSmith_EnchantBundlePopup::OnclickGrade(const std::string& index) {
    const auto position = ParseNumber<int>(index);
    if (!position || !InRange(gradeArray, *position)) return;
    gradeArray[*position]->Toggle();
    const bool isEvery =
        std::ranges::all_of(gradeArray, [](const Ref<UITabBase>& grade) { return grade->IsChecked(); });
    if (allBtn->IsChecked() != isEvery) allBtn->Toggle();
}

void UIBlackSmith_EnchantBundlePopup::OnClickOk() {
    std::vector<int> grades;
    for (size_t i = 0; i < gradeArray.size(); ++i) {
        if (gradeArray[i]->IsChecked()) grades.push_back(static_cast<int>(i) + 1);
    }
    if (UIBlackSmith_Levelup::instance) UIBlackSmith_Levelup::instance->BundleSelect(grades);
    SetActive(false);
}

void UIBlackSmith_EnchantBundlePopup::OnClickClose() {
    SetActive(false);
}

}  // namespace halcyra
