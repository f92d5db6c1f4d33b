// The screens' side of the party answers.
#include "net/features/party_announcements.h"

#include "engine/scene/node.h"
#include "ui/hud/maps/ui_world_map_area.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_ingame_party.h"
#include "ui/screens/social/ui_message_box_party.h"
#include "ui/screens/social/ui_party_hp_manager.h"
#include "ui/screens/social/ui_party_manager.h"
#include "ui/screens/social/ui_party_recall_msg_box.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::PartyAnnouncements {
namespace {

// The world map's area view, while it is shown.
Ref<UIWorldMapArea> ShownArea() {
    // The copy holds the area through both tests. A view that exists with an inactive node gives
    // null, the same as no view at all, so callers need a single check.
    const Ref<UIWorldMapArea> area = UIWorldMapArea::instance;
    return area && area->GetNode().Active() ? area : nullptr;
}

}  // namespace

// Each of the three panels is looked up on its own, so a closed one does not keep the others from
// following the list.
void MembersChanged() {
    if (UIIngameParty::instance) UIIngameParty::instance->OnRecvPartyInfo();
    // The health panel redraws itself when shown; while it stays shown it follows the member list too.
    if (UIPartyHPManager::instance) UIPartyHPManager::instance->OnRecvPartyInfo();
    if (UIPartyManager::instance) UIPartyManager::instance->OnRecvPartyInfo();
}

void MemberJoined(int pid) {
    // The area hears of a joining member even while hidden, whereas MemberLeft tells it only while
    // it is shown.
    if (UIWorldMapArea::instance) UIWorldMapArea::instance->OnRecvPartyMember(pid);
    if (UIGame::instance) UIGame::instance->OnRecvNewInfo("Party", true, true);
}

void MemberLeft(int pid) {
    // The area is taken once through ShownArea, so the test and the call work on the same object.
    if (const Ref<UIWorldMapArea> area = ShownArea()) area->OnRecvPartyLeave(pid);
}

void PartyLeft() {
    if (UIPartyRecallMsgBox::instance) UIPartyRecallMsgBox::instance->Close();
}

void MemberUpdated(int pid) {
    if (UIWorldMapArea::instance) UIWorldMapArea::instance->OnRecvPartyMemberUpdate(pid);
    if (UIPartyManager::instance) UIPartyManager::instance->OnRecvPartyMemberUpdate(pid);
}

void AutoAcceptChanged() {
    if (UIPartyManager::instance) UIPartyManager::instance->RefreshCheck();
}

void Invited(const std::string& inviterName) {
    UIMessageBox_Party::Open(inviterName);
}

void RecallCalled(int leaderOid) {
    // A recall that comes while the box is up is dropped, and the box keeps the leader it was
    // opened with.
    if (!UIPartyRecallMsgBox::instance && UIGameMenu::instance) UIGameMenu::instance->OpenPartRecallMsgBox(leaderOid);
}

bool IsTrading() {
    // The trade window's existence is the whole test; no separate trading flag is kept here.
    return static_cast<bool>(UITrade::instance);
}

}  // namespace halcyra::PartyAnnouncements
