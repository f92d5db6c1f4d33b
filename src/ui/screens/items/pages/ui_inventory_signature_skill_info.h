// The tooltip of a signature skill.
#pragma once

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Sprite;

// The template "UI/Items/SignatureSkillInfo" is there to be included.
class UIInventorySignatureSkillInfo : public UIPopupBase {
public:
    static void Describe(Type<UIInventorySignatureSkillInfo>& type);

    // Only fills it; the caller shows it.
    void SetSkillNum(int skillNum, int skillLevel);
    void Onclose() { Hide(); }

    Ref<Sprite> skillIcon;
    Ref<Label> skillName;
    Ref<Label> skillSpendRes;
    Ref<Label> skillEffect;
    Ref<Label> skillCoolTime;
};

}  // namespace halcyra
