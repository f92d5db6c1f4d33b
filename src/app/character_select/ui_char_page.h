// The base of the pages of the character scene: a stand for a model, which a drag can turn.
#pragma once

#include "app/drag_steps.h"
#include "engine/scene/component.h"

namespace halcyra {

class UI_CharPage : public Component {
public:
    enum class E_PAGE_TYPE { E_NONE, E_SELECT, E_CREATE, E_COSTUME };

    static void Describe(Type<UI_CharPage>& type);
    // Message boxes forbid the turning while they are open.
    static void SetActiveInput(bool isAllowed);

    // What the back key does on this page: the topmost of its popups closes, else its own back button acts.
    virtual void GoBack() {}

    E_PAGE_TYPE page_type = E_PAGE_TYPE::E_NONE;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    // One frame's step.
    void TurnByDrag();
    void EndDrag() { drag_.Reset(); }
    void ResetCamera();

    Ref<Node> cameraRoot;
    Ref<Node> cameraLook;  // what a drag turns
    Ref<Node> charPos;

private:
    void BtnEffectFunc_Orgin(Ref<Node> button);
    void BtnEffectFunc_Blue(Ref<Node> button);
    void BtnEffectFunc_Gray(Ref<Node> button);
    void BtnEffectFunc_Orange(Ref<Node> button);

    DragSteps drag_;
    Vec3 originPos_{};
    Quat originRot_ = kNoRotation;
};

}  // namespace halcyra
