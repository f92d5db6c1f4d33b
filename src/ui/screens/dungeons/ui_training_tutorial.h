// The tutorial of the training ground. Its steps are the data of its template; it begins on a clear screen.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UITrainingTutorial : public UITutorialBase {
public:
    static void Describe(Type<UITrainingTutorial>& type);

    void StartTutorial() override;
};

}  // namespace halcyra
