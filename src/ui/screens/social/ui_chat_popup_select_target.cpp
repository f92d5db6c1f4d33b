/*
 * Offers players to whisper to, as rows of friends or guild members or as the single result of a
 * name search, and hands the chosen one to the chat window. Changing tab clears the search and
 * refills the rows, while server answers arrive through messages the popup subscribes to for its
 * lifetime. Friends coming online or leaving redraw the rows only while the friend tab is open.
 * Rows and the search result are the same kind of item, so choosing works alike for both.
 */
#include "ui/screens/social/ui_chat_popup_select_target.h"

#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/shell/ui_message_box.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kOwnName = 6104;
constexpr int kNotFound = 20004;

}  // namespace

// --- A row ---

HALCYRA_COMPONENT(UIChatWisperListItem);

void UIChatWisperListItem::Describe(Type<UIChatWisperListItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("nameLabel", &UIChatWisperListItem::nameLabel);
    type.Field("selectBtn", &UIChatWisperListItem::selectBtn);
    type.Field("OffLabel", &UIChatWisperListItem::OffLabel);
    type.Method("ClickSelectBtn", &UIChatWisperListItem::ClickSelectBtn);
}

// Keeps only the number, name and connection state, whatever fuller record the caller passes. An
// offline player gets the offline label in place of the select button, so only a connected one can
// be picked by it.
void UIChatWisperListItem::SetData(const BaseMember& memberData) {
    data = {.PID = memberData.PID, .Name = memberData.Name, .isConnect = memberData.isConnect};
    nameLabel->SetText(data.Name);
    selectBtn->SetActive(data.isConnect);
    OffLabel->SetActive(!data.isConnect);
}

void UIChatWisperListItem::ClickSelectBtn() {
    if (!UIChat::instance) return;
    // The target goes in before the channel changes, so it is already set when ChangChatType runs
    // for whispers.
    UIChat::instance->SetWisperTarget(data);
    UIChat::instance->ChangChatType(CT_WISPER);
}

// --- The popup ---

HALCYRA_COMPONENT(UIChatPopupSelectTarget);

void UIChatPopupSelectTarget::Describe(Type<UIChatPopupSelectTarget>& type) {
    type.Base<UIPopupBase>();
    type.Field("tabArray", &UIChatPopupSelectTarget::tabArray);
    type.Field("inputBox", &UIChatPopupSelectTarget::inputBox);
    type.Field("searchRow", &UIChatPopupSelectTarget::searchRow);
    type.Field("hintLabel", &UIChatPopupSelectTarget::hintLabel);
    type.Field("emptyLabel", &UIChatPopupSelectTarget::emptyLabel);
    type.Field("CurrList", &UIChatPopupSelectTarget::CurrList);
    type.Field("SearchResult", &UIChatPopupSelectTarget::SearchResult);
    type.Method("ClickTab", &UIChatPopupSelectTarget::ClickTab);
    type.Method("SendSearchNickName", &UIChatPopupSelectTarget::SendSearchNickName);
    type.Method("ClickSearch", &UIChatPopupSelectTarget::ClickSearch);
    type.Method("OnRecvSearchNickName", &UIChatPopupSelectTarget::OnRecvSearchNickName);
    type.Method("OnRecvFriendError", &UIChatPopupSelectTarget::OnRecvFriendError);
    type.Method("OnRecvFriendLogin", &UIChatPopupSelectTarget::OnRecvFriendLogin);
    type.Method("OnRecvFriendLogout", &UIChatPopupSelectTarget::OnRecvFriendLogout);
}

// Each message subscribed here is removed in OnDestroy; a new one has to be added to both, or the
// node stays registered after it is gone.
void UIChatPopupSelectTarget::OnCreate() {
    CommonUtil::AddSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendError, GetNode());
}

void UIChatPopupSelectTarget::OnShow() {
    UIPopupBase::OnShow();
    ClickTab(nullptr);
}

void UIChatPopupSelectTarget::OnHide() {
    UIPopupBase::OnHide();
    // ActiveSelf is the popup's own switch. When only a parent was hidden it is still on, and the
    // typed name and the result are kept; they are cleared when the popup itself was closed.
    if (!ActiveSelf()) ClearSearch();
}

void UIChatPopupSelectTarget::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendError, GetNode());
}

void UIChatPopupSelectTarget::ClickTab(Ref<Node> tab) {
    if (tab) {
        // SwitchTab reports whether the tab changed; if not, the rows and the search stay as they
        // are.
        if (!SwitchTab(tabArray, currTab, tab->Name())) return;
    } else {
        // Showing the popup lands here and starts from the friends whatever tab was open before,
        // so the list is also filled afresh each time.
        currTab = kFriends;
        SelectTab(tabArray, kFriends);
    }
    ClearSearch();
    Fill();
}

// The player's own name is refused with a warning before anything is sent. The comparison is
// exact, and without a local player the search goes to the server unchecked. The answer comes back
// later, in OnRecvSearchNickName or OnRecvFriendError.
void UIChatPopupSelectTarget::SendSearchNickName(const std::string& name) {
    const Shared<PlayerData> player = LocalPlayer();
    if (player && name == player->szName) {
        CommonUtil::OpenWarningMsg(kOwnName);
        inputBox->SetText("");
        return;
    }
    Network_Send::instance->C2G_Friend_NickNameSearch(name);
}

void UIChatPopupSelectTarget::ClickSearch() {
    SendSearchNickName(inputBox->Text());
}

void UIChatPopupSelectTarget::OnRecvSearchNickName(const FriendMember& result) {
    SearchResult->SetActive(true);
    SearchResult->SetData(result);
    inputBox->SetText("");
}

void UIChatPopupSelectTarget::OnRecvFriendError(int ErrorType) {
    // Other error types pass without a word here.
    if (ErrorType == FE_ERROR_NOT_FIND_PLAYER) UIMessageBox::Open(CommonUtil::GetSystemStr(kNotFound));
}

// Only the friend tab shows friends; the other tabs keep what they show.
void UIChatPopupSelectTarget::OnRecvFriendLogin() {
    RefillFriends();
}

void UIChatPopupSelectTarget::OnRecvFriendLogout() {
    RefillFriends();
}

// Draws the current tab from the live lists. Without the object manager or a local player it
// returns before touching anything, so the previous contents stay.
void UIChatPopupSelectTarget::Fill() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!ObjectManager::instance || !player) return;
    searchRow->SetActive(currTab == kSearch);
    hintLabel->SetActive(currTab != kSearch);
    // Generic because the friend and guild lists may hold different element types; each only has
    // to dereference to something SetData accepts as a BaseMember.
    const auto draw = [](UIChatWisperListItem& row, const auto& member) { row.SetData(*member); };
    switch (currTab) {
        case kFriends: rows.Show(player->FriendList, draw); break;
        case kGuild: rows.Show(GuildManager::instance->GetPartyMembers(), draw); break;
        default: rows.Clear(); break;
    }
    // Read after the switch, since rows.empty() has to reflect the refill. With no friends the
    // friend tab shows this label; the search tab, whose rows are always cleared, does not.
    emptyLabel->SetActive(currTab != kSearch && rows.empty());
    CurrList->RepositionAndRewind();
}

void UIChatPopupSelectTarget::RefillFriends() {
    if (currTab == kFriends) Fill();
}

void UIChatPopupSelectTarget::ClearSearch() {
    SearchResult->SetActive(false);
    inputBox->SetText("");
}

}  // namespace halcyra
