#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"

#include "data/records/guardian_data.h"
#include "data/util/display_names.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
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
}

void UIDirectionGuardianLevelup::InitDirction() {
    if (const Ref<UIGuardianInfoPage> page = BookPage(); page && page->guardianModelPos) {
        page->guardianModelPos->SetActive(false);
    }
    UIDirectionPageBase::InitDirction();
}

void UIDirectionGuardianLevelup::PlayDirection() {
    if (inputData) {
        if (UIGame::instance) cardIcon->SetAtlas(UIGame::instance->GetAtlas(inputData->atlasname));
        cardIcon->SetSprite(inputData->guardianicon);
        cardBg->SetSprite(CommonUtil::GetGuardianGradeLargetBGName(inputData->grade));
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
    page->OnRecvGuardianLevelup(inputData);
    if (page->levelupResult) page->levelupResult->Open(GuardianIndex, currLevel, nextLevel);
}

}  // namespace halcyra
