// The show of a guardian joining the collection from its card: the card turns up with its own clip, and at the end
// the bag shows the guardian it registered.
#pragma once

#include <string>

#include "base/checked.h"
#include "ui/screens/blacksmith/directions/guardian_card_face.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;

class UIDirectionGuardianRegister final : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionGuardianRegister>& type);

    void InitDirction() override;
    void PlayDirection() override;
    void OpenResult() override;

    Ref<Sprite> cardIcon;
    Ref<Sprite> cardBg;
    Ref<Sprite> cardGrade;
    Ref<Label> cardName;
    Ref<Sprite> cardEpicBg;
    // The new guardian, which the answer writes before it plays the page.
    Shared<GuardianData> data;
    // The page's own clip, and where it plays while the card shows.
    std::string sound;
    Ref<SoundSource> soundSource;

private:
    GuardianCardFace Face() const { return {cardIcon, cardBg, cardGrade, cardName}; }
};

}  // namespace halcyra
