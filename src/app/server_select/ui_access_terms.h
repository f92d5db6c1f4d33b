// The two agreements that a new player ticks before the lobby is contacted.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Toggle;

class UIAccessTerms : public Component {
public:
    static void Describe(Type<UIAccessTerms>& type);

private:
    void OnCreate() override { RefreshButton(); }

    void OnClickPersonalInfoAgree();
    void OnClickGameServiceAgree();
    void OnClickAllAgree();

    bool IsAgreed() const { return infoState && serviceState; }
    void RefreshButton();

    bool infoState = false;
    bool serviceState = false;
    Ref<Toggle> infoToggle;
    Ref<Toggle> serviceToggle;
    Ref<Button> agreeButton;
};

}  // namespace halcyra
