/*
 * Draws the state of a cooling slot button from values that its callers pass in: a share for the
 * gauge and the cover, a text, and a sprite name. Nothing here counts time, and optional parts
 * that a template leaves out are skipped.
 */
#include "ui/hud/controls/ui_cool_time_slot.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace halcyra {

void UICoolTimeSlot::Describe(Type<UICoolTimeSlot>& type) {
    type.Field("iconSpr", &UICoolTimeSlot::iconSpr);
    type.Field("iconGageSpr", &UICoolTimeSlot::iconGageSpr).Optional();
    type.Field("coolTimeSpr", &UICoolTimeSlot::coolTimeSpr).Optional();
    type.Field("lockSpr", &UICoolTimeSlot::lockSpr).Optional();
    type.Field("cooltimeLabel", &UICoolTimeSlot::cooltimeLabel).Optional();
    type.Method("OnClickBtn", &UICoolTimeSlot::OnClickBtn);
}

void UICoolTimeSlot::SetFillAmount(float passed) {
    // A share of 0.25 leaves 0.75 filled. Both 0 and 1 give an empty gauge, because 0 means no
    // cool-down.
    const float left = passed <= 0 ? 0 : 1 - passed;
    if (iconGageSpr) iconGageSpr->SetFillAmount(left);
    if (coolTimeSpr) coolTimeSpr->SetFillAmount(left);
}

void UICoolTimeSlot::SetText(std::string_view text) {
    if (!cooltimeLabel) return;
    cooltimeLabel->SetActive(!text.empty());
    cooltimeLabel->SetText(text);
}

void UICoolTimeSlot::ShowIcon(std::string_view spriteName) {
    iconSpr->SetSprite(spriteName);
    if (iconGageSpr) iconGageSpr->SetSprite(spriteName);
}

}  // namespace halcyra
