/*
 * Holds what the character pages share: OnCreate records the resting pose of cameraRoot, and
 * OnShow restores it, shows the stand and ends a drag left over from before. TurnByDrag is one
 * frame's step and turns cameraLook, which a derived page such as UI_CharSelect sets once it has a
 * model. The input switch lies outside the page objects, so one call to SetActiveInput holds for
 * all of them.
 */
#include "app/character_select/ui_char_page.h"

#include "app/character_select/ui_char_select_scene.h"
#include "engine/scene/global.h"

namespace halcyra {
namespace {

struct PageInput {
    bool activeInput = true;
};
constexpr Global<PageInput> input;

// A drag over 1280 units makes one full turn, so 320 units turn the model by 90 degrees.
constexpr float kDegreesPerUnit = 360.0f / 1280;

void Flash(std::string_view effect, const Ref<Node>& button) {
    if (UI_CharSelectScene::instance) UI_CharSelectScene::instance->PlayUIEffect(effect, button);
}

}  // namespace

void UI_CharPage::Describe(Type<UI_CharPage>& type) {
    type.Field("page_type", &UI_CharPage::page_type);
    type.Field("cameraRoot", &UI_CharPage::cameraRoot);
    type.Field("charPos", &UI_CharPage::charPos);
    type.Method("BtnEffectFunc_Orgin", &UI_CharPage::BtnEffectFunc_Orgin);
    type.Method("BtnEffectFunc_Blue", &UI_CharPage::BtnEffectFunc_Blue);
    type.Method("BtnEffectFunc_Gray", &UI_CharPage::BtnEffectFunc_Gray);
    type.Method("BtnEffectFunc_Orange", &UI_CharPage::BtnEffectFunc_Orange);
}

void UI_CharPage::SetActiveInput(bool isAllowed) {
    input->activeInput = isAllowed;
}

void UI_CharPage::OnCreate() {
    originPos_ = cameraRoot->LocalPosition();
    originRot_ = cameraRoot->LocalRotation();
}

void UI_CharPage::OnShow() {
    ResetCamera();
    charPos->SetActive(true);
    EndDrag();
}

void UI_CharPage::OnHide() {
    if (charPos) charPos->SetActive(false);
}

void UI_CharPage::BtnEffectFunc_Orgin(Ref<Node> button) {
    Flash("UI_touch", button);
}

void UI_CharPage::BtnEffectFunc_Blue(Ref<Node> button) {
    Flash("UI_touch2_Blue", button);
}

void UI_CharPage::BtnEffectFunc_Gray(Ref<Node> button) {
    Flash("UI_touch2_Gray", button);
}

void UI_CharPage::BtnEffectFunc_Orange(Ref<Node> button) {
    Flash("UI_touch2_Orange", button);
}

void UI_CharPage::TurnByDrag() {
    // Barred input or a missing model ends the drag instead of pausing it.
    if (!input->activeInput || !cameraLook) return EndDrag();
    cameraLook->SetLocalRotation(cameraLook->LocalRotation() * FromYaw(-drag_.Step() * kDegreesPerUnit));
}

void UI_CharPage::ResetCamera() {
    cameraRoot->SetLocalPosition(originPos_);
    cameraRoot->SetLocalRotation(originRot_);
}

}  // namespace halcyra
