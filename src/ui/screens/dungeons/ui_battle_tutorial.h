// The tutorial of the arena. Its steps are the data of its template; it begins on a clear screen.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIBattleTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIBattleTutorial>& type);

    void StartTutorial() override;
    // The entry button of the step that leads into the solo arena.
    void OpenSolo();
};

}  // namespace halcyra
