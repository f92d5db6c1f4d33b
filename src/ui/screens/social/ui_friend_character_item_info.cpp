/*
 * Fills a row of the friend window from a FriendMember and turns its clicks into requests to the
 * server. Init first resets what an earlier use may have left, then turns on the buttons of the
 * given tab; on the friend tab it also shows the online state and the two point buttons. The
 * window calls the same point methods later, when a state changes. Clicks work from FriendPID,
 * from the copy in listData or from the player's current lists, and check what they can before
 * they send.
 */
#include "ui/screens/social/ui_friend_character_item_info.h"

#include "base/format.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "net/protocol/object_codes.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/social/ui_friend_manager.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr Vec3 kNamePlace{-355, 28, 0};
constexpr Vec3 kNamePlaceOnFriendTab{-337, 28, 0};
constexpr Color kOnline{0, 1, 0, 1};
constexpr Color kOffline{1, 0, 0, 1};
constexpr Color kGreyIcon{0.5F, 0.5F, 0.5F, 1};
// The friend window's source keeps its own copy of these two sprite names for its bulk buttons;
// change both together, or rows and bulk buttons will look different.
constexpr std::string_view kLit = "btn_yellow2";
constexpr std::string_view kUnlit = "btn_gray2";
constexpr float kPartyToastSeconds = 1.5F;

enum Message : int {
    kPartyInvited = 5115,
    kFriendOffline = 6105,
    kPointsGiven = 6106,
    kRefused = 6107,
    kAccepted = 6108,
    kListFull = 6109,
    kWithdrawn = 6110,
    kAlreadyAsked = 6111,
    kAsked = 6112,
    kPointsCollected = 6113,
    kAlreadyFriend = 6120,
    kNoPointsToCollect = 20056,
    kPointsAlreadyGiven = 20057,
    kNotGuildMemberInRaid = 20155,
    kRaidMatching = 20073,
    kDead = 20086,
};

void PartyToast(int text, const std::string& name) {
    // The line breaks are put in before the name, so a "#n" inside a player's name is left as it
    // is.
    UIMessageBox_NonBtn::Open(Format(ReplaceAll(CommonUtil::GetSystemStr(text), "#n", "\n"), name), kPartyToastSeconds);
}

}  // namespace

HALCYRA_COMPONENT(UIFriendCharacterItemInfo);

void UIFriendCharacterItemInfo::Describe(Type<UIFriendCharacterItemInfo>& type) {
    type.Base<TouchEffects<>>();
    type.Field("connectLabel", &UIFriendCharacterItemInfo::connectLabel);
    type.Field("NickNameLabel", &UIFriendCharacterItemInfo::NickNameLabel);
    type.Field("LevelLabel", &UIFriendCharacterItemInfo::LevelLabel);
    type.Field("ClassLabel", &UIFriendCharacterItemInfo::ClassLabel);
    type.Field("ChIconSpr", &UIFriendCharacterItemInfo::ChIconSpr);
    type.Field("btnArray", &UIFriendCharacterItemInfo::btnArray);
    type.Method("ClickSendParty", &UIFriendCharacterItemInfo::ClickSendParty);
    type.Method("ClickSnedFriendShipSend", &UIFriendCharacterItemInfo::ClickSnedFriendShipSend);
    type.Method("ClickSnedFriendShipRecv", &UIFriendCharacterItemInfo::ClickSnedFriendShipRecv);
    type.Method("ClickSendDeleteFriend", &UIFriendCharacterItemInfo::ClickSendDeleteFriend);
    type.Method("ClickSendAccept", &UIFriendCharacterItemInfo::ClickSendAccept);
    type.Method("ClickSendRefuse", &UIFriendCharacterItemInfo::ClickSendRefuse);
    type.Method("ClickSendCancel", &UIFriendCharacterItemInfo::ClickSendCancel);
    type.Method("ClickSendRecommendRequest", &UIFriendCharacterItemInfo::ClickSendRecommendRequest);
}

// The line under the name starts where the name does: the template places it under the friend tab's name, and the
// other tabs set the name further left.
void UIFriendCharacterItemInfo::PlaceUnderName(const Vec3& namePlace) {
    // The template's places are read once, before the first move. Read again on a later Init, they
    // would already hold the shift, and the labels would creep further left each time.
    if (!underNamePlaced) {
        levelPlace = LevelLabel->GetNode().LocalPosition();
        classPlace = ClassLabel->GetNode().LocalPosition();
        underNamePlaced = true;
    }
    // Off the friend tab the shift is -355 - (-337) = -18; on the friend tab it is 0, which puts
    // both labels back where the template has them.
    const Vec3 shift{namePlace.x - kNamePlaceOnFriendTab.x, 0, 0};
    NickNameLabel->GetNode().SetLocalPosition(namePlace);
    LevelLabel->GetNode().SetLocalPosition(levelPlace + shift);
    ClassLabel->GetNode().SetLocalPosition(classPlace + shift);
}

void UIFriendCharacterItemInfo::Init(int tab, const FriendMember& member) {
    // ShowButtons only turns buttons on, so the ones from an earlier tab have to go first.
    for (const Ref<Button>& button : btnArray) button->SetActive(false);
    listData = member;
    PlaceUnderName(kNamePlace);
    // Only the friend tab brings this label back, through RecvFriendLogin or RecvFriendLogout.
    connectLabel->SetActive(false);

    FriendPID = member.PID;
    NickNameLabel->SetText(member.Name);
    LevelLabel->SetText("Lv." + std::to_string(member.Level));
    ClassLabel->SetText(CommonUtil::GetClassName(member.Class));
    // Sprite numbers start at 1 and have two digits: class 0 gives "party_character01", class 9
    // gives "party_character10".
    ChIconSpr->SetSprite(Format("party_character{0:D2}", member.Class + 1));
    // RecvFriendLogout greys the icon, and no other tab would undo that when the row is used
    // again.
    ChIconSpr->SetColor(kWhite);

    ShowButtons(tab);
    if (tab != FRIEND_TABINFO_LIST) return;
    PlaceUnderName(kNamePlaceOnFriendTab);
    member.isConnect ? RecvFriendLogin() : RecvFriendLogout(member.LogoutTime);
    RecvFriendShipSendState(member.PointSend);
    RecvFriendShipRecvState(member.PointRecv);
}

void UIFriendCharacterItemInfo::ShowButtons(int tab) {
    switch (tab) {
        case FRIEND_TABINFO_LIST:
            for (const Entry entry : {kParty, kGivePoints, kDelete, kCollectPoints}) ShowButton(entry);
            break;
        case FRIEND_TABINFO_RECV:
            ShowButton(kAccept);
            ShowButton(kRefuse);
            break;
        case FRIEND_TABINFO_REQUEST: ShowButton(kWithdraw); break;
        case FRIEND_TABINFO_RECOMMEND: ShowButton(kRequest); break;
        default: break;
    }
    // Runs after the buttons are switched, so that the layout is made from the ones now shown.
    if (const Ref<Node> buttons = GetNode().Find("Buttons")) buttons->Get<Widget>()->Reflow();
}

void UIFriendCharacterItemInfo::RecvFriendLogin() {
    connectLabel->SetActive(true);
    connectLabel->SetText("접속중");
    connectLabel->SetColor(kOnline);
    ChIconSpr->SetColor(kWhite);
}

void UIFriendCharacterItemInfo::RecvFriendLogout(int64_t logoutTime) {
    connectLabel->SetActive(true);
    connectLabel->SetColor(kOffline);
    connectLabel->SetText(CommonUtil::convertServerLongTypeTime(logoutTime).ToString("최종접속 yyyy/MM/dd H:mm:ss"));
    ChIconSpr->SetColor(kGreyIcon);
}

void UIFriendCharacterItemInfo::RecvFriendShipSendState(int state) {
    // The two point buttons read their states in opposite ways: giving is lit while the state is
    // 0, collecting while it is not 0.
    SetPointSprite(kGivePoints, state == 0);
}

void UIFriendCharacterItemInfo::RecvFriendShipRecvState(int state) {
    SetPointSprite(kCollectPoints, state != 0);
}

void UIFriendCharacterItemInfo::ClickSendParty() {
    // The friend is looked up again by PID, so name and online state come from the player's
    // current list and not from the copy in listData. Someone who is no longer in that list gets
    // no invitation and no message.
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<FriendMember> member =
        player ? FindRecord(player->FriendList, &FriendMember::PID, FriendPID) : nullptr;
    if (!member) return;
    if (!member->isConnect) return PartyToast(kFriendOffline, member->Name);
    // During a guild raid only members of the player's own guild can be invited.
    if (player->isGuildRaid && !GuildManager::instance->CheckMyGuildMember(member->PID)) {
        return CommonUtil::OpenWarningMsg(kNotGuildMemberInRaid);
    }
    if (UIRaidSearchingBtn::instance && UIRaidSearchingBtn::instance->isSearching) {
        return CommonUtil::OpenWarningMsg(kRaidMatching);
    }
    if (player->objectData && player->objectData->HasState(CGSF_DEAD)) return CommonUtil::OpenWarningMsg(kDead);
    Network_Send::instance->C2G_Party_Invite(member->Name);
    PartyToast(kPartyInvited, member->Name);
}

void UIFriendCharacterItemInfo::ClickSnedFriendShipSend(bool MsgOff) {
    // With MsgOff the state check is skipped along with the messages, so the caller must check
    // first, as AllSend does against the player's list. The check here reads listData, which the
    // window updates in OnRecvFriendShipSendState; a stale copy would let a second gift through or
    // block a new one.
    if (!MsgOff) {
        if (listData.PointSend == FPS_SEND_1) return CommonUtil::OpenWarningMsg(kPointsAlreadyGiven);
        CommonUtil::OpenWarningMsg(kPointsGiven);
    }
    Network_Send::instance->C2G_Friend_PointSend(FriendPID);
}

void UIFriendCharacterItemInfo::ClickSnedFriendShipRecv(bool MsgOff) {
    // Works as the sending side does: AllRecv checks the state itself before it calls with MsgOff.
    if (!MsgOff) {
        if (listData.PointRecv == FPS_RECV_0) return CommonUtil::OpenWarningMsg(kNoPointsToCollect);
        CommonUtil::OpenWarningMsg(kPointsCollected);
    }
    Network_Send::instance->C2G_Friend_PointRecv(FriendPID);
}

void UIFriendCharacterItemInfo::ClickSendDeleteFriend() {
    // The window asks for confirmation first and sends the request itself; without a window
    // nothing happens.
    if (UIFriendManager::instance) UIFriendManager::instance->ClickDelete(this);
}

void UIFriendCharacterItemInfo::ClickSendAccept(bool MsgOff) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The last free place can still be filled: with one friend fewer than FriendMaxCount the
    // request is sent, at FriendMaxCount it is not.
    if (static_cast<int>(player->FriendList.size()) >= PlayerData::FriendMaxCount) {
        if (!MsgOff) CommonUtil::OpenWarningMsg(kListFull);
        return;
    }
    Network_Send::instance->C2G_Friend_Accept(FriendPID);
    if (!MsgOff) CommonUtil::OpenWarningMsg(kAccepted, listData.Name, false);
}

void UIFriendCharacterItemInfo::ClickSendRefuse(bool MsgOff) {
    Network_Send::instance->C2G_Friend_RecvReject(FriendPID);
    if (!MsgOff) CommonUtil::OpenWarningMsg(kRefused, listData.Name, false);
}

void UIFriendCharacterItemInfo::ClickSendCancel(bool MsgOff) {
    Network_Send::instance->C2G_Friend_RequestCancel(FriendPID);
    if (!MsgOff) CommonUtil::OpenWarningMsg(kWithdrawn, listData.Name, false);
}

void UIFriendCharacterItemInfo::ClickSendRecommendRequest(bool MsgOff) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The limit here counts the requests already sent, not the friends.
    if (static_cast<int>(player->FriendRequestList.size()) >= PlayerData::FriendMaxCount) {
        if (!MsgOff) CommonUtil::OpenWarningMsg(kListFull);
        return;
    }
    const std::string name(NickNameLabel->Text());
    // A friend has nothing to be asked; the server would refuse the request.
    if (player->CheckMyFriend(FriendPID)) return CommonUtil::OpenWarningMsg(kAlreadyFriend);
    // The request goes out by name and not by PID, so the search for an earlier one compares names
    // too.
    if (FindRecord(player->FriendRequestList, &FriendMember::Name, name)) {
        return CommonUtil::OpenWarningMsg(kAlreadyAsked, name, false);
    }
    Network_Send::instance->C2G_Friend_Request(name);
    if (!MsgOff) CommonUtil::OpenWarningMsg(kAsked, name, false);
    const Ref<UIFriendManager> window = UIFriendManager::instance;
    // Only the search result's own row closes the search; a row of the recommendation list leaves
    // it open.
    if (window && window->searchResult == Ref<UIFriendCharacterItemInfo>(this)) window->SearchResultInit();
}

void UIFriendCharacterItemInfo::ShowButton(Entry entry) {
    if (const Ref<Button> button = ButtonAt(entry)) button->SetActive(true);
}

void UIFriendCharacterItemInfo::SetPointSprite(Entry entry, bool isLit) {
    if (const Ref<Button> button = ButtonAt(entry)) button->SetSprite(isLit ? kLit : kUnlit);
}

Ref<Button> UIFriendCharacterItemInfo::ButtonAt(Entry entry) const {
    // A template with fewer buttons gives null, and the callers then skip the button: with seven
    // entries, index 7 (kCollectPoints) is out of range.
    return entry < btnArray.size() ? btnArray[entry] : nullptr;
}

}  // namespace halcyra
