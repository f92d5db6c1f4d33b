/*
 * Fills a skill popup from the skill table: the icon, name, cost and cooldown come from the
 * skill's row, the effect text from the row of its level. Showing the popup is left to the caller.
 */
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"

#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace halcyra {

HALCYRA_COMPONENT(UIInventorySignatureSkillInfo);

void UIInventorySignatureSkillInfo::Describe(Type<UIInventorySignatureSkillInfo>& type) {
    type.Base<UIPopupBase>();
    type.Field("skillIcon", &UIInventorySignatureSkillInfo::skillIcon);
    type.Field("skillName", &UIInventorySignatureSkillInfo::skillName);
    type.Field("skillSpendRes", &UIInventorySignatureSkillInfo::skillSpendRes);
    type.Field("skillEffect", &UIInventorySignatureSkillInfo::skillEffect);
    type.Field("skillCoolTime", &UIInventorySignatureSkillInfo::skillCoolTime);
    type.Method("Onclose", &UIInventorySignatureSkillInfo::Onclose);
}

void UIInventorySignatureSkillInfo::SetSkillNum(int skillNum, int skillLevel) {
    const auto skill = GetTable<XML_Skill_Table>()->Find(skillNum);
    // An unknown number returns before a label is touched.
    if (!skill) return;
    skillIcon->SetSprite(skill->icon_name);
    skillName->SetText(skill->name_string);
    // Values below 1 clear the label, so the cost or cooldown of the skill shown before does not
    // remain. A max_rage of 30 reads "소모 자원: 분노 30".
    skillSpendRes->SetText(skill->max_rage >= 1 ? Format("소모 자원: 분노 {0}", skill->max_rage) : "");
    skillCoolTime->SetText(skill->cool_time >= 1 ? Format("쿨타임 {0}초", skill->cool_time) : "");
    if (const auto level = skill->getLevelInfo(skillLevel)) {
        // The table text marks a line break with a backslash and an n, two characters that the
        // label needs as one real newline.
        skillEffect->SetText(ReplaceAll(level->skill_effect_desc, "\\n", "\n"));
    }
}

}  // namespace halcyra
