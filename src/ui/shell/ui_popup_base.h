// The base of a popup that the back action hides.
#pragma once

#include "engine/scene/action.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

// Each time it is shown it joins the popup stack and plays its opening tweens.
class UIPopupBase : public TouchEffects<> {
public:
    static void Describe(Type<UIPopupBase>& type);

    // Closes every screen.
    void CloseWindow();
    // Hides only the popup, as the back action does.
    void Hide() { SetActive(false); }

    Action DisableHandler;
    // Keeps it off the popup stack.
    bool notEnable = false;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
