/*
 * Leads the player through using the guardian skill in the tutorial. Starting it closes the open
 * game menu window before the base class begins its steps. Each of the two click handlers carries
 * out its own effect, then hides the current step and moves on.
 */
#include "ui/screens/guardians/ui_guardian_skill_tutorial.h"

#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kCombinedForm = "Assets/Design/Char/Monster/Fantasy/Prefabs/Mon_Chimera_A_01";

}  // namespace

HALCYRA_COMPONENT(UIGuardianSkillTutorial);

void UIGuardianSkillTutorial::Describe(Type<UIGuardianSkillTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OnClickGuarianSkill", &UIGuardianSkillTutorial::OnClickGuarianSkill);
    type.Method("OnClickGuarianSkillFinish", &UIGuardianSkillTutorial::OnClickGuarianSkillFinish);
}

void UIGuardianSkillTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

void UIGuardianSkillTutorial::OnClickGuarianSkill() {
    CommonUtil::SendMSG(Messages::OnRecvCombineGudian, true);
    if (const Shared<PlayerData> player = LocalPlayer()) {
        // The player's handle is emptied before the node is destroyed, so the player never keeps a
        // reference to a destroyed guardian.
        if (const Ref<Node> guardian = std::exchange(player->guardianObject, {})) guardian->Destroy();
    }
    if (const Shared<ObjectData> own = LocalObject()) own->MakeModel(std::string(kCombinedForm), true);
    // Hidden before the move, so that the step just finished is the one that disappears.
    HideCurrentStep();
    NextCall();
}

void UIGuardianSkillTutorial::OnClickGuarianSkillFinish() {
    if (TutorialManager::instance) TutorialManager::instance->OnRecvPlayLastMovie();
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
