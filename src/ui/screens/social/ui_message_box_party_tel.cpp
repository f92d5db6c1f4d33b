/*
 * Asks for confirmation before the local player teleports to a party member, and names that member
 * in the box. The target is kept as a PID in a static field shared by all boxes, and both the text
 * and the button look the member up anew in the party list. A click ends in a warning, a cooldown
 * refusal or the teleport, and each of these closes the box.
 */
#include "ui/screens/social/ui_message_box_party_tel.h"

#include "base/format.h"
#include "data/records/party_member.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/screens/social/party_actions.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kRefusedText = 5117;

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_PartyTel);

void UIMessageBox_PartyTel::Describe(Type<UIMessageBox_PartyTel>& type) {
    type.Base<TouchEffects<>>();
    type.Field("memberLabel", &UIMessageBox_PartyTel::memberLabel).Optional();
    type.Method("ClickTel", &UIMessageBox_PartyTel::ClickTel);
    type.Method("ClickClose", &UIMessageBox_PartyTel::ClickClose);
}

void UIMessageBox_PartyTel::Open(int pid) {
    if (!UIGameMenu::instance) return;
    goUIPopWnd = UIObjectPool::instance->OpenUI(UI_TYPE::MSGBOX_PARTYTEL, UIGameMenu::instance->goMenuRoot);
    PartyMemberPID = pid;
    // The text is filled in from here and not from OnCreate or OnStart, because ShowMember needs
    // the PID that was stored just above.
    if (const auto box = goUIPopWnd ? goUIPopWnd->Get<UIMessageBox_PartyTel>() : nullptr) box->ShowMember();
}

void UIMessageBox_PartyTel::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
}

void UIMessageBox_PartyTel::OnHide() {
    // A hidden box is destroyed, not kept for reuse.
    if (!GetNode().ActiveSelf()) ClickClose();
}

// The box itself makes no obstacle test; the server refuses a teleport that it does not allow.
void UIMessageBox_PartyTel::ClickTel() {
    PlayUISound("UI_Button_Click_01");
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PartyMember> member =
        own ? FindRecord(own->List_PartyMembers, &PartyMember::Member_PID, PartyMemberPID) : nullptr;
    // The member may have left the party while the box was open; the click then does nothing.
    if (!member) return;
    if (PartyActions::MapsRefuse(*member, PartyActions::Teleport::GoTo)) {
        CommonUtil::OpenWarningMsg(kRefusedText);
    } else if (PartyActions::RefusedByCoolDown()) {
        // A cooldown closes the box alone, so the window behind it stays open; the other two
        // outcomes close that window as well.
        return ClickClose();
    } else {
        PartyActions::GoToMember(*member);
    }
    ClickClose();
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void UIMessageBox_PartyTel::ClickClose() {
    GetNode().Destroy();
}

// The question alone does not say whom it goes to; a member who has left the party leaves the line empty.
void UIMessageBox_PartyTel::ShowMember() {
    if (!memberLabel) return;
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PartyMember> member =
        own ? FindRecord(own->List_PartyMembers, &PartyMember::Member_PID, PartyMemberPID) : nullptr;
    memberLabel->SetActive(static_cast<bool>(member));
    if (!member) return;
    // Without the table or the map's entry the line simply ends after the level; with them it
    // reads like "name  Lv.30 · map".
    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    const auto map = maps ? maps->Find(member->Member_MapID) : nullptr;
    std::string line = Format("{0}  {1}", member->Member_Name, CommonUtil::LevelText(member->Member_Level()));
    if (map) line += " · " + map->name;
    memberLabel->SetText(line);
}

}  // namespace halcyra
