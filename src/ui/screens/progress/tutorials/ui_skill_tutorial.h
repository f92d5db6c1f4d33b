// The skill tutorial: learning and raising a skill, and putting an active skill into the pad's first slot. Started in
// the field, it leads the player into the skill screen first; started on the open screen, it begins at its third
// step. Its steps are the data of its template; the methods here are its buttons and its hooks.
#pragma once

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UISkillTutorial : public UITutorialBase {
public:
    static void Describe(Type<UISkillTutorial>& type);

    void StartTutorial() override;

    // --- Buttons inside the steps ---

    void OpenSkill();
    void SkillLevelUp();
    void ClickEquipSkill();

    // --- Hooks ---

    void ShowSkillPoints(Ref<Node> step);
    void ShowSkillCost(Ref<Node> step);
    // The step's skill row shows the skill chosen on the screen, and its button starts the slot choice for it.
    void ShowSelectedSkill(Ref<Node> step);
    // The player works on the real screen, where only the first slot takes the skill.
    void KeepFirstSlot(Ref<Node> step);

private:
    void GoOn();
};

}  // namespace halcyra
