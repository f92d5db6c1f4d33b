// The show of a guardian's card as the guardian is called; at its end a running tutorial goes on.
#pragma once

#include "ui/screens/blacksmith/directions/guardian_card_face.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIDirectionGuardianSummon final : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionGuardianSummon>& type);

    void PlayDirection() override;
    void OpenResult() override;

    int GuardianIndex = 0;
    Ref<Sprite> iconBg;
    Ref<Sprite> cardIcon;
    Ref<Sprite> cardBg;
    Ref<Sprite> cardGrade;
    Ref<Label> cardName;

private:
    GuardianCardFace Face() const { return {cardIcon, cardBg, cardGrade, cardName}; }
};

}  // namespace halcyra
