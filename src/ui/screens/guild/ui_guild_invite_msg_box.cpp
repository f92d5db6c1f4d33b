/*
 * Puts a guild invitation to the player and sends the answer. openMsgBox stores the id under which
 * the answer goes out and shows the box; both buttons hide it again, and OnHide takes it off the
 * manager's list, refuses if isClick is still false, and destroys the node once the box itself is
 * switched off.
 */
#include "ui/screens/guild/ui_guild_invite_msg_box.h"

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kQuestionText = 20089;
constexpr int kPenaltyText = 20118;
constexpr int kAccept = 1;
constexpr int kRefuse = 0;

}  // namespace

HALCYRA_COMPONENT(UIGuildInviteMsgBox);

void UIGuildInviteMsgBox::Describe(Type<UIGuildInviteMsgBox>& type) {
    type.Base<TouchEffects<>>();
    type.Field("textLabel", &UIGuildInviteMsgBox::textLabel);
    type.Method("clickAccept", &UIGuildInviteMsgBox::clickAccept);
    type.Method("clickRefuse", &UIGuildInviteMsgBox::clickRefuse);
}

void UIGuildInviteMsgBox::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
}

void UIGuildInviteMsgBox::OnHide() {
    // The entry is removed only if it is still this box, since another box may stand under the
    // same id.
    if (GuildManager::instance->inviteMsgBoxList.Get(invite_PID) == this) {
        GuildManager::instance->inviteMsgBoxList.Remove(invite_PID);
    }
    if (!isClick) {
        isClick = true;
        Network_Send::instance->C2G_Guild_Accept_Invite(invite_PID, kRefuse);
    }
    if (!GetNode().ActiveSelf()) GetNode().Destroy();
}

void UIGuildInviteMsgBox::openMsgBox(int invitePID, const std::string& guildName) {
    // Needed before the box can hide, because OnHide answers with this id.
    invite_PID = invitePID;
    const Shared<PlayerData> player = LocalPlayer();
    textLabel->SetText(CommonUtil::GetSystemStr(kQuestionText, guildName, player ? player->szName : ""));
    // The question takes two lines; the box grows to hold them above its buttons.
    if (const auto box = GetNode().Get<Widget>()) box->Reflow();
    SetActive(true);
}

void UIGuildInviteMsgBox::clickAccept() {
    const Shared<PlayerData> player = LocalPlayer();
    const DateTime penaltyEnd = CommonUtil::convertServerLongTypeTime(player ? player->GuildPenaltyTime : 0);
    if (HalcyraManager::instance && HalcyraManager::instance->GetServerDateTime() < penaltyEnd) {
        // During the penalty the warning gives its end, and isClick stays false, so the closing
        // below makes OnHide send a refusal.
        CommonUtil::OpenWarningMsg(kPenaltyText, penaltyEnd.ToString("yyyy/MM/dd H:mm:ss"), false);
    } else {
        isClick = true;
        Network_Send::instance->C2G_Guild_Accept_Invite(invite_PID, kAccept);
    }
    SetActive(false);
}

void UIGuildInviteMsgBox::clickRefuse() {
    // Set before SetActive(false), or OnHide would send a second refusal.
    isClick = true;
    Network_Send::instance->C2G_Guild_Accept_Invite(invite_PID, kRefuse);
    SetActive(false);
}

}  // namespace halcyra
