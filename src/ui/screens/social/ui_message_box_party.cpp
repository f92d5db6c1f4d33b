/*
 * Asks the local player about a party invitation and makes sure that the inviter gets an answer.
 * Open allows one box for each inviter, with dicInvite as the record, and the box then ends by a
 * button, by its timer or by being hidden. OnDestroy removes the record, which lets the same
 * player invite again.
 */
#include "ui/screens/social/ui_message_box_party.h"

#include "base/format.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "ui/screens/social/party_actions.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kJoinedNeed = 2;

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_Party);

void UIMessageBox_Party::Describe(Type<UIMessageBox_Party>& type) {
    type.Base<TouchEffects<>>();
    type.Field("label_Text", &UIMessageBox_Party::label_Text);
    type.Method("AnswerYes", &UIMessageBox_Party::AnswerYes);
    type.Method("AnswerNo", &UIMessageBox_Party::AnswerNo);
    type.Method("ClickClose", &UIMessageBox_Party::ClickClose);
}

void UIMessageBox_Party::Open(const std::string& name) {
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (!menu) return Network_Send::instance->C2G_Party_InviteAnswer(name, false);
    if (dicInvite.contains(name)) return;

    const Ref<UIMessageBox_Party> box =
        UIObjectPool::instance->Open<UIMessageBox_Party>(UI_TYPE::MSGBOX_PARTY, menu->goMenuRoot);
    if (!box) return Network_Send::instance->C2G_Party_InviteAnswer(name, false);
    // Recorded only once the box exists; an entry without a box would never be erased and would
    // block this inviter's later invitations.
    dicInvite[name] = true;
    menu->messageBoxList.push_back(&box->GetNode());
    // OnDestroy erases the record by this name, and the answers are sent to it.
    box->strName = name;
    box->label_Text->SetText(Format("[ {0} ] 님의 파티에 참여하시겠습니까?", name));
    goUIPopWnd = &box->GetNode();
    strTargetName = name;
}

void UIMessageBox_Party::OnCreate() {
    currRoutine = StartRoutine(TimeCount(kAnswerSeconds));
}

void UIMessageBox_Party::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
}

// The back action hides the box: unless it was accepted, that is a refusal too (again after a refused accept), so
// the inviter is answered and may invite again. A hidden box is gone either way.
void UIMessageBox_Party::OnHide() {
    // While the node itself is still active the box is kept, with its question and its timer.
    if (GetNode().ActiveSelf()) return;
    if (!isAnswered_) return AnswerNo();
    currRoutine.Stop();
    GetNode().Destroy();
}

void UIMessageBox_Party::OnDestroy() {
    dicInvite.erase(strName);
    currRoutine.Stop();
}

void UIMessageBox_Party::AnswerNo() {
    PlayUISound("UI_Button_Click_01");
    Refuse();
    // Marks the box as settled before it is destroyed, so that a later OnHide does not refuse a
    // second time.
    isAnswered_ = true;
    currRoutine.Stop();
    GetNode().Destroy();
}

// The timer ends here too, so 60 seconds without an answer count as a refusal.
void UIMessageBox_Party::ClickClose() {
    currRoutine.Stop();
    AnswerNo();
}

void UIMessageBox_Party::AnswerYes() {
    PlayUISound("UI_Button_Click_01");
    // Nothing is marked as answered here, so the timer runs on and the player can try again.
    if (PartyActions::RefusedByRaidMatching()) return Refuse();
    const Shared<PlayerData> own = LocalPlayer();
    // Joining another party leaves the current one; the request is the disband, whoever leads it.
    if (own && !own->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Disband();
    Network_Send::instance->C2G_Party_InviteAnswer(strName, true);
    // Must be set before the boxes are cleared: OnHide would take an unanswered box for a refusal
    // and send one right after the accept.
    isAnswered_ = true;
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::PARTY, kJoinedNeed, 1);
    if (UIGameMenu::instance) return UIGameMenu::instance->ClearMessageBox();
    currRoutine.Stop();
    GetNode().Destroy();
}

Routine UIMessageBox_Party::TimeCount(float seconds) {
    co_await Seconds(seconds);
    ClickClose();
}

void UIMessageBox_Party::Refuse() {
    Network_Send::instance->C2G_Party_InviteAnswer(strName, false);
}

}  // namespace halcyra
