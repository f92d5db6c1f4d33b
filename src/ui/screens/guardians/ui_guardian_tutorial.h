// The guardian book's tutorial: it opens the book and walks the player through its parts, then lets the player pick
// a guardian, summon it and open its level-up. Its steps are the data of its template; its buttons lie over the book.
#pragma once

#include <vector>

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIGuardianTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIGuardianTutorial>& type);

    // Starts from the world: every screen is closed first.
    void StartTutorial() override;

    // The step buttons: each presses the book's own control for the player, and the step ends.
    void ClickGuardinBookItem();
    void ClickSummon();
    void ClickUp();
    // The picking step's hook: its frame and its button move onto the cell of the taught guardian, wherever the list
    // has put it, so that the card framed is the card picked.
    void FrameTaughtGuardian(Ref<Node> step);

    // The steps that frame parts of the book name these as they begin: none at first, the card list, then the
    // guardian list with the slots, then none again.
    void ShowGuide(int index);
    void HideGuides();

    // The frames: the guardian list, the slots and the card list.
    std::vector<Ref<Node>> guideEffects;

    // The guardian whose cell the tutorial taps.
    static constexpr int kTaughtGuardian = 55;
};

}  // namespace halcyra
