/*
 * Keeps a tab's state in its images and not in a flag: the check image is active while the tab is
 * selected, and the linked page follows it. Selecting, or flipping either way, puts the sub-tabs
 * back to the one numbered 0, while deselecting through `NonActive` clears them all the way down.
 * A click on a sub-tab flips the current one and then the new one, with `curSubTabNum` telling
 * which is current.
 */
#include "ui/shell/ui_tab_base.h"

#include <algorithm>

#include "engine/ui/sprite.h"

namespace halcyra {

HALCYRA_COMPONENT(UITabBase);

void UITabBase::Describe(Type<UITabBase>& type) {
    type.Field("normalImage", &UITabBase::normalImage).Optional();
    type.Field("CheckImage", &UITabBase::CheckImage).Optional();
    type.Field("LinkObj", &UITabBase::LinkObj).Optional();
    type.Field("tabnum", &UITabBase::tabnum);
    type.Field("subTabs", &UITabBase::subTabs);
    type.Field("curSubTabNum", &UITabBase::curSubTabNum);
    type.Method("CheckTab", &UITabBase::CheckTab);
    type.Method("Toggle", &UITabBase::Toggle);
    type.Method("ClickSubCheckTab", &UITabBase::ClickSubCheckTab);
    type.Method("ClickSubToggleTab", &UITabBase::ClickSubToggleTab);
}

void UITabBase::CheckTab() {
    // A visible normal image means that the tab is not selected yet, so its present state is the
    // new selection. Without that image the check image decides.
    const bool select = normalImage ? normalImage->ActiveSelf() : !IsChecked();
    if (normalImage) normalImage->SetActive(!select);
    ShowChecked(select);
    initSubtab();
}

void UITabBase::Toggle() {
    ShowChecked(!IsChecked());
    initSubtab();
}

void UITabBase::Active() {
    if (normalImage) normalImage->SetActive(false);
    ShowChecked(true);
    initSubtab();
}

void UITabBase::NonActive() {
    if (normalImage) normalImage->SetActive(true);
    ShowChecked(false);
    for (const Ref<UITabBase>& subTab : subTabs) subTab->NonActive();
}

void UITabBase::AlphaToggle() {
    // Any opacity above 0 counts as checked, so 0.5 turns to 0, and only 0 turns to 1. The check
    // image is required in this form.
    const bool check = CheckImage->GetColor().a <= 0;
    CheckImage->SetColor(kWhite.WithAlpha(check ? 1 : 0));
    if (LinkObj) LinkObj->SetActive(check);
}

void UITabBase::AlphaActive(bool check) {
    // `IsChecked` reads whether the image is active, not its opacity, so it stays true in this
    // form even at opacity 0.
    CheckImage->SetActive(true);
    CheckImage->SetColor(kWhite.WithAlpha(check ? 1 : 0));
    if (LinkObj) LinkObj->SetActive(check);
}

void UITabBase::ClickSubCheckTab(Ref<UITabBase> subTab) {
    ChangeSubTab(subTab, &UITabBase::CheckTab);
}

void UITabBase::ClickSubToggleTab(Ref<UITabBase> subTab) {
    ChangeSubTab(subTab, &UITabBase::Toggle);
}

void UITabBase::initSubtab() {
    curSubTabNum = 0;
    // Goes by `tabnum`, not by the position in the list, to match the 0 that was just stored.
    for (const Ref<UITabBase>& subTab : subTabs) subTab->tabnum == 0 ? subTab->Active() : subTab->NonActive();
}

bool UITabBase::IsChecked() const {
    return CheckImage && CheckImage->ActiveSelf();
}

void UITabBase::ShowChecked(bool isChecked) {
    if (CheckImage) CheckImage->SetActive(isChecked);
    if (LinkObj) LinkObj->SetActive(isChecked);
}

void UITabBase::ChangeSubTab(const Ref<UITabBase>& subTab, void (UITabBase::*flip)()) {
    // Without this, a click on the current sub-tab would flip it twice.
    if (!subTab || subTab->tabnum == curSubTabNum) return;
    const auto flipCurrent = [&] {
        const auto current =
            std::ranges::find(subTabs, curSubTabNum, [](const Ref<UITabBase>& tab) { return tab->tabnum; });
        if (current != subTabs.end()) (**current.*flip)();
    };
    // The lambda reads `curSubTabNum` at each call. Going from 0 to 2, the first call flips tab 0
    // off and the second, after the assignment, flips tab 2 on. A number that is not in the list
    // flips nothing.
    flipCurrent();
    curSubTabNum = subTab->tabnum;
    flipCurrent();
}

}  // namespace halcyra
