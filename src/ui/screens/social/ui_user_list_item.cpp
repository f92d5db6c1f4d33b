/*
 * Keeps a player's name and id in a row and hands them to the chat window on a tap. SetData has to
 * come first: until then the id is 0 and the name empty.
 */
#include "ui/screens/social/ui_user_list_item.h"

#include "data/records/members.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "net/protocol/session_codes.h"
#include "ui/screens/social/ui_chat.h"

namespace halcyra {

HALCYRA_COMPONENT(UIUserListItem);

void UIUserListItem::Describe(Type<UIUserListItem>& type) {
    type.Field("NameLabel", &UIUserListItem::NameLabel);
    type.Field("checkspr", &UIUserListItem::checkspr).Optional();
    type.Method("CickItem", &UIUserListItem::CickItem);
}

void UIUserListItem::SetData(const PlayerData& player) {
    Name = player.szName;
    PID = player.nPID;
    NameLabel->SetText(Name);
}

void UIUserListItem::CickItem() {
    const Ref<UIChat> chat = UIChat::instance;
    if (!chat) return;
    chat->ClickTab(CT_WISPER);
    // The row holds no online state, so the target is passed as connected.
    chat->SetWisperTarget(BaseMember{.PID = PID, .Name = Name, .isConnect = true});
}

}  // namespace halcyra
