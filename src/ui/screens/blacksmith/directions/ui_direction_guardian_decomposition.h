// The show of guardian cards being broken down: copies of the chosen cards fly to the centre, the timeline plays,
// and at its end the decomposition page shows its result.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Label;
class UIGuardianCardListItem;

class UIDirectionGuardianDecomposition final : public UIDirectionPageBase {
public:
    struct TempCardMember {
        Ref<Node> obj;
        Vec3 originPos{0};
    };

    static void Describe(Type<UIDirectionGuardianDecomposition>& type);

    // A second answer while the cards fly starts them again.
    void StartDirectionRoutine();
    void InitDirction() override;
    // Once the cards have met: the pieces that they break down into.
    void PlayDirection() override;
    void PlayDirectionSound() override;
    void OpenResult() override;

    // Seconds that the cards take to reach the centre.
    float DelayTime = 0.6F;
    std::vector<TempCardMember> tempCardList;
    Ref<UIGuardianCardListItem> centerItemIcon;
    Ref<Label> gainLabel;
    RoutineHandle currRoutine;

private:
    Routine FlyCards();
    void DestroyCopies();
};

}  // namespace halcyra
