// The tutorials of the training ground, the challenge hub and the arena. Their steps are the data of their templates;
// each begins on a clear screen.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UITrainingTutorial : public UITutorialBase {
public:
    static void Describe(Type<UITrainingTutorial>& type);

    void StartTutorial() override;
    // The entry button that the last step points at: the tap there is the player's entry too.
    void EnterDungeon();
};

class UIChallengeTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIChallengeTutorial>& type);

    void StartTutorial() override;
};

class UIBattleTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIBattleTutorial>& type);

    void StartTutorial() override;
    // The entry button of the step that leads into the solo arena.
    void OpenSolo();
};

}  // namespace halcyra
