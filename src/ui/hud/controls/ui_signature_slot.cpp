/*
 * Keeps a button in step with the worn weapon's skill. OnRecvActiveWeaponChange() looks the skill
 * up and stores `skillIndex` and `skillActive_`; until a skill is found, Update() and
 * OnClickSkill() do nothing. OnShow() runs the same lookup for a weapon that is already worn. Rage
 * is only read here, and the cast itself is left to the controller.
 */
#include "ui/hud/controls/ui_signature_slot.h"

#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/ui/sprite.h"
#include "ui/hud/hud_helpers.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kSafeZoneText = 20043;

}  // namespace

HALCYRA_COMPONENT(UISignatureSlot);

void UISignatureSlot::Describe(Type<UISignatureSlot>& type) {
    type.Field("button", &UISignatureSlot::button_);
    type.Field("skillIcon", &UISignatureSlot::skillIcon);
    type.Field("rageGage", &UISignatureSlot::rageGage);
    type.Field("EffectObj", &UISignatureSlot::EffectObj);
    type.Field("reverve", &UISignatureSlot::reverve);
    type.Method("OnClickSkill", &UISignatureSlot::OnClickSkill);
}

void UISignatureSlot::OnShow() {
    if (!LocalPlayer()) return;
    for (const auto& [itemUID, item] : LocalPlayer()->itemList) {
        if (item->maintype == INVEN_TAB_TYPE::WEAPON && item->IsWorn()) return OnRecvActiveWeaponChange(itemUID);
    }
}

void UISignatureSlot::Update() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller || !skillActive_) return;
    const float rage = Fraction(LocalPlayer()->rageCurrent, LocalPlayer()->rageMax);
    rageGage->SetFillAmount(rage);
    // Lights at the same full gauge that OnClickSkill() asks for: 150 of 200 rage fills 0.75 of
    // the gauge and leaves the effect off.
    EffectObj->SetActive(rage >= 1);
    reverve->SetActive(controller->reserveSkill == skillIndex);
}

void UISignatureSlot::OnRecvActiveWeaponChange(int64_t itemUID) {
    const Shared<ItemData> weapon = LocalPlayer() ? LocalPlayer()->itemList.Get(itemUID) : nullptr;
    // An item that is not in the bag, a skill index of 0 and an index without a table row all end
    // alike, with the placeholder icon and a hidden button.
    skillIndex = weapon ? weapon->Skill_Index : 0;
    const Row<XML_Skill> skill = skillIndex != 0 ? GetTable<XML_Skill_Table>()->Find(skillIndex) : nullptr;
    skillActive_ = static_cast<bool>(skill);
    skillIcon->SetSprite(skill ? skill->icon_name : "item_slot");
    button_->SetActive(skillActive_);
}

// Only the safe zone is explained to the player; the other refusals are silent.
void UISignatureSlot::OnClickSkill() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller || !skillActive_ || IsSiegeGettingReady()) return;
    if (controller->isSafeZone) return ChatManager::instance->SendSystemMsg(kSafeZoneText);
    if (LocalPlayer()->rageCurrent < LocalPlayer()->rageMax) return;
    if (LocalObject()->HasBuffState(BSF_TRANSFORM_CHARIOT | BSF_TRANSFORM_CARAPULT)) return;
    TakeManualControl(*controller);
    controller->OnSkill(skillIndex);
}

}  // namespace halcyra
