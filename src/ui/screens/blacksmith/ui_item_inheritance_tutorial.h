// The inheritance tab's tutorial: it opens the workshop when it is closed and shows the inheritance tab either way.
// Its steps are the data of its template.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIItemInheritanceTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIItemInheritanceTutorial>& type);

    void StartTutorial() override;
};

}  // namespace halcyra
