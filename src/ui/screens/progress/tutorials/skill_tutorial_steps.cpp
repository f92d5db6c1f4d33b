/*
 * Actions and texts for the steps of the skill tutorial. The actions drive the real skill screen
 * through UISkill, and the Show functions put its labels' texts into the step's own labels. Each
 * returns false when the screen or a needed node or label is missing, so the caller can tell that
 * the step did not work.
 */
#include "ui/screens/progress/tutorials/skill_tutorial_steps.h"

#include "engine/ui/label.h"
#include "ui/screens/progress/ui_skill.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::skill_tutorial {
namespace {

constexpr std::string_view kPassiveTab = "1";
constexpr std::string_view kLevelUpCopy = "PressLevelUp";

// The step's label reads the screen's while the step shows.
void ReadInto(const Ref<Label>& target, const Ref<Label>& source) {
    if (UITutorialBase::instance) {
        UITutorialBase::instance->KeepReading(target, source);
    } else {
        // Without a running tutorial the text is copied once and does not follow later changes.
        target->SetText(source->Text());
    }
}

bool CopyIntoStep(const Ref<Node>& step, const Ref<Label>& source) {
    const Ref<Label> target = step ? step->GetInTree<Label>(Node::Search::All) : nullptr;
    if (!target || !source) return false;
    ReadInto(target, source);
    return true;
}

}  // namespace

bool OpenSkillScreen(bool onPassiveTab) {
    // The order matters: UISkill::instance is tested after OpenMenu, since opening the menu may be
    // what brings the screen into being.
    if (!UIGameMenu::instance || !UIGameMenu::instance->OpenMenu(UI_TYPE::SKILL) || !UISkill::instance) return false;
    if (onPassiveTab) UISkill::instance->changeSkillTab(std::string(kPassiveTab));
    return true;
}

bool PressSkillUp() {
    if (!UISkill::instance) return false;
    // Runs the screen's own click handler. True means that it was called, not that a skill went
    // up.
    UISkill::instance->OnClickSkillUp();
    return true;
}

bool SelectPassiveTab() {
    if (!UISkill::instance) return false;
    UISkill::instance->changeSkillTab(std::string(kPassiveTab));
    return true;
}

bool ShowSkillCost(Ref<Node> step) {
    return UISkill::instance && CopyIntoStep(step, UISkill::instance->SkillCostLabel());
}

bool ShowSkillPoints(Ref<Node> step) {
    return UISkill::instance && CopyIntoStep(step, UISkill::instance->SkillPointLabel());
}

bool ShowSkillUpCaption(Ref<Node> step) {
    // Looks for the label under the PressLevelUp node and not in the whole step, where another
    // label could be found first.
    const Ref<Node> button = step ? step->FindInTree(kLevelUpCopy) : nullptr;
    const Ref<Label> caption = button ? button->GetInTree<Label>(Node::Search::All) : nullptr;
    const Ref<Label> source = UISkill::instance ? UISkill::instance->SkillUpCaption() : nullptr;
    if (!caption || !source) return false;
    ReadInto(caption, source);
    return true;
}

}  // namespace halcyra::skill_tutorial
