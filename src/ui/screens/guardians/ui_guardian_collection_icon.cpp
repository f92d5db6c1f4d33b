/*
 * Shows one guardian's portrait, background and grade mark in held or grey form, and opens its
 * details on a click. SetGuardianData keeps the record that clickicon later uses to choose between
 * the page's two popups, so a cell without a record ignores clicks.
 */
#include "ui/screens/guardians/ui_guardian_collection_icon.h"

#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/util/display_names.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_collection_page.h"
#include "ui/screens/guardians/ui_guardian_info_popup.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianCollectionIcon);

void UIGuardianCollectionIcon::Describe(Type<UIGuardianCollectionIcon>& type) {
    using Icon = UIGuardianCollectionIcon;
    type.Field("IconSpr", &Icon::IconSpr);
    type.Field("BgSpr", &Icon::BgSpr);
    type.Field("gradeSpr", &Icon::gradeSpr);
    type.Field("epicBg", &Icon::epicBg);
    type.Method("clickicon", &Icon::clickicon);
}

void UIGuardianCollectionIcon::SetGuardianData(const Shared<GuardianData>& record) {
    // The same cell is filled again for other guardians, so the special background goes off first,
    // and only a record with a nonzero iconeffect turns it back on.
    epicBg->GetNode().SetActive(false);
    guData = record;
    if (!record) return;
    const GuardianData& guardian = *record;
    index = guardian.index;
    if (UIGame::instance) IconSpr->SetAtlas(UIGame::instance->GetAtlas(ItemData(guardian.item_index).atlas));
    if (guardian.ishave) {
        // The sprite name is built from the record: a guardianicon of "g1" gives "g1_s" when held
        // and "g1_s_gray" when not.
        IconSpr->SetSprite(guardian.guardianicon + "_s");
        BgSpr->SetSprite(CommonUtil::GetGuardianGradeBGName(guardian.grade));
        gradeSpr->SetSprite(CommonUtil::GetItemGradeName(guardian.grade));
    } else {
        IconSpr->SetSprite(guardian.guardianicon + "_s_gray");
        BgSpr->SetSprite("pet_slot_01N_gray");
        gradeSpr->SetSprite(CommonUtil::GetItemGradeCommonAtlas(guardian.grade) + "_gray");
    }
    if (guardian.iconeffect != 0) {
        epicBg->GetNode().SetActive(true);
        epicBg->SetSprite(CommonUtil::GetGuardianEpicBGName(guardian.grade));
    }
}

void UIGuardianCollectionIcon::clickicon() {
    const Ref<UIGuardianCollectionPage> page = UIGuardianCollectionPage::instance;
    if (!page || !guData) return;
    const Ref<UIGuardianInfoPopup>& popup = guData->skill_index != 0 ? page->skillPopup : page->nonskillPopup;
    if (popup) popup->Openinfo(guData);
}

}  // namespace halcyra
