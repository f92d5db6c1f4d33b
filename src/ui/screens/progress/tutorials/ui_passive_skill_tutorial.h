// The passive-skill tutorial: the passive tab of the skill screen and raising a passive skill. Started in the field,
// it leads the player into the skill screen first; started on the open screen, it begins at its third step. Its
// steps are the data of its template; the methods here are its buttons and its hooks.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIPassiveSkillTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIPassiveSkillTutorial>& type);

    void StartTutorial() override;

    // --- Buttons inside the steps ---

    void OpenSkill();
    void ClickSkillUp();

    // --- Hooks ---

    void SelectPassiveTab(Ref<Node> step);
    void ShowSkillCost(Ref<Node> step);

private:
    void GoOn();
};

}  // namespace halcyra
