/*
 * Keeps a tab's progress and claimable counts and draws them on whichever of its bar, label and
 * mark exist. Callers write currCount and MaxCount directly and must then call SetProgressBar to
 * show them.
 */
#include "ui/screens/progress/ui_achieve_tab.h"

#include <algorithm>

#include "base/format.h"
#include "data/util/nodes.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace halcyra {

HALCYRA_COMPONENT(UIAchieveTab);

void UIAchieveTab::Describe(Type<UIAchieveTab>& type) {
    type.Base<UITabBase>();
    type.Field("progressBar", &UIAchieveTab::progressBar).Optional();
    type.Field("progressLabel", &UIAchieveTab::progressLabel).Optional();
}

void UIAchieveTab::NonActive() {
    UITabBase::NonActive();
    SetNewInfoCount(0);
    currCount = 0;
    MaxCount = 0;
}

void UIAchieveTab::SetProgressBar() {
    if (progressLabel) progressLabel->SetText(Format("{0:N0} / {1:N0}", currCount, MaxCount));
    // The cast keeps 3 of 4 at 0.75 instead of 0, and a MaxCount of 0 gives an empty bar.
    if (progressBar) progressBar->SetFillAmount(MaxCount > 0 ? static_cast<float>(currCount) / MaxCount : 0);
}

void UIAchieveTab::SetNewInfoCount(int count) {
    newInfoCount_ = std::max(count, 0);
    if (const Ref<Node> mark = CommonUtil::FindChild(GetNode(), "new")) mark->SetActive(newInfoCount_ > 0);
}

}  // namespace halcyra
