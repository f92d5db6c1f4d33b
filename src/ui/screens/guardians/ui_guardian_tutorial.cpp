#include "ui/screens/guardians/ui_guardian_tutorial.h"

#include <algorithm>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "engine/ui/widget.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianTutorial);

void UIGuardianTutorial::Describe(Type<UIGuardianTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("ClickGuardinBookItem", &UIGuardianTutorial::ClickGuardinBookItem);
    type.Method("ClickSummon", &UIGuardianTutorial::ClickSummon);
    type.Method("ClickUp", &UIGuardianTutorial::ClickUp);
    type.Method("FrameTaughtGuardian", &UIGuardianTutorial::FrameTaughtGuardian);
    type.Method("ShowGuide", &UIGuardianTutorial::ShowGuide);
    type.Method("HideGuides", &UIGuardianTutorial::HideGuides);
    type.Field("guideEffects", &UIGuardianTutorial::guideEffects);
}

void UIGuardianTutorial::StartTutorial() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    UITutorialBase::StartTutorial();
}

// Without the guardian's cell the step still ends. Only a seated guardian may be summoned, and a new player's
// first guardian sits in no slot yet: the pick seats it, so that the next step's summon does what it says.
void UIGuardianTutorial::ClickGuardinBookItem() {
    if (const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance) {
        if (const Ref<UIGuardianBookItem> cell = page->GetGuardianItem(kTaughtGuardian)) cell->ClickGuardianItem();
        const Shared<PlayerData> player = LocalPlayer();
        const Shared<GuardianData> taught = player ? player->GuardianList.Get(kTaughtGuardian) : nullptr;
        if (taught && std::ranges::count(player->UseGuardianList, kTaughtGuardian) == 0) page->EquipSlot(taught, false);
    }
    HideCurrentStep();
    NextCall();
}

// The step ends first: a summon that cannot be made closes the tutorial.
void UIGuardianTutorial::ClickSummon() {
    HideCurrentStep();
    NextCall();
    if (UIGuardianInfoPage::instance) UIGuardianInfoPage::instance->OnClickSummon();
}

void UIGuardianTutorial::ClickUp() {
    if (UIGuardianInfoPage::instance) UIGuardianInfoPage::instance->ClickUpBtn();
    if (textBox) textBox->Off();
    HideCurrentStep();
    NextCall();
}

// Without the cell the frame keeps its place in the template, and the step's button still ends the step.
void UIGuardianTutorial::FrameTaughtGuardian(Ref<Node> step) {
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    const Ref<UIGuardianBookItem> cell = page ? page->GetGuardianItem(kTaughtGuardian) : nullptr;
    const Ref<Widget> frame = step ? step->Get<Widget>() : nullptr;
    const Ref<Widget> shown = cell ? cell->GetNode().Get<Widget>() : nullptr;
    if (!frame || !shown) return;
    const Vec2 by = shown->WorldRect().Center() - frame->WorldRect().Center();
    step->SetPosition(step->Position() + Vec3(by, 0));
    PlaceHighlight();
}

void UIGuardianTutorial::ShowGuide(int index) {
    if (index >= 0 && index < std::ssize(guideEffects) && guideEffects[index]) ShowFrame(*guideEffects[index]);
}

void UIGuardianTutorial::HideGuides() {
    for (const Ref<Node>& guide : guideEffects) {
        if (guide) guide->SetActive(false);
    }
}

}  // namespace halcyra
