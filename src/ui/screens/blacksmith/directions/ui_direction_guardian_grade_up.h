// The show of a grade-up: the card of the guardian turns into that of the next one, and at the end the book shows
// the result. Its timeline has a track for each grade that is graded up; only the guardian's own plays.
#pragma once

#include "ui/screens/blacksmith/directions/guardian_card_face.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIDirectionGuardianGradeUp final : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionGuardianGradeUp>& type);

    void InitDirction() override;
    // A guardian without a row closes the page instead.
    void PlayDirection() override;
    void PlayDirectionSound() override;
    void OpenResult() override;
    // The timeline's moment at which the card turns.
    void ChangeCard();

    int currGuardianIndex = 0;
    int nextguardianIndex = 0;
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
