// The two guardian windows of the intro: they teach the guardian combination, in which the player takes a
// guardian's form, and hand the intro on to its last cut scene.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIGuardianSkillTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIGuardianSkillTutorial>& type);

    void StartTutorial() override;

    // The combination step's button: the intro goes on to its fight in the guardian's form.
    void OnClickGuarianSkill();
    // The last window's button: the intro plays its last cut scene.
    void OnClickGuarianSkillFinish();
};

}  // namespace halcyra
