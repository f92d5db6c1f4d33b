/*
 * Fills the detail view from one guardian record and passes its buttons on to the book's info
 * page. SetData is the centre: it draws the record and keeps openData, index, skillIndex and
 * isEquip, which the button methods read later, so it has to run before they are of use. OnShow
 * borrows popups and tooltip from the book, and clickEquip ends by running SetData again to renew
 * the state it has changed.
 */
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"

#include <algorithm>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/guardian_stat_rows.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kNotOwnedText = 20039;
constexpr int kMaxLevel = 30;

// Null while no book exists; each caller tests the result.
Ref<UIGuardianInfoPage> BookPage() {
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianCurrInfoView);

void UIGuardianCurrInfoView::Describe(Type<UIGuardianCurrInfoView>& type) {
    using View = UIGuardianCurrInfoView;
    type.Base<UIPopupBase>();
    type.Field("LevelLabel", &View::LevelLabel);
    type.Field("nameLabel", &View::nameLabel);
    type.Field("gradeLabel", &View::gradeLabel);
    type.Field("IconBg", &View::IconBg);
    type.Field("gradeSpr", &View::gradeSpr).Optional();
    type.Field("chIcon", &View::chIcon);
    type.Field("statTitleArray", &View::statTitleArray);
    type.Field("upBtnLabel", &View::upBtnLabel);
    type.Field("LevelupPopupObj", &View::LevelupPopupObj).Optional();
    type.Field("GradeupPopupObj", &View::GradeupPopupObj).Optional();
    type.Field("uiSkillBtn", &View::uiSkillBtn);
    type.Field("skillIcon", &View::skillIcon);
    type.Field("skillInfoLabel", &View::skillInfoLabel);
    type.Field("skillinfo", &View::skillinfo).Optional();
    type.Field("equipBtnLabel", &View::equipBtnLabel);
    type.Method("ClickUpBtn", &View::ClickUpBtn);
    type.Method("ClickSkillBtn", &View::ClickSkillBtn);
    type.Method("clickEquip", &View::clickEquip);
}

// The view lies inside the book, whose popups and tooltip it opens when the template names none of its own.
void UIGuardianCurrInfoView::OnShow() {
    UIPopupBase::OnShow();
    if (const Ref<UIGuardianInfoPage> page = BookPage()) {
        // A field filled once stays filled, so later shows keep the same node.
        if (!LevelupPopupObj) LevelupPopupObj = page->LevelupPopupObj;
        if (!GradeupPopupObj) GradeupPopupObj = page->GradeupPopupObj;
        if (!skillinfo) skillinfo = page->skillinfo;
    }
}

void UIGuardianCurrInfoView::SetData(const Shared<GuardianData>& data) {
    if (!data) return;
    // A tooltip left open would still tell of the previous guardian's skill.
    if (skillinfo) skillinfo->Onclose();
    const GuardianData& guardian = *data;
    index = guardian.index;
    // clickEquip passes openData itself; the assignment then changes nothing and the reference
    // above stays valid.
    openData = data;
    if (guardian.ishave) {
        if (const Ref<Node> button = upBtnLabel->GetNode().Parent()) button->SetActive(true);
        // The caption follows the level alone: 29 still reads level-up, 30 and above grade-up.
        upBtnLabel->SetText(guardian.level() > kMaxLevel - 1 ? "승급" : "레벨업");
    }
    LevelLabel->SetText(fmt::format("Lv. {}", guardian.level()));
    nameLabel->SetText(guardian.name);
    gradeLabel->SetText(CommonUtil::GetItemGradeFullNameColorText(guardian.grade));
    IconBg->SetSprite(CommonUtil::GetGuardianGradeLargetBGName(guardian.grade));
    if (gradeSpr) gradeSpr->SetSprite(CommonUtil::GetItemGradeName(guardian.grade));
    if (UIGame::instance) chIcon->SetAtlas(UIGame::instance->GetAtlas(guardian.atlasname));
    chIcon->SetSprite(guardian.guardianicon);

    ShowGuardianStats(statTitleArray, guardian);

    // A skill that the skill table lacks is left out, as the book's panel leaves it out.
    skillInfoLabel->SetText("");
    // Index 0 means that the guardian has no skill, and the table is not asked.
    const Row<XML_Skill> skill =
        guardian.skill_index != 0 ? GetTable<XML_Skill_Table>()->Find(guardian.skill_index) : nullptr;
    uiSkillBtn->SetActive(static_cast<bool>(skill));
    // Zero also when the row is missing, which is what keeps ClickSkillBtn from opening the
    // tooltip.
    skillIndex = skill ? guardian.skill_index : 0;
    if (skill) {
        skillIcon->SetSprite(skill->icon_name);
        // The level is fixed at 1, the same that ClickSkillBtn hands to the tooltip.
        skillInfoLabel->SetText("Lv.1\n" + skill->name_string);
    }

    const Shared<PlayerData> player = LocalPlayer();
    // Read from the player's loadout at each call, not from the record. clickEquip hands it to
    // EquipSlot as the state before the tap.
    isEquip = player && std::ranges::count(player->UseGuardianList, index) > 0;
    equipBtnLabel->SetText(isEquip ? "장착 해제" : "장착");
}

// The gate decides on the book's selected guardian, which the view shows; the next grade is this guardian's.
void UIGuardianCurrInfoView::ClickUpBtn() {
    // Without the book the button does nothing.
    if (const Ref<UIGuardianInfoPage> page = BookPage()) page->OpenUpgradeStep(index, LevelupPopupObj, GradeupPopupObj);
}

void UIGuardianCurrInfoView::ClickSkillBtn() {
    if (!skillinfo || skillIndex == 0) return;
    skillinfo->SetSkillNum(skillIndex, 1);
    skillinfo->SetActive(true);
}

void UIGuardianCurrInfoView::clickEquip() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !openData) return;
    // The player's list decides at the moment of the tap: a guardian that is only on display
    // brings the message, and the loadout is not touched.
    if (!player->GuardianList.Contains(openData->index)) return CommonUtil::OpenWarningMsg(kNotOwnedText);
    if (const Ref<UIGuardianInfoPage> page = BookPage()) page->EquipSlot(openData, isEquip);
    // The caption and the state follow at once: a second tap on a stale state would seat the guardian twice.
    SetData(openData);
}

}  // namespace halcyra
