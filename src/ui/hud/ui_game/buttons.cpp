// What the HUD's own buttons do.
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/shell/outside_services.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_popup_receive.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Message ids, passed to CommonUtil::OpenWarningMsg in place of literal text.
constexpr int kNotYetText = 6101;
constexpr int kLevelNeededText = 10001;
constexpr int kMasterOnlyText = 40023;

// Destination ids for C2G_Teleport, one for each of the three teleporting buttons below.
constexpr int kEventTeleport = 83;
constexpr int kShadowStoreTeleport = 98;
constexpr int kWorldBossTeleport = 99;

// The column of the "gct_general_1" record that holds the level needed to open the PvP list.
constexpr int kPvpLevelColumn = 9;
constexpr int kForumHeightPercent = 60;

// Does nothing while there is no menu, so the handlers below need no check of their own.
void Open(UI_TYPE screen) {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(screen);
}

// Sends the request only when there is a local player whose member list is not empty.
void LeaveParty() {
    if (LocalPlayer() && !LocalPlayer()->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Leave();
}

}  // namespace

// Binds fields and handlers to string names. A name has to stay in step with whatever uses it as
// text: ClickExitCastleBtn, for one, passes "ExitCastle" to a message box.
void UIGame::DescribeButtons(Type<UIGame>& type) {
    type.Field("goPopup_Player", &UIGame::goPopup_Player);
    type.Field("sideArrow", &UIGame::sideArrow_);
    type.Field("sideSlides", &UIGame::sideSlides_);

    type.Method("ClickWorldMap", &UIGame::ClickWorldMap);
    type.Method("ClickMapInfo", &UIGame::ClickMapInfo);
    type.Method("ClickOpenMenu", &UIGame::ClickOpenMenu);
    type.Method("ClickOpenConnectReward", &UIGame::ClickOpenConnectReward);
    type.Method("ClickOpenStore", &UIGame::ClickOpenStore);
    type.Method("ClickOpenInventory", &UIGame::ClickOpenInventory);
    type.Method("ClickOpenMail", &UIGame::ClickOpenMail);
    type.Method("ClickOpenQuest", &UIGame::ClickOpenQuest);
    type.Method("ClickOpenChat", &UIGame::ClickOpenChat);
    type.Method("ClickOpenPopupItemReceive", &UIGame::ClickOpenPopupItemReceive);
    type.Method("ClickOpenFriend", &UIGame::ClickOpenFriend);
    type.Method("ClickMiniMap", &UIGame::ClickMiniMap);
    type.Method("OpenPvp", &UIGame::OpenPvp);
    type.Method("OpenGuildBuffStore", &UIGame::OpenGuildBuffStore);
    type.Method("OpenPlayingBoard", &UIGame::OpenPlayingBoard);
    type.Method("OpenParty", &UIGame::OpenParty);
    type.Method("OpenMyStatus", &UIGame::OpenMyStatus);
    type.Method("OnClickTimeDungeon", &UIGame::OnClickTimeDungeon);
    type.Method("ClickExitCastleBtn", &UIGame::ClickExitCastleBtn);
    type.Method("ExitCastle", &UIGame::ExitCastle);
    type.Method("OutGuildRaid", &UIGame::OutGuildRaid);
    type.Method("EnterEvent", &UIGame::EnterEvent);
    type.Method("OnClickMoveWorldBossNPC", &UIGame::OnClickMoveWorldBossNPC);
    type.Method("ClickShadowStoreBtn", &UIGame::ClickShadowStoreBtn);
    type.Method("OnRaid_Cancel", &UIGame::OnRaid_Cancel);
    type.Method("changeCameraOption", &UIGame::changeCameraOption);
    type.Method("ClickForum", &UIGame::ClickForum);
    type.Method("ClickSideArrow", &UIGame::ClickSideArrow);
    type.Method("ChangeTransPosIcon", &UIGame::ChangeTransPosIcon);
    type.Method("OnClose_PartyButton", &UIGame::OnClose_PartyButton);
}

// Refuses in single mode, without a message. ClickMapInfo opens the same screen in every mode.
void UIGame::ClickWorldMap() {
    if (!Network_Send::instance->singleMode()) Open(UI_TYPE::WORLDMAP);
}

void UIGame::ClickMapInfo() {
    Open(UI_TYPE::WORLDMAP);
}

void UIGame::ClickOpenMenu() {
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (!menu) return;
    // The button is a toggle: a menu that is already listed is closed, with a sound played here,
    // and otherwise it is opened.
    if (menu->GetUIListMember(UI_TYPE::MENU)) {
        menu->Close_Window();
        PlayUISound("UI_Menu_02");
    } else {
        menu->OpenMenu(UI_TYPE::MENU);
    }
}

void UIGame::ClickOpenConnectReward() {
    PlayUISound("UI_Button_Click_01");
    Open(UI_TYPE::REWARD);
    // Looked up only after the screen has been asked for, because opening it may be what sets the
    // instance; the check covers the case where there is still none.
    if (UIConnectReward::instance) UIConnectReward::instance->StartOpenScale();
}

void UIGame::ClickOpenStore() {
    Open(UI_TYPE::STORE);
}

// Opening the screen counts as having seen its news, so the mark is switched off on the buttons
// whose names contain "inventory". Mail and chat do the same with their own names.
void UIGame::ClickOpenInventory() {
    Open(UI_TYPE::INVENTORY);
    OnRecvNewInfo("inventory", false, true);
}

void UIGame::ClickOpenMail() {
    Open(UI_TYPE::MAIL);
    OnRecvNewInfo("mail", false, true);
}

void UIGame::ClickOpenQuest() {
    CommonUtil::OpenWarningMsg(kNotYetText);
}

void UIGame::ClickOpenChat() {
    Open(UI_TYPE::CHAT);
    OnRecvNewInfo("Chat", false, true);
}

// An instance that already exists keeps a second tap from opening the popup again.
void UIGame::ClickOpenPopupItemReceive() {
    if (!UIPopupReceive::instance) Open(UI_TYPE::POPUPITEMRECEIVE);
}

void UIGame::ClickOpenFriend() {
    Open(UI_TYPE::FRIEND);
}

// Does nothing while a tutorial runs. The state is read once, before the switch, so that the sound
// and the new state agree: a shown map plays "_02" and hides, a hidden one plays "_01" and
// appears.
void UIGame::ClickMiniMap() {
    if (TutorialManager::instance) return;
    const bool isShown = minimapRoot->ActiveSelf();
    PlayUISound(isShown ? "UI_Button_Minimap_02" : "UI_Button_Minimap_01");
    minimapRoot->SetActive(!isShown);
}

void UIGame::OpenPvp() {
    const auto constants = GetTable<XML_GameData_Table>()->FindConstant("gct_general_1");
    // A missing constant gives 0, which turns no level away. With a needed level of 30, a player
    // of level 29 gets the warning with the number in it, and one of level 30 gets the list.
    // Without a status the level is not compared, and the list opens.
    const int neededLevel = constants ? constants->Value(kPvpLevelColumn) : 0;
    if (MyCharacter::Status() && MyCharacter::Level() < neededLevel) {
        CommonUtil::OpenWarningMsg(kLevelNeededText, neededLevel, false);
    } else {
        Open(UI_TYPE::PVPLIST);
    }
}

// Without a local player the rank can't be read, and the answer is the same message that members
// below master get.
void UIGame::OpenGuildBuffStore() {
    if (LocalPlayer() && LocalPlayer()->G_Rank == GR_MASTER) {
        Open(UI_TYPE::UICASTLE_BUFFSTORE);
    } else {
        CommonUtil::OpenWarningMsg(kMasterOnlyText);
    }
}

void UIGame::OpenPlayingBoard() {
    Open(UI_TYPE::UICASTLE_PLAYINGBOARD);
}

void UIGame::OpenParty() {
    Open(UI_TYPE::PARTY);
}

void UIGame::OpenMyStatus() {
    Open(UI_TYPE::UIMYCHARSTATUS);
}

void UIGame::OnClickTimeDungeon() {
    Open(UI_TYPE::UI_TIMEDUNGEON);
}

// Only asks whether to leave the siege. The box is given the name of the method and this node, and
// ExitCastle does the leaving.
void UIGame::ClickExitCastleBtn() {
    UIMessageBox_TwoButton::Open("점령전에서 나가시겠습니까?", "ExitCastle", GetNode());
}

// The exit goes out first, then the siege's buffs are cleared from the local object, and the party
// is left last. OutGuildRaid leaves the party before it sends the exit, and touches no buffs.
void UIGame::ExitCastle() {
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
    if (LocalObject()) LocalObject()->ClearCatleBuff();
    LeaveParty();
}

void UIGame::OutGuildRaid() {
    LeaveParty();
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
}

void UIGame::EnterEvent() {
    Network_Send::instance->C2G_Teleport(kEventTeleport, true);
}

void UIGame::OnClickMoveWorldBossNPC() {
    Network_Send::instance->C2G_Teleport(kWorldBossTeleport, true);
}

void UIGame::ClickShadowStoreBtn() {
    Network_Send::instance->C2G_Teleport(kShadowStoreTeleport, true);
}

// The server is told which raid's matching to leave by the index kept on the player. The searching
// button closes even when there is no player to send for.
void UIGame::OnRaid_Cancel() {
    if (LocalPlayer()) Network_Send::instance->C2G_RAID_MATCHING_LEAVE(LocalPlayer()->PLAY_RAID_INDEX);
    if (Raid_button) Raid_button->Close();
}

// Switches between two settings: AUTO becomes FREE, and whatever else is set becomes AUTO.
void UIGame::changeCameraOption() {
    const bool follows = OptionManager::instance->GetGraphicOption(OptionManager::CAMERA) == OptionManager::AUTO;
    OptionManager::instance->SetCameraOption(follows ? OptionManager::FREE : OptionManager::AUTO);
}

void UIGame::ClickForum() {
    CommonUtil::OpenForumHome(true, kForumHeightPercent);
}

// Only starts the slides; isSideAway_ still tells where the panel was. ChangeTransPosIcon turns it
// over, and until that has run, another click plays the slides in the same direction again.
void UIGame::ClickSideArrow() {
    for (const Ref<PositionTween>& slide : sideSlides_) {
        isSideAway_ ? slide->PlayReverse() : slide->PlayForward();
    }
}

// Must run once for each completed slide: a missed or doubled call leaves the arrow and the next
// slide's direction opposite to where the panel stands.
void UIGame::ChangeTransPosIcon() {
    isSideAway_ = !isSideAway_;
    sideArrow_->SetFlip(isSideAway_);
}

// The menu acts on the character that the player picked.
void UIGame::OpenPlayerPopup(const ObjectData& player) {
    // Set before the popup is shown, so that the popup never appears with the id of the player
    // picked before. Closing the popup leaves the id as it is.
    m_TouchID = player.nOID;
    goPopup_Player->SetActive(true);
}

void UIGame::OnClose_PartyButton() {
    goPopup_Player->SetActive(false);
}

}  // namespace halcyra
