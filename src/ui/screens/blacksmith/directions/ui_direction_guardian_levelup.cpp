/*
 * Drives the level-up show: the card keeps one face throughout, and only the label tells the old
 * level from the new. inputData, GuardianIndex, currLevel and nextLevel are read here but not set,
 * so whoever starts the show fills them in first. They must stay unchanged until OpenResult, which
 * passes them on to the book's page and its result popup.
 */
#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"

#include "data/records/guardian_data.h"
#include "data/util/display_names.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_levelup_result_popup.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

Ref<UIGuardianInfoPage> BookPage() {
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UIDirectionGuardianLevelup);

void UIDirectionGuardianLevelup::Describe(Type<UIDirectionGuardianLevelup>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("cardIcon", &UIDirectionGuardianLevelup::cardIcon);
    type.Field("cardBg", &UIDirectionGuardianLevelup::cardBg);
    type.Field("cardGrade", &UIDirectionGuardianLevelup::cardGrade).Optional();
    type.Field("cardName", &UIDirectionGuardianLevelup::cardName).Optional();
    type.Field("changeLabel", &UIDirectionGuardianLevelup::changeLabel).Optional();
}

void UIDirectionGuardianLevelup::InitDirction() {
    // Without the book or its model node there is nothing to hide, and the base's setup still
    // runs.
    if (const Ref<UIGuardianInfoPage> page = BookPage(); page && page->guardianModelPos) {
        page->guardianModelPos->SetActive(false);
    }
    UIDirectionPageBase::InitDirction();
}

void UIDirectionGuardianLevelup::PlayDirection() {
    // Missing data leaves the card's face as it was; the level text and the base's show go ahead
    // regardless.
    if (inputData) {
        Face().Show(inputData->atlasname, inputData->guardianicon, inputData->grade, inputData->name);
    }
    if (changeLabel) {
        changeLabel->SetText(CommonUtil::LevelText(currLevel) + " ▶ " + CommonUtil::LevelText(nextLevel));
    }
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionGuardianLevelup::PlayDirectionSound() {
    audioSound =
        UIGuardianBookManager::instance ? UIGuardianBookManager::instance->playerUISound("UI_Enchant_03") : nullptr;
}

void UIDirectionGuardianLevelup::OpenResult() {
    UIDirectionPageBase::OpenResult();
    const Ref<UIGuardianInfoPage> page = BookPage();
    if (!page) return;
    // The page takes in the level-up before the popup opens over it, and does so even when it has
    // no popup.
    page->OnRecvGuardianLevelup(inputData);
    if (page->levelupResult) page->levelupResult->Open(GuardianIndex, currLevel, nextLevel);
}

}  // namespace halcyra
