// The question whether to enter a destroy stage.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

// The stage's task waits until the player confirms, or until the box is gone.
class UIQuestMessageBox : public TouchEffects<> {
public:
    static void Describe(Type<UIQuestMessageBox>& type);

    void ClickOk();
    void ClickCancel();

    Ref<Label> textLabel;
    bool isClickOk = false;

private:
    void OnStart() override;
    void Update() override;
    void OnHide() override;

    void FillText();
};

}  // namespace halcyra
