/*
 * Checks each action on the selected character and sends the matching network request, or shows
 * why it was refused. Handlers read the character from the local controller at the moment of the
 * click, through Target or PickedTarget, because the menu keeps no copy of it. OnShow sizes the
 * menu for the player's guild rank, and Update hides it once nothing is picked. Some refusals
 * leave the menu open and others close it.
 */
#include "ui/screens/social/ui_popup_target_info_menu.h"

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/object_codes.h"
#include "net/protocol/session_codes.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/social/party_actions.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kEntries = 6;
constexpr int kFirstOfficerRank = GR_HEAD_KNIGHT;
constexpr int kNoPartyHereState = 13;
constexpr const char* kNoPartyHereText = "해당 지역은 파티가 불가능합니다.";
constexpr float kToastSeconds = 2;
constexpr size_t kFullParty = 5;
constexpr int kTradeLevelColumn = 4;
constexpr size_t kMostFriendRequests = 30;

constexpr int kPartyFullText = 5116;
constexpr int kInvitedText = 5115;
constexpr int kInPartyText = 20143;
constexpr int kTooManyRequestsText = 6109;
constexpr int kAlreadyRequestedText = 6111;
constexpr int kRequestedText = 6112;
constexpr int kAlreadyFriendText = 6120;
constexpr int kOwnLevelText = 10001;
constexpr int kTargetLevelText = 20032;
constexpr int kOutsideSafeZoneText = 20017;
constexpr int kTradingText = 20035;
constexpr int kAskedText = 20036;
constexpr int kGuildLevelText = 20118;
constexpr int kHasGuildText = 20121;
constexpr int kGuildInviteText = 20088;

// Without the table row the limit is 0, so neither level comparison in ClickTrade refuses a
// character of level 0 or higher.
int TradeLevel() {
    const auto constants = GetTable<TXGameTable::XML_GameData_Table>()->FindConstant("gct_general_1");
    return constants ? constants->Value(kTradeLevelColumn) : 0;
}

// A character without a controller counts as standing in a safe zone.
bool StandsOutsideSafeZone(const ObjectData& object) {
    return object.animator && !object.animator->isSafeZone;
}

// True means that the toast has been shown and the caller must stop. Both callers then return
// without closing, so the menu stays up behind the toast. Without a local player nothing is
// refused here.
bool RefusedHere() {
    const Shared<PlayerData> own = LocalPlayer();
    if (!own || own->curWorldBossState != kNoPartyHereState) return false;
    UIMessageBox_NonBtn::Open(kNoPartyHereText, kToastSeconds, false);
    return true;
}

}  // namespace

HALCYRA_COMPONENT(UIPopupTargetInfoMenu);

// The strings are the names by which the methods are found. clickGuildInvite hands
// "sendGuildinvite" to the message box as text, so that entry has to match the string there.
// sendPartyRequest is called directly and has no entry.
void UIPopupTargetInfoMenu::Describe(Type<UIPopupTargetInfoMenu>& type) {
    type.Base<UIPopupBase>();
    type.Field("Bg", &UIPopupTargetInfoMenu::Bg);
    type.Field("guildInviteBtn", &UIPopupTargetInfoMenu::guildInviteBtn);
    type.Field("nameLabel", &UIPopupTargetInfoMenu::nameLabel);
    type.Method("ClickChInfo", &UIPopupTargetInfoMenu::ClickChInfo);
    type.Method("ClickWisper", &UIPopupTargetInfoMenu::ClickWisper);
    type.Method("ClickPartyInvite", &UIPopupTargetInfoMenu::ClickPartyInvite);
    type.Method("ClickPartyRequest", &UIPopupTargetInfoMenu::ClickPartyRequest);
    type.Method("ClickRequestFriend", &UIPopupTargetInfoMenu::ClickRequestFriend);
    type.Method("ClickTrade", &UIPopupTargetInfoMenu::ClickTrade);
    type.Method("clickGuildInvite", &UIPopupTargetInfoMenu::clickGuildInvite);
    type.Method("sendGuildinvite", &UIPopupTargetInfoMenu::sendGuildinvite);
    type.Method("ClickClose", &UIPopupTargetInfoMenu::ClickClose);
}

void UIPopupTargetInfoMenu::OnShow() {
    UIPopupBase::OnShow();
    const Shared<GuildMember> ownRow = GuildManager::instance->PlayerGuildMemberData;
    // A player without a guild row counts as no officer, as does one below the first officer rank.
    const bool isOfficer = ownRow && ownRow->Rank >= kFirstOfficerRank;
    guildInviteBtn->SetActive(isOfficer);
    // Each entry takes baseHeight, and the guild button adds one for officers: 45 * 6 = 270
    // without it, 45 * 7 = 315 with it. A further button in the menu needs kEntries raised as
    // well.
    Bg->SetSize(Vec2(Bg->Size().x, baseHeight * static_cast<float>(kEntries + (isOfficer ? 1 : 0))));
    // Comes after the button's visibility and the new size are set, so that the layout works from
    // both.
    Bg->Reflow();
    const Shared<ObjectData> target = PickedTarget();
    nameLabel->SetText(target ? target->szName : "");
}

void UIPopupTargetInfoMenu::Update() {
    const Ref<CharAnimator> controller = LocalController();
    // Only a cleared pick closes the menu. While the object manager, the own character or its
    // controller is missing, the null says nothing about the pick, and the menu stays.
    if (ObjectManager::instance && LocalObject() && controller && !controller->userSelectTargetData()) ClickClose();
}

void UIPopupTargetInfoMenu::ClickChInfo() {
    if (const Shared<ObjectData> target = Target()) {
        Network_Send::instance->C2G_Request_Target_Player_Info_all(target->szName, 0);
    }
    ClickClose();
}

void UIPopupTargetInfoMenu::ClickWisper() {
    const Shared<ObjectData> target = Target();
    if (!target) return ClickClose();
    // Set before the chat opens and switches to whispering, so that the chat finds the new partner
    // already in place.
    ChatManager::instance->WisperTarget = BaseMember{.PID = target->nPID, .Name = target->szName, .isConnect = true};
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::CHAT);
    if (UIChat::instance) UIChat::instance->ChangChatType(CT_WISPER);
    ClickClose();
}

// The checks run from place and raid matching through party size to death and guild limits, and
// the first refusal ends the click. Only the full party closes the menu along with its message;
// the other refusals return with it still open.
void UIPopupTargetInfoMenu::ClickPartyInvite() {
    const Shared<ObjectData> target = Target();
    if (!target) return ClickClose();
    if (RefusedHere() || PartyActions::RefusedByRaidMatching()) return;
    // Four listed members still pass, five are refused.
    if (LocalPlayer()->List_PartyMembers.size() >= kFullParty) {
        CommonUtil::OpenWarningMsg(kPartyFullText);
        return ClickClose();
    }
    if (PartyActions::RefusedByDeath() || PartyActions::RefusedOutsideGuild(target->nPID)) return;
    // The request may still refuse by itself; then nothing was sent, and nothing is counted or told.
    if (Network_Send::instance->C2G_Party_Invite(target->szName)) {
        ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::PARTY, 1, 1);
        CommonUtil::OpenWarningMsg(kInvitedText, target->szName, false);
    }
    ClickClose();
}

void UIPopupTargetInfoMenu::ClickPartyRequest() {
    if (RefusedHere()) return;
    // Only a player with an empty party list may ask to join another party. The menu stays open
    // after this message.
    if (!LocalPlayer()->List_PartyMembers.empty()) return CommonUtil::OpenWarningMsg(kInPartyText);
    sendPartyRequest();
}

// Works on the picked character, while ClickPartyInvite uses the controller's current target.
// ClickPartyRequest doesn't check that there is a pick, so it is done here: without one nothing is
// sent and the menu just closes.
void UIPopupTargetInfoMenu::sendPartyRequest() {
    if (const Shared<ObjectData> target = PickedTarget()) Network_Send::instance->C2G_Party_Request(target->szName);
    ClickClose();
}

// Exactly one message results, and the menu closes after each outcome. The limit is tested first,
// so with 30 open requests the player is told of the limit even if this character is already a
// friend. Characters are matched by name in both lists.
void UIPopupTargetInfoMenu::ClickRequestFriend() {
    const Shared<ObjectData> target = Target();
    const Shared<PlayerData> own = LocalPlayer();
    if (!target || !own) return ClickClose();
    const auto& requests = own->FriendRequestList;
    if (requests.size() >= kMostFriendRequests) {
        CommonUtil::OpenWarningMsg(kTooManyRequestsText);
    } else if (std::ranges::any_of(requests, [&](const auto& request) { return request->Name == target->szName; })) {
        CommonUtil::OpenWarningMsg(kAlreadyRequestedText);
    } else if (std::ranges::any_of(own->FriendList,
                                   [&](const auto& friendRow) { return friendRow->Name == target->szName; })) {
        // A friend has nothing to be asked; the server would refuse the request.
        CommonUtil::OpenWarningMsg(kAlreadyFriendText);
    } else {
        Network_Send::instance->C2G_Friend_Request(target->szName);
        CommonUtil::OpenWarningMsg(kRequestedText, target->szName, false);
    }
    ClickClose();
}

// The chain reports only the first obstacle, with the player's own level before the target's. With
// a limit of 20, a level 19 player sees the own-level text with 20 in it, whatever the target's
// level; level 20 passes. One character outside a safe zone is enough to refuse.
void UIPopupTargetInfoMenu::ClickTrade() {
    const Shared<ObjectData> target = Target();
    const Shared<ObjectData> self = LocalObject();
    if (!target || !self) return ClickClose();
    const int level = TradeLevel();
    if (self->status.level < level) {
        CommonUtil::OpenWarningMsg(kOwnLevelText, level, false);
    } else if (target->status.level < level) {
        CommonUtil::OpenWarningMsg(kTargetLevelText);
    } else if (StandsOutsideSafeZone(*self) || StandsOutsideSafeZone(*target)) {
        CommonUtil::OpenWarningMsg(kOutsideSafeZoneText);
    } else if (target->HasState(CGSF_TRADE)) {
        CommonUtil::OpenWarningMsg(kTradingText);
    } else {
        // Tells that the request went out, not that it was accepted; the text doesn't wait for an
        // answer.
        CommonUtil::OpenWarningMsg(kAskedText, target->szName, false);
        Network_Send::instance->C2G_Trade_Ask(target->szName);
    }
    ClickClose();
}

// Sends nothing itself. A target below the level limit closes the menu, one with a guild leaves it
// open, and otherwise a question opens whose confirmation runs sendGuildinvite on this node.
void UIPopupTargetInfoMenu::clickGuildInvite() {
    const Shared<ObjectData> target = PickedTarget();
    if (!target) return ClickClose();
    const int limit = HalcyraManager::instance->gameData.guildJoinLimitLevel;
    if (target->status.level < limit) {
        ClickClose();
        return CommonUtil::OpenWarningMsg(kGuildLevelText, Format("Lv.{0}", limit), false);
    }
    const Shared<PlayerData> targetPlayer = target->playerData();
    // A GID of 0 means no guild. If the target's player data is absent, this check is passed over
    // and the question still opens.
    if (targetPlayer && targetPlayer->GID != 0) return CommonUtil::OpenWarningMsg(kHasGuildText);
    const Shared<PlayerData> own = LocalPlayer();
    const std::string guildName = own && own->guildData ? own->guildData->Name : "";
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kGuildInviteText, guildName, target->szName),
                                 "sendGuildinvite", &GetNode(), UIMessageBox_TwoButton::TwoButtonType::GUILD_INVITE,
                                 "길드 초대");
}

// Looks the pick up again, as the question box carries only a method name and this node. If the
// pick has gone in the meantime, nothing is sent.
void UIPopupTargetInfoMenu::sendGuildinvite() {
    if (const Shared<ObjectData> target = PickedTarget()) Network_Send::instance->C2G_Guild_Invite(target->szName);
    ClickClose();
}

// Hides the menu without destroying it, so OnShow has to set everything that depends on the player
// or the target anew.
void UIPopupTargetInfoMenu::ClickClose() {
    SetActive(false);
}

Shared<ObjectData> UIPopupTargetInfoMenu::Target() {
    const Ref<CharAnimator> controller = LocalController();
    return controller ? controller->targetData() : nullptr;
}

Shared<ObjectData> UIPopupTargetInfoMenu::PickedTarget() {
    const Ref<CharAnimator> controller = LocalController();
    return controller ? controller->userSelectTargetData() : nullptr;
}

}  // namespace halcyra
