/*
 * Plays the card of a newly registered guardian and, at the end, hands the same record to the bag
 * and to the guardian book. The bag's figure is switched off when the page is prepared and the
 * book's model when it plays; `OpenResult` brings both back. `data` must be set before the page
 * plays: without it the timeline still runs, but no card is filled and no result opens.
 */
#include "ui/screens/blacksmith/directions/ui_direction_guardian_register.h"

#include "data/records/guardian_data.h"
#include "data/util/display_names.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

void ShowBagFigure(bool isShown) {
    if (UIInventory::instance && UIInventory::instance->charObj) UIInventory::instance->charObj->SetActive(isShown);
}

void ShowBookModel(bool isShown) {
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (page && page->guardianModelPos) page->guardianModelPos->SetActive(isShown);
}

}  // namespace

HALCYRA_COMPONENT(UIDirectionGuardianRegister);

void UIDirectionGuardianRegister::Describe(Type<UIDirectionGuardianRegister>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("cardIcon", &UIDirectionGuardianRegister::cardIcon);
    type.Field("cardBg", &UIDirectionGuardianRegister::cardBg);
    type.Field("cardGrade", &UIDirectionGuardianRegister::cardGrade).Optional();
    type.Field("cardName", &UIDirectionGuardianRegister::cardName).Optional();
    type.Field("cardEpicBg", &UIDirectionGuardianRegister::cardEpicBg);
    type.Field("sound", &UIDirectionGuardianRegister::sound).Optional();
}

void UIDirectionGuardianRegister::InitDirction() {
    ShowBagFigure(false);
    UIDirectionPageBase::InitDirction();
}

void UIDirectionGuardianRegister::PlayDirection() {
    ShowBookModel(false);
    if (data) {
        Face().Show(data->atlasname, data->guardianicon, data->grade, data->name);
        // With `iconeffect` 0 the frame is switched off, so a page that is played again does not
        // show the frame of an earlier guardian.
        cardEpicBg->GetNode().SetActive(data->iconeffect != 0);
        if (data->iconeffect != 0) cardEpicBg->SetSprite(CommonUtil::GetGuardianEpicLargeBGName(data->grade));
    }
    UIDirectionPageBase::PlayDirection();
    // The source is kept so that `OpenResult` can stop the clip.
    if (!sound.empty()) soundSource = PlayUISound(sound);
}

// The clip stops whether the show ran to its end or was skipped.
void UIDirectionGuardianRegister::OpenResult() {
    if (soundSource) soundSource->Stop();
    ShowBagFigure(true);
    if (UIInventory::instance && data) UIInventory::instance->OpenGuardianResult(*data);
    ShowBookModel(true);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (page && data) page->guardinRegisterResult->OpenResult(*data);
    // This override does not call the base's, so it must hide the page itself; left shown after a
    // skip, the page would open its result again on every frame.
    GetNode().SetActive(false);
}

}  // namespace halcyra
