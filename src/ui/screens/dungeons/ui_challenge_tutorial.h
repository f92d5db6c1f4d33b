// The tutorial of the challenge hub. Its steps are the data of its template; it begins on a clear screen.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIChallengeTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIChallengeTutorial>& type);

    void StartTutorial() override;
};

}  // namespace halcyra
