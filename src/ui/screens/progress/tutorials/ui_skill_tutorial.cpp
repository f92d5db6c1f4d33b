#include "ui/screens/progress/tutorials/ui_skill_tutorial.h"

#include "base/log.h"
#include "engine/ui/widget.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/screens/progress/tutorials/skill_tutorial_steps.h"
#include "ui/screens/progress/ui_skill.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

// Started on the open skill screen, the steps that lead there are left out.
constexpr int kFirstStepOnScreen = 2;

}  // namespace

HALCYRA_COMPONENT(UISkillTutorial);

void UISkillTutorial::Describe(Type<UISkillTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OpenSkill", &UISkillTutorial::OpenSkill);
    type.Method("SkillLevelUp", &UISkillTutorial::SkillLevelUp);
    type.Method("ClickEquipSkill", &UISkillTutorial::ClickEquipSkill);
    type.Method("ShowSkillPoints", &UISkillTutorial::ShowSkillPoints);
    type.Method("ShowSkillCost", &UISkillTutorial::ShowSkillCost);
    type.Method("ShowSelectedSkill", &UISkillTutorial::ShowSelectedSkill);
    type.Method("KeepFirstSlot", &UISkillTutorial::KeepFirstSlot);
}

void UISkillTutorial::StartTutorial() {
    if (UISkill::instance) {
        firstStep = kFirstStepOnScreen;
    } else if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
    }
    UITutorialBase::StartTutorial();
}

void UISkillTutorial::OpenSkill() {
    if (!skill_tutorial::OpenSkillScreen(false)) return Close();
    GoOn();
}

void UISkillTutorial::SkillLevelUp() {
    if (!skill_tutorial::PressSkillUp()) return Close();
    GoOn();
}

void UISkillTutorial::ClickEquipSkill() {
    GoOn();
}

void UISkillTutorial::ShowSkillPoints(Ref<Node> step) {
    if (!skill_tutorial::ShowSkillPoints(step)) Close();
}

void UISkillTutorial::ShowSkillCost(Ref<Node> step) {
    if (!skill_tutorial::ShowSkillCost(step)) Close();
}

void UISkillTutorial::ShowSelectedSkill(Ref<Node> step) {
    const Ref<UISkill> screen = UISkill::instance;
    const Ref<UIActiveSkillItem> row = step ? step->GetInTree<UIActiveSkillItem>(Node::Search::All) : nullptr;
    const Ref<Widget> button = row && row->activeBtn ? row->activeBtn->Get<Widget>() : nullptr;
    if (!screen || !button) {
        LogWarning("The skill tutorial has no skill row to show");
        return Close();
    }
    // A skill that already stands on the bar is not taken off it: the press opens the slot choice all the same, so that
    // the first slot, which the next steps ask for, takes it and the bar keeps it. The row is drawn as the screen's row
    // of that skill, but its button reads as what the press does and the step asks for: putting the skill in a slot.
    row->SetSkillIndex(screen->selectSkillIndex());
    row->DrawAsPutOn();
    button->onClick.Clear();
    button->onClick.Add(screen, [screen, row] { screen->OpenSlotChoice(row); });
    button->onClick.Add(this, [this] { ClickEquipSkill(); });
}

void UISkillTutorial::KeepFirstSlot(Ref<Node> /*step*/) {
    const Ref<UISkill> screen = UISkill::instance;
    if (!screen) return Close();
    const auto& slots = screen->SkillSlots();
    for (size_t i = 1; i < slots.size(); ++i) {
        if (const Ref<Widget> button = slots[i] ? slots[i]->GetNode().Get<Widget>() : nullptr) {
            button->SetTouchable(false);
        }
    }
    if (const Ref<Node> marker = screen->EquipMarker()) {
        const auto children = marker->Children();
        for (size_t i = 1; i < children.size(); ++i) children[i]->SetActive(false);
    }
}

void UISkillTutorial::GoOn() {
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
