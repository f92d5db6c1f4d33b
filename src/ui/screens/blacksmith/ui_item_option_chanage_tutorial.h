// The option change tab's tutorial: it opens the workshop on that tab when the workshop is closed, and leaves an open
// one on the tab it shows. Its steps are the data of its template.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIItemOptionChanageTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIItemOptionChanageTutorial>& type);

    void StartTutorial() override;
};

}  // namespace halcyra
