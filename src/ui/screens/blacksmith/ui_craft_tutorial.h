// The craft screen's tutorial: it chooses the first recipe of an open craft screen for the player, and one of its
// steps may open the screen. Its steps are the data of its template.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UICraftTutorial : public UITutorialBase {
public:
    static void Describe(Type<UICraftTutorial>& type);

    void StartTutorial() override;
    void OpenCraftUI();
};

}  // namespace halcyra
