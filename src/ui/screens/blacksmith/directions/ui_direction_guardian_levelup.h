// The show of a guardian's level-up; at its end the book shows the result.
#pragma once

#include "base/checked.h"
#include "ui/screens/blacksmith/directions/guardian_card_face.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;

class UIDirectionGuardianLevelup final : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionGuardianLevelup>& type);

    void InitDirction() override;
    void PlayDirection() override;
    void PlayDirectionSound() override;
    void OpenResult() override;

    // What the answer writes.
    int GuardianIndex = 0;
    Shared<GuardianData> inputData;
    int currLevel = 0;
    int nextLevel = 0;
    Ref<Sprite> cardIcon;
    Ref<Sprite> cardBg;
    Ref<Sprite> cardGrade;
    Ref<Label> cardName;
    // What changes, before and after.
    Ref<Label> changeLabel;

private:
    GuardianCardFace Face() const { return {cardIcon, cardBg, cardGrade, cardName}; }
};

}  // namespace halcyra
