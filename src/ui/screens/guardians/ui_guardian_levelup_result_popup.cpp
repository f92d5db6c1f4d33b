/*
 * Compares a guardian before and after a level-up. Open builds two temporary records of the same
 * guardian, sets one to the old level and one to the new, and reads both columns of stats from
 * them; the player's own record supplies only the experience bar. The widgets are filled before
 * the node is activated, and OnShow then adds it to the game menu's popup windows. Hiding it runs
 * OnHide, which moves a running tutorial on and has the book page select its guardian again.
 */
#include "ui/screens/guardians/ui_guardian_levelup_result_popup.h"

#include <algorithm>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/guardian_levels.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_levelup_popup.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// "+" and the value; nothing for a stat below 1.
std::string PlusText(const MainStat& stat) {
    if (stat.value < 1) return "";
    const int code = CommonUtil::GetAttributeTextIndex(stat.key);
    return "+" + CommonUtil::ConvertValueStringFormat(stat.value, CommonUtil::GetAttributeTextFormatType(code));
}

// The experience that the guardian's present level takes. Thresholds are running totals, so 30 for
// this level and 10 for the one below give 20.
int LevelSpan(const GuardianData& guardian) {
    return GuardianLevelThreshold(guardian.grade, guardian.level()) -
           GuardianLevelThreshold(guardian.grade, guardian.level() - 1);
}

// The record's experience counts from the start of its level, so 5 of a span of 20 fills a quarter
// of the bar. A span of zero or less gives an empty bar and avoids the division.
float ExpRatio(const GuardianData& guardian) {
    const int span = LevelSpan(guardian);
    return span > 0 ? static_cast<float>(guardian.exp) / static_cast<float>(span) : 0;
}

// The figures under the bar, as the level-up box shows them; the last level takes no experience and has none.
std::string BarFigures(const GuardianData& guardian) {
    const int span = LevelSpan(guardian);
    if (guardian.level() >= UIGuardianLevelupPopup::MAXLEVEL || span <= 0) return "";
    return Format("{0:N0} / {1:N0}", guardian.exp, span);
}

}  // namespace

HALCYRA_COMPONENT(UiGuardianLevelupResultPopup);

void UiGuardianLevelupResultPopup::Describe(Type<UiGuardianLevelupResultPopup>& type) {
    using Popup = UiGuardianLevelupResultPopup;
    type.Field("icon", &Popup::icon);
    type.Field("iconBg", &Popup::iconBg);
    type.Field("levelBar", &Popup::levelBar);
    // Open tests this label before use; the other widgets are used without a test and must be
    // bound.
    type.Field("levelBarLabel", &Popup::levelBarLabel).Optional();
    type.Field("currLevelLabel", &Popup::currLevelLabel);
    type.Field("nextLevelLabel", &Popup::nextLevelLabel);
    type.Field("statTitles", &Popup::statTitles);
    type.Field("currValues", &Popup::currValues);
    type.Field("nextValues", &Popup::nextValues);
    type.Field("arrows", &Popup::arrows);
    type.Method("OnClickOk", &Popup::OnClickOk);
}

void UiGuardianLevelupResultPopup::Open(int gdIndex, int currLevel, int nextLevel) {
    GuardianData before;
    GuardianData after;
    // An index that either record does not accept ends the call before any widget changes, and the
    // popup is not opened.
    if (!before.SetGuardianIndex(gdIndex) || !after.SetGuardianIndex(gdIndex)) return;
    before.SetLevel(currLevel);
    after.SetLevel(nextLevel);
    // Pieces can add experience without reaching a new level. Going from 12 to 12 hides the arrows
    // and leaves the new values white, while 12 to 14 shows the arrows and green values.
    const bool isRaised = currLevel != nextLevel;
    // The shortest of the four lists sets the number of rows, so a layout with fewer arrows than
    // titles is not read past its end. The row also indexes mainStats in both records, which must
    // hold at least that many entries.
    const size_t rows = std::min({statTitles.size(), currValues.size(), nextValues.size(), arrows.size()});
    for (size_t row = 0; row < rows; ++row) {
        arrows[row]->GetNode().SetActive(isRaised);
        nextValues[row]->SetColor(isRaised ? Color(0, 1, 0, 1) : kWhite);
        const MainStat& next = after.mainStats[row];
        statTitles[row]->SetActive(!next.key.empty());
        // A stat without a key only hides its own title; the loop goes on, so later rows are still
        // filled.
        if (next.key.empty()) continue;
        statTitles[row]->SetText(CommonUtil::GetAttributeText(CommonUtil::GetAttributeTextIndex(next.key)));
        currValues[row]->SetText(PlusText(before.mainStats[row]));
        nextValues[row]->SetText(PlusText(next));
    }
    if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(ItemData(before.item_index).atlas));
    icon->SetSprite(before.guardianicon + "_s");
    iconBg->SetSprite(CommonUtil::GetGuardianGradeBGName(before.grade));
    const Shared<PlayerData> player = LocalPlayer();
    // The temporary records stand for levels alone, so the experience comes from the player's own
    // entry. Without a player or an entry the bar is empty and has no figures.
    const Shared<GuardianData> owned = player ? player->GuardianList.Get(gdIndex) : nullptr;
    levelBar->SetFillAmount(owned ? ExpRatio(*owned) : 0);
    if (levelBarLabel) levelBarLabel->SetText(owned ? BarFigures(*owned) : "");
    currLevelLabel->SetText(fmt::format("Lv.{}", currLevel));
    nextLevelLabel->SetText(fmt::format("Lv.{}", nextLevel));
    SetActive(true);
    // The tweens start again once the node is active, so that each opening plays them from the
    // beginning.
    RestartTweens(Ref<Node>(&GetNode()));
}

void UiGuardianLevelupResultPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
}

// Hiding lets a running tutorial go on.
void UiGuardianLevelupResultPopup::OnClickOk() {
    SetActive(false);
}

// The book shows the model again and redraws the selection with the new level.
void UiGuardianLevelupResultPopup::OnHide() {
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    // The page is used only while the book manager exists; otherwise there is no book to restore.
    const Ref<UIGuardianInfoPage> page = UIGuardianBookManager::instance ? UIGuardianInfoPage::instance : nullptr;
    if (!page) return;
    if (page->guardianModelPos) page->guardianModelPos->SetActive(true);
    // Selecting the same item again is what makes the page read the guardian afresh.
    if (page->selectItem) page->ClickEquipItem(page->selectItem);
}

}  // namespace halcyra
