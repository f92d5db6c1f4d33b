// The tutorial of the training ground. Its steps are the data of its template; it begins on a clear screen.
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

}  // namespace halcyra
