/*
 * Holds the terms panel's agree button back until both agreements are ticked. Each toggle handler
 * copies its toggle's state and refreshes the button. Agreeing destroys the panel, shows the
 * server-select screen's background, logo and connect page, and has that screen contact the lobby.
 */
#include "app/server_select/ui_access_terms.h"

#include "app/server_select/ui_server_select_mobile.h"
#include "engine/ui/toggle.h"

namespace halcyra {

HALCYRA_COMPONENT(UIAccessTerms);

void UIAccessTerms::Describe(Type<UIAccessTerms>& type) {
    type.Field("infoToggle", &UIAccessTerms::infoToggle);
    type.Field("serviceToggle", &UIAccessTerms::serviceToggle);
    type.Field("agreeButton", &UIAccessTerms::agreeButton);
    type.Method("OnClickPersonalInfoAgree", &UIAccessTerms::OnClickPersonalInfoAgree);
    type.Method("OnClickGameServiceAgree", &UIAccessTerms::OnClickGameServiceAgree);
    type.Method("OnClickAllAgree", &UIAccessTerms::OnClickAllAgree);
}

void UIAccessTerms::OnClickPersonalInfoAgree() {
    infoState = infoToggle->IsOn();
    RefreshButton();
}

void UIAccessTerms::OnClickGameServiceAgree() {
    serviceState = serviceToggle->IsOn();
    RefreshButton();
}

void UIAccessTerms::OnClickAllAgree() {
    // The test is repeated here, so a call that does not come through a usable button changes
    // nothing.
    if (!IsAgreed()) return;
    // The connect button does nothing while the terms exist.
    GetNode().Destroy();
    UIServerSelect_mobile& screen = *UIServerSelect_mobile::instance;
    screen.backgroundObj->SetActive(true);
    // LoginProcess hid the logo to make room for this panel.
    if (screen.logoObj) screen.logoObj->SetActive(true);
    screen.connectPage->SetActive(true);
    screen.ConnectLobby();
}

void UIAccessTerms::RefreshButton() {
    agreeButton->SetUsable(IsAgreed());
}

}  // namespace halcyra
