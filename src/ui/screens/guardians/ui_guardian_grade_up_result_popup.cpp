/*
 * Shows the outcome of a grade-up and, once closed, puts the info page on the new guardian. Open
 * remembers the new index, builds records for both guardians, fills the two stat columns, closes
 * the old guardian's detail view and activates the popup. While the popup is up the page's model
 * is hidden; a real close brings it back, resets the list and selects the remembered guardian.
 */
#include "ui/screens/guardians/ui_guardian_grade_up_result_popup.h"

#include <algorithm>

#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

// Titles and values are matched to the stats by position, up to the shortest of the three lists. A
// stat with an empty key has its title hidden and its value label left untouched.
void ShowStats(const GuardianData& guardian, const std::vector<Ref<Label>>& titles,
               const std::vector<Ref<Label>>& values) {
    const size_t rows = std::min({titles.size(), values.size(), guardian.mainStats.size()});
    for (size_t row = 0; row < rows; ++row) {
        const MainStat& stat = guardian.mainStats[row];
        titles[row]->SetActive(!stat.key.empty());
        if (stat.key.empty()) continue;
        const int code = CommonUtil::GetAttributeTextIndex(stat.key);
        titles[row]->SetText(CommonUtil::GetAttributeText(code));
        values[row]->SetText(
            CommonUtil::ConvertValueStringFormat(stat.value, CommonUtil::GetAttributeTextFormatType(code)));
    }
}

// The guardian that was graded up is gone: its detail, from which the grade-up was asked, would stand under the
// result with the old card. Closing the result selects the new guardian.
void CloseDetailOf(int gdIndex) {
    const Ref<UIGuardianBookManager> book = UIGuardianBookManager::instance;
    const Ref<UIGuardianInfoPage> page = book ? book->guardianinfoPage : nullptr;
    const Ref<UIGuardianCurrInfoView> detail = page ? page->currInfoView : nullptr;
    // Only a detail view showing this very guardian is closed; one opened on another guardian
    // stays.
    if (detail && detail->ActiveSelf() && detail->index == gdIndex) detail->SetActive(false);
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianGradeUpResultPopup);

void UIGuardianGradeUpResultPopup::Describe(Type<UIGuardianGradeUpResultPopup>& type) {
    using Popup = UIGuardianGradeUpResultPopup;
    type.Field("icon", &Popup::icon);
    type.Field("iconBg", &Popup::iconBg);
    type.Field("currGradeIcon", &Popup::currGradeIcon);
    type.Field("nextGradeIcon", &Popup::nextGradeIcon);
    type.Field("currTitles", &Popup::currTitles);
    type.Field("currValues", &Popup::currValues);
    type.Field("nextTitles", &Popup::nextTitles);
    type.Field("nextValues", &Popup::nextValues);
    type.Method("OnClickOk", &Popup::OnClickOk);
}

void UIGuardianGradeUpResultPopup::Open(int gdIndex, int nextIndex) {
    next_gdindex = nextIndex;
    GuardianData before;
    GuardianData after;
    // Both records are built from their indexes rather than taken from the player's list, so the
    // old guardian can still be shown after it is gone. If either index is not accepted, the popup
    // does not open.
    if (!before.SetGuardianIndex(gdIndex) || !after.SetGuardianIndex(nextIndex)) return;
    // The comparison sets the old guardian at level 30 against the new one at level 1.
    before.SetLevel(maxLaevel);
    after.SetLevel(1);
    if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(ItemData(after.item_index).atlas));
    icon->SetSprite(after.guardianicon + "_ss");
    iconBg->SetSprite(CommonUtil::GetGuardianGradeBGName(after.grade));
    currGradeIcon->SetSprite(CommonUtil::GetItemGradeCommonAtlas(before.grade));
    nextGradeIcon->SetSprite(CommonUtil::GetItemGradeCommonAtlas(after.grade));
    ShowStats(before, currTitles, currValues);
    ShowStats(after, nextTitles, nextValues);
    CloseDetailOf(gdIndex);
    SetActive(true);
    RestartTweens(Ref<Node>(&GetNode()));
}

void UIGuardianGradeUpResultPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
    const Ref<UIGuardianInfoPage> page = UIGuardianBookManager::instance ? UIGuardianInfoPage::instance : nullptr;
    // OnHide turns the model back on only at a real close, so it stays hidden if the popup merely
    // goes down with its window.
    if (page && page->guardianModelPos) page->guardianModelPos->SetActive(false);
}

void UIGuardianGradeUpResultPopup::OnClickOk() {
    SetActive(false);
}

// Closed by its own button or by Back, not with its window: the book selects the new guardian, and the collections
// that it completed follow.
void UIGuardianGradeUpResultPopup::OnHide() {
    if (ActiveSelf()) return;
    if (const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance) {
        if (page->guardianModelPos) page->guardianModelPos->SetActive(true);
        // Must come before the selection: ClickEquipItem finds a guardian only among the shown
        // cells, and a grade or type filter could leave the new one out.
        page->initSort();
        page->ClickEquipItem(next_gdindex);
    }
    // Stands outside the page test, so the collection results open even when there is no info
    // page.
    if (UIGame::instance) UIGame::instance->OpenCollectionResult();
}

}  // namespace halcyra
