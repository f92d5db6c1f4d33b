/*
 * Works through a queue of guardian cards one at a time, showing each registered guardian before
 * the next card is used. UseNewCards fills the queue and uses the first card, OpenResult fills the
 * popup, and Close uses the next. Two flags tell OnHide why the popup went away: whether another
 * card is on its way, and whether the close button was pressed.
 */
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"

#include "data/records/guardian_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/pages/item_sheet.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

using Result = UIInventoryGuardianRegisterResult;

constexpr int kNoNewCardText = 20072;

void ShowGuardianModel() {
    // The page may not exist, and it may have no model node, so both are tested.
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (page && page->guardianModelPos) page->guardianModelPos->SetActive(true);
}

}  // namespace

HALCYRA_COMPONENT(UIInventoryGuardianRegisterResult);

void UIInventoryGuardianRegisterResult::Describe(Type<UIInventoryGuardianRegisterResult>& type) {
    type.Base<UIPopupBase>();
    type.Field("guardianIcon", &Result::guardianIcon);
    type.Field("guiardianIconBg", &Result::guiardianIconBg);
    type.Field("epicBg", &Result::epicBg);
    type.Field("gradeSpr", &Result::gradeSpr).Optional();
    type.Field("nameLabel", &Result::nameLabel);
    type.Field("currSelectEquipItemStatTitleArray", &Result::currSelectEquipItemStatTitleArray);
    type.Field("uiSkillBtn", &Result::uiSkillBtn);
    type.Field("skillIcon", &Result::skillIcon);
    type.Field("skillInfoLabel", &Result::skillInfoLabel);
    type.Method("Close", &Result::Close);
}

void UIInventoryGuardianRegisterResult::OnShow() {
    UIPopupBase::OnShow();
    PlayUISound("UI_Popup");
    // With both flags cleared on show, a hide that doesn't come through Close counts as the back
    // action.
    isSendPacket = false;
    checkOk = false;
}

void UIInventoryGuardianRegisterResult::OnHide() {
    // Another card is already in use, so the queue must survive and the collection result waits
    // until the last popup closes.
    if (isSendPacket) return;
    // Close restores the model itself when the queue runs out; this branch does it for the back
    // action, after dropping the remaining cards.
    if (!checkOk) {
        itemUidList.clear();
        ShowGuardianModel();
    }
    if (UIGame::instance) UIGame::instance->OpenCollectionResult();
}

void UIInventoryGuardianRegisterResult::UseNewCards(const ItemList& cards) {
    itemUidList.clear();
    // Two cards of one guardian are both queued; the second is passed over once the first has registered it.
    for (const Shared<ItemData>& card : cards) {
        if (IsGuardianCard(*card) && !IsCardOfOwnedGuardian(*card)) itemUidList.push_back(card->itemUID);
    }
    if (itemUidList.empty()) return CommonUtil::OpenWarningMsg(kNoNewCardText);
    // The queue holds only cards found in the list just now, yet UseNextCard looks each one up
    // again, since later cards wait while earlier ones are registered.
    UseNextCard();
}

void UIInventoryGuardianRegisterResult::OpenResult(const GuardianData& data) {
    SetActive(true);
    cur_item_index = data.item_index;
    nameLabel->SetText(CommonUtil::GetGradeNameColor(data.name, data.grade));
    guardianIcon->SetAtlas(data.atlasname);
    guardianIcon->SetSprite(data.guardianicon);
    guiardianIconBg->SetSprite(CommonUtil::GetGuardianGradeLargetBGName(data.grade));
    epicBg->SetActive(data.iconeffect != 0);
    epicBg->SetSprite(CommonUtil::GetGuardianEpicLargeBGName(data.grade));
    if (gradeSpr) gradeSpr->SetSprite(CommonUtil::GetItemGradeName(data.grade));
    ShowStats(data);
    ShowSkill(data.skill_index);
}

void UIInventoryGuardianRegisterResult::Close() {
    checkOk = true;
    // Must come before Hide, because OnHide reads isSendPacket to tell whether the queue goes on.
    isSendPacket = UseNextCard();
    if (!isSendPacket) ShowGuardianModel();
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    Hide();
}

bool UIInventoryGuardianRegisterResult::UseNextCard() {
    while (!itemUidList.empty()) {
        const Shared<ItemData> card = FindOwnedItem(itemUidList.front());
        // Removed before the checks, so a skipped card leaves the queue too and the loop always
        // ends.
        itemUidList.pop_front();
        // Skips cards that have left the bag or whose guardian is owned by now. With two cards of
        // guardian A and one of B queued, closing A's result passes over the second A and uses B.
        if (!card || IsCardOfOwnedGuardian(*card)) continue;
        UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANREGISTER);
        SendUse(*card);
        return true;
    }
    return false;
}

void UIInventoryGuardianRegisterResult::ShowStats(const GuardianData& data) {
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < std::min(currSelectEquipItemStatTitleArray.size(), data.mainStats.size()); ++i) {
        const MainStat& stat = data.mainStats[i];
        Label& title = *currSelectEquipItemStatTitleArray[i];
        // A stat with an empty key hides its title and is then skipped.
        title.SetActive(!stat.key.empty());
        if (stat.key.empty()) continue;
        title.SetText(StatName(stat));
        title.GetNode().Child(0)->Get<Label>()->SetText("+" + StatText(stat, stat.value));
    }
}

void UIInventoryGuardianRegisterResult::ShowSkill(int skillIndex) {
    // Index 0 means no skill and isn't looked up. An index that the table lacks ends the same way,
    // with the button hidden and the text empty.
    const auto skill = skillIndex != 0 ? GetTable<XML_Skill_Table>()->Find(skillIndex) : nullptr;
    uiSkillBtn->SetActive(static_cast<bool>(skill));
    skillInfoLabel->SetText(skill ? "Lv.1\n" + skill->name_string : "");
    if (skill) skillIcon->SetSprite(skill->icon_name);
}

}  // namespace halcyra
