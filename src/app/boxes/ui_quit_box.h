// Asks whether to quit, when the back action has nothing else to close.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class UIQuitBox : public TouchEffects<> {
public:
    static void Describe(Type<UIQuitBox>& type);

private:
    void OnStart() override;
    void OnHide() override { GetNode().Destroy(); }
    void OnClickOk();
    void OnClickCanCel() { SetActive(false); }
};

}  // namespace halcyra
