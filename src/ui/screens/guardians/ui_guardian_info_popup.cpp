/*
 * Writes one guardian record into a fixed set of bound widgets. Openinfo activates the node first
 * and then fills in the card, the stat lines and the skill, in that order; a record without a
 * skill ends the work before the skill part. When the node is shown, it joins the game menu's
 * popup windows and its tweens start again, while close does no more than deactivate it.
 */
#include "ui/screens/guardians/ui_guardian_info_popup.h"

#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianInfoPopup);

void UIGuardianInfoPopup::Describe(Type<UIGuardianInfoPopup>& type) {
    using Popup = UIGuardianInfoPopup;
    type.Field("nameLabel", &Popup::nameLabel);
    type.Field("gradeBgSpr", &Popup::gradeBgSpr);
    type.Field("epicBg", &Popup::epicBg);
    type.Field("iconSpr", &Popup::iconSpr);
    type.Field("gradeicon", &Popup::gradeicon);
    type.Field("statLabels", &Popup::statLabels);
    // The skill widgets may be absent from a layout, so Openinfo tests each of them before use.
    // The fields above are used without a test and must be bound.
    type.Field("skillicon", &Popup::skillicon).Optional();
    type.Field("skilinfoLabel", &Popup::skilinfoLabel).Optional();
    type.Method("close", &Popup::close);
}

void UIGuardianInfoPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(Ref<Node>(&GetNode()));
    RestartTweens(Ref<Node>(&GetNode()));
}

void UIGuardianInfoPopup::Openinfo(const Shared<GuardianData>& data) {
    SetActive(true);
    if (!data) return;
    const GuardianData& guardian = *data;
    nameLabel->SetText(guardian.name);
    gradeBgSpr->SetSprite(CommonUtil::GetGuardianGradeBGName(guardian.grade));
    gradeicon->SetSprite(CommonUtil::GetItemGradeName(guardian.grade));
    if (UIGame::instance) iconSpr->SetAtlas(UIGame::instance->GetAtlas(ItemData(guardian.item_index).atlas));
    iconSpr->SetSprite(guardian.guardianicon + "_s");
    // An iconeffect of 0 means no epic frame, so the frame's sprite is looked up only when the
    // frame is shown.
    epicBg->GetNode().SetActive(guardian.iconeffect != 0);
    if (guardian.iconeffect != 0) epicBg->SetSprite(CommonUtil::GetGuardianEpicBGName(guardian.grade));

    // The lines stop at the first stat without a key.
    for (const Ref<Label>& label : statLabels) label->SetText("");
    for (size_t line = 0; line < guardian.mainStats.size() && line < statLabels.size(); ++line) {
        const MainStat& stat = guardian.mainStats[line];
        if (stat.key.empty()) break;
        // One code, found from the stat's key, picks both the display name and the number format
        // of the value.
        const int code = CommonUtil::GetAttributeTextIndex(stat.key);
        statLabels[line]->SetText(
            CommonUtil::GetAttributeText(code) + " " +
            CommonUtil::ConvertValueStringFormat(stat.value, CommonUtil::GetAttributeTextFormatType(code)));
    }

    // A skill index of 0 stands for no skill.
    if (guardian.skill_index == 0 || !skillicon) return;
    if (const Row<XML_Skill> skill = GetTable<XML_Skill_Table>()->Find(guardian.skill_index)) {
        skillicon->SetSprite(skill->icon_name);
        if (skilinfoLabel) skilinfoLabel->SetText(skill->name_string);
    }
}

void UIGuardianInfoPopup::close() {
    SetActive(false);
}

}  // namespace halcyra
