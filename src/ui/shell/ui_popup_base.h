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

    // While true the back action does nothing, as long as the popup is shown: a popup that only its own buttons may
    // close says so in its template, one that holds back only for a while overrides this.
    virtual bool HoldsBack() const { return holdsBack; }

    Action DisableHandler;
    // Keeps it off the popup stack.
    bool notEnable = false;
    bool holdsBack = false;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
