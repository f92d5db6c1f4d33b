/*
 * Draws one guardian as a cell and passes its taps on to the pages that own the cell.
 * SetGuardianData stores the guardian and picks the pictures for either a list cell or an equip
 * slot; the tap methods then hand over the cell itself, from which a page can read guardianData
 * and isEquipItem.
 */
#include "ui/screens/guardians/ui_guardian_book_item.h"

#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/util/display_names.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_collection_page.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"

namespace halcyra {
namespace {

// By the guardian's type: its passive, its form and its signature skill.
constexpr const char* kSkillMarks[] = {"guardian_passive_ss", "guardian_transform_ss", "guardian_signature_ss"};

}  // namespace

HALCYRA_COMPONENT(UIGuardianBookItem);

void UIGuardianBookItem::Describe(Type<UIGuardianBookItem>& type) {
    type.Field("IconSpr", &UIGuardianBookItem::IconSpr);
    type.Field("BgSpr", &UIGuardianBookItem::BgSpr);
    type.Field("NonSpr", &UIGuardianBookItem::NonSpr);
    type.Field("equipIcon", &UIGuardianBookItem::equipIcon);
    type.Field("gradeIcon", &UIGuardianBookItem::gradeIcon);
    type.Field("skillType", &UIGuardianBookItem::skillType);
    type.Field("selectObj", &UIGuardianBookItem::selectObj);
    type.Field("epicBg", &UIGuardianBookItem::epicBg);
    type.Method("ClickGuardianItem", &UIGuardianBookItem::ClickGuardianItem);
    type.Method("ClickGuardianEquipItem", &UIGuardianBookItem::ClickGuardianEquipItem);
}

void UIGuardianBookItem::SetGuardianData(const Shared<GuardianData>& data, bool isEquip) {
    // The selection mark goes off before the null check, so a cell given no guardian loses it too.
    // Such a cell returns early with its pictures unchanged.
    selectObj->SetActive(false);
    guardianData = data;
    isEquipItem = isEquip;
    if (!data) return;
    // The atlas name is read from an ItemData built from the guardian's item index.
    if (UIGame::instance) IconSpr->SetAtlas(UIGame::instance->GetAtlas(ItemData(data->item_index).atlas));
    epicBg->GetNode().SetActive(data->iconeffect != 0);
    if (data->iconeffect != 0) epicBg->SetSprite(CommonUtil::GetGuardianEpicBGName(data->grade));
    BgSpr->GetNode().SetActive(!isEquip);
    if (isEquip) {
        // The icon name takes a suffix by cell kind: an icon named x becomes x_ss in a slot and
        // x_s in the list.
        IconSpr->SetSprite(data->guardianicon + "_ss");
        equipIcon->SetActive(false);
    } else {
        BgSpr->SetSprite(CommonUtil::GetGuardianGradeBGName(data->grade));
        IconSpr->SetSprite(data->guardianicon + "_s");
        equipIcon->SetActive(data->isSlotEquip);
    }
    gradeIcon->SetSprite(CommonUtil::GetItemGradeName(data->grade));
    const int kind = data->ui_skillicon_type;
    if (data->skill_index == 0) {
        // A guardian without a skill gets a blank sprite name in place of a mark. For the others
        // the type picks from kSkillMarks, so 1 gives the transform mark; a type outside 0 to 2
        // leaves the sprite alone.
        skillType->SetSprite(" ");
    } else if (kind >= 0 && kind < static_cast<int>(std::size(kSkillMarks))) {
        skillType->SetSprite(kSkillMarks[kind]);
    }
    // NonSpr is on for a guardian the player does not have.
    NonSpr->SetActive(!data->ishave);
}

void UIGuardianBookItem::ClickGuardianItem() {
    // The cell does not know which page it lies on, so the tap goes to both the info page and the
    // collection page, whichever exist.
    if (UIGuardianInfoPage::instance) UIGuardianInfoPage::instance->ClickEquipItem(this);
    if (UIGuardianCollectionPage::instance) UIGuardianCollectionPage::instance->clickGuardianHaveItem(this);
}

void UIGuardianBookItem::ClickGuardianEquipItem() {
    const Ref<UIGuardianBookManager> book = UIGuardianBookManager::instance;
    // Slot taps reach the info page through the book that holds it, not through the page's own
    // instance.
    if (book && book->guardianinfoPage) book->guardianinfoPage->ClickEquipSlotItem(this);
}

}  // namespace halcyra
