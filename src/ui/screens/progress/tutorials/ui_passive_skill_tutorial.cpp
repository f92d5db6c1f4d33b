#include "ui/screens/progress/tutorials/ui_passive_skill_tutorial.h"

#include "ui/screens/progress/tutorials/skill_tutorial_steps.h"
#include "ui/screens/progress/ui_skill.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr int kFirstStepOnScreen = 2;

}  // namespace

HALCYRA_COMPONENT(UIPassiveSkillTutorial);

void UIPassiveSkillTutorial::Describe(Type<UIPassiveSkillTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OpenSkill", &UIPassiveSkillTutorial::OpenSkill);
    type.Method("ClickSkillUp", &UIPassiveSkillTutorial::ClickSkillUp);
    type.Method("SelectPassiveTab", &UIPassiveSkillTutorial::SelectPassiveTab);
    type.Method("ShowSkillCost", &UIPassiveSkillTutorial::ShowSkillCost);
}

void UIPassiveSkillTutorial::StartTutorial() {
    if (UISkill::instance) {
        firstStep = kFirstStepOnScreen;
    } else if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
    }
    UITutorialBase::StartTutorial();
}

void UIPassiveSkillTutorial::OpenSkill() {
    if (!skill_tutorial::OpenSkillScreen(true)) return Close();
    GoOn();
}

void UIPassiveSkillTutorial::ClickSkillUp() {
    if (!skill_tutorial::PressSkillUp()) return Close();
    GoOn();
}

// The tab is chosen again on the way from the field, where the screen may have opened on the other one. Without the
// screen the step closes the tutorial as it waits.
void UIPassiveSkillTutorial::SelectPassiveTab(Ref<Node> /*step*/) {
    skill_tutorial::SelectPassiveTab();
}

void UIPassiveSkillTutorial::ShowSkillCost(Ref<Node> step) {
    if (!skill_tutorial::ShowSkillCost(step) || !skill_tutorial::ShowSkillUpCaption(step)) Close();
}

void UIPassiveSkillTutorial::GoOn() {
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
