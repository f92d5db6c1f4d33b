#include "ui/screens/social/party_search.h"

#include "engine/ui/input.h"
#include "net/network_send.h"
#include "ui/screens/social/party_actions.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(Party_Search);

void Party_Search::Describe(Type<Party_Search>& type) {
    type.Base<TouchEffects<>>();
    type.Field("label_text", &Party_Search::label_text);
    type.Method("Open", &Party_Search::Open);
    type.Method("OnSearch", &Party_Search::OnSearch);
    type.Method("OnClose", &Party_Search::OnClose);
}

void Party_Search::Open() {
    SetActive(true);
    UIGameMenu::PushPopup(&GetNode());
    label_text->SetText("");
}

// The guild test of the other invitations needs a player id, which a typed name does not give.
void Party_Search::OnSearch() {
    if (PartyActions::RefusedByRaidMatching() || PartyActions::RefusedByDeath()) return;
    const std::string name = label_text->Text();
    if (!name.empty()) Network_Send::instance->C2G_Party_Invite(name);
    OnClose();
}

void Party_Search::OnClose() {
    SetActive(false);
}

}  // namespace halcyra
