/*
 * Asks the local player to follow the party leader's call or refuse it, and sends the reply to the
 * server. A click, a close and a hide all lead to Answer, where a shared flag lets just the first
 * one count. That matters because the click and close paths answer and then destroy the box, and a
 * later OnHide must not turn a "1" into a refusal.
 */
#include "ui/screens/social/ui_party_recall_msg_box.h"

#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kQuestionText = 5105;
constexpr int kNoPartyText = 5106;
constexpr size_t kSmallestParty = 2;

}  // namespace

HALCYRA_COMPONENT(UIPartyRecallMsgBox);

void UIPartyRecallMsgBox::Describe(Type<UIPartyRecallMsgBox>& type) {
    type.Base<TouchEffects<>>();
    type.Field("msgLabel", &UIPartyRecallMsgBox::msgLabel);
    type.Method("OnClickBtn", &UIPartyRecallMsgBox::OnClickBtn);
}

void UIPartyRecallMsgBox::OnCreate() {
    instance = this;
}

void UIPartyRecallMsgBox::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
}

// Hidden by the back action, or closed because the player left the party: it refuses.
void UIPartyRecallMsgBox::OnHide() {
    if (!isAnswered_) Answer(false);
    if (!GetNode().ActiveSelf()) GetNode().Destroy();
}

void UIPartyRecallMsgBox::SetLeaderName(const std::string& name) {
    leaderName_ = name;
    msgLabel->SetText(CommonUtil::GetSystemStr(kQuestionText, name));
    // The question takes two lines; the box grows to hold them above its buttons.
    if (const auto box = GetNode().Get<Widget>()) box->Reflow();
}

void UIPartyRecallMsgBox::OnClickBtn(const std::string& answer) {
    Answer(answer == "1");
    GetNode().Destroy();
}

void UIPartyRecallMsgBox::Close() {
    Answer(false);
    GetNode().Destroy();
}

void UIPartyRecallMsgBox::Answer(bool follows) {
    // The flag is set before the party check, so a box that ends in the warning does not warn or
    // send again when it is hidden.
    if (std::exchange(isAnswered_, true)) return;
    const Shared<PlayerData> own = LocalPlayer();
    // A list of one member is no party: no reply goes out and auto mode stays as it was.
    if (!own || own->List_PartyMembers.size() < kSmallestParty) return CommonUtil::OpenWarningMsg(kNoPartyText);
    if (follows && UIGame::instance) UIGame::instance->SetAutoBtn(false);
    Network_Send::instance->C2G_Party_RecallMemberAnswear(own->PARTY_LEADER_ID, follows);
}

}  // namespace halcyra
