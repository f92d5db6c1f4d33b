/*
 * Runs the friend window: it shows one of the local player's four friend lists as rows, sends what
 * the buttons ask for and follows the server's answers. The lists belong to the player's data; the
 * rows are a view of them that FillTab builds for currTabIndex. Bulk actions walk those rows and
 * call their click methods with the messages off, then speak once for all. The OnRecv methods
 * later add, change or remove rows and set the tabs' news marks, and Refresh brings counts, empty
 * text and layout up to date. OnStart must store the list's place before it shows a tab, because
 * SearchSeting works from it.
 */
#include "ui/screens/social/ui_friend_manager.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Members = std::vector<Shared<FriendMember>>;

// Names of child nodes: the mark is searched under a tab's button, the bulk buttons under the
// tab's page. If a node is not found, the step is skipped without a message.
constexpr std::string_view kNewMark = "NewRecvImage";
constexpr std::string_view kBulkButtons = "BulkButtons";
constexpr std::string_view kLit = "btn_yellow2";
constexpr std::string_view kUnlit = "btn_gray2";
// The search result's row and the gap below it.
constexpr float kSearchRowRoom = 96;

// Some numbers repeat those of the row's source, because a bulk action silences its rows and gives
// the same message once.
enum Message : int {
    kNotFound = 20004,
    kOwnName = 6104,
    kPointsGiven = 6106,
    kListFull = 6109,
    kPointsCollected = 6113,
    kAllAccepted = 6114,
    kAllRefused = 6115,
    kAllRequested = 6116,
    kAlreadyFriend = 6120,
    kDeleteQuestion = 6121,
    kNoneToGive = 20050,
    kNoneToAccept = 20051,
    kNoneToRefuse = 20052,
    kNoneToCollect = 20053,
    kNoneToWithdraw = 20054,
    kRefreshCooling = 20055,
    kNoRecommendations = 20058,
    kEmptyName = 20059,
};

// The result refers into the player's data, so the caller has to hold the player for as long as it
// uses the list. Any other tab number falls back to the friend list.
const Members& ListOf(const PlayerData& player, int tab) {
    switch (tab) {
        case FRIEND_TABINFO_RECV: return player.FriendRecvList;
        case FRIEND_TABINFO_REQUEST: return player.FriendRequestList;
        case FRIEND_TABINFO_RECOMMEND: return player.FriendRecommendList;
        default: return player.FriendList;
    }
}

// Gives null for a number outside the tabs; the callers test for it.
Ref<UITabBase> TabAt(const Tabs& tabs, int number) {
    return InRange(tabs, number) ? tabs[static_cast<size_t>(number)] : nullptr;
}

std::string CountText(size_t count) {
    // For 12 entries this is "12/", the limit and the Korean counter for people.
    return std::to_string(count) + "/" + std::to_string(UIFriendManager::kListLimit) + "명";
}

}  // namespace

HALCYRA_COMPONENT(UIFriendManager);

void UIFriendManager::Describe(Type<UIFriendManager>& type) {
    type.Base<TouchEffects<>>();
    type.Field("tabs", &UIFriendManager::tabs);
    type.Field("CurrList", &UIFriendManager::CurrList);
    type.Field("scrollView", &UIFriendManager::scrollView);
    type.Field("FriendCount", &UIFriendManager::FriendCount);
    type.Field("WaitCount", &UIFriendManager::WaitCount);
    type.Field("FriendShipCount", &UIFriendManager::FriendShipCount);
    type.Field("friendCountLabel", &UIFriendManager::friendCountLabel);
    type.Field("waitCountLabel", &UIFriendManager::waitCountLabel);
    type.Field("friendShipCountLabel", &UIFriendManager::friendShipCountLabel);
    type.Field("RecommendLabel", &UIFriendManager::RecommendLabel);
    // A template may leave this label out; ShowEmpty then does nothing.
    type.Field("emptyLabel", &UIFriendManager::emptyLabel).Optional();
    type.Field("inputText", &UIFriendManager::inputText);
    type.Field("searchResult", &UIFriendManager::searchResult);
    type.Field("RefreshRecommendListBtn", &UIFriendManager::RefreshRecommendListBtn);
    type.Method("ClickTab", &UIFriendManager::ClickTab);
    type.Method("ClickRefreshRecommendList", &UIFriendManager::ClickRefreshRecommendList);
    type.Method("SendSearchNickName", &UIFriendManager::SendSearchNickName);
    type.Method("ClickSearch", &UIFriendManager::ClickSearch);
    type.Method("OnChangeChat", &UIFriendManager::OnChangeChat);
    type.Method("AllSend", &UIFriendManager::AllSend);
    type.Method("AllRecv", &UIFriendManager::AllRecv);
    type.Method("AllAccept", &UIFriendManager::AllAccept);
    type.Method("AllRefuse", &UIFriendManager::AllRefuse);
    type.Method("AllCancle", &UIFriendManager::AllCancle);
    type.Method("AllRequest", &UIFriendManager::AllRequest);
    type.Method("BtnEffectTab", &UIFriendManager::BtnEffectTab);
    // ClickDelete hands this name to the message box as text, so the two strings must stay the
    // same.
    type.Method("WarningOkBtnClick", &UIFriendManager::WarningOkBtnClick);
    type.Method("OnRecvSearchNickName", &UIFriendManager::OnRecvSearchNickName);
    type.Method("OnRecvFriendLogin", &UIFriendManager::OnRecvFriendLogin);
    type.Method("OnRecvFriendLogout", &UIFriendManager::OnRecvFriendLogout);
    type.Method("OnRecvFriendError", &UIFriendManager::OnRecvFriendError);
    type.Method("OnRecvFriendRecv", &UIFriendManager::OnRecvFriendRecv);
    type.Method("OnRecvFriendAccept", &UIFriendManager::OnRecvFriendAccept);
    type.Method("OnRecvRecommendCoolTime", &UIFriendManager::OnRecvRecommendCoolTime);
}

// --- Hooks ---

void UIFriendManager::OnCreate() {
    instance = this;
    CommonUtil::AddSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvFriendError, GetNode());
    // Whether this row is active also tells Refresh and OnRecvFriendAccept if a search result is
    // open.
    searchResult->SetActive(false);
}

void UIFriendManager::OnStart() {
    // SearchSeting always starts from these two values, so they are taken before anything moves or
    // shrinks the list.
    listHome_ = scrollView->GetNode().LocalPosition();
    listSize_ = scrollView->Size();
    // Changing tabs only shows or hides the coin count, so its text needs a first value here;
    // later calls keep it current.
    OnRecvMoney();
    // All tabs are switched off first, and ShowTab then turns on just the one at currTabIndex.
    for (const Ref<UITabBase>& tab : tabs) tab->NonActive();
    ShowTab(true);
}

void UIFriendManager::OnDestroy() {
    // Mirrors OnCreate: a message added there needs its removal here, or the node stays registered
    // after the window is gone.
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvSearchNickName, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogin, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendLogout, GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvFriendError, GetNode());
}

void UIFriendManager::Update() {
    // Stops at zero: with 0.01 seconds left and a frame of 0.016, the result is 0 and bulk actions
    // are free again.
    allCoolTime = std::max(0.0F, allCoolTime - Time::Delta());
}

// --- Buttons ---

void UIFriendManager::ClickTab(Ref<Node> tabObject) {
    // Without a tab object the current tab is shown anew, which also closes the search result and
    // ends the cool-down.
    if (!tabObject) return ShowTab(false);
    if (!SwitchTab(tabs, currTabIndex, tabObject->Name())) return;
    EnterTab();
}

void UIFriendManager::ClickRefreshRecommendList(bool msgoff) {
    // The cool-down is kept by the game menu and not by this window. The test comes before the
    // list is cleared, so a refused refresh leaves the recommendations in place.
    if (UIGameMenu::instance && UIGameMenu::instance->isRecommendListCoolTime) {
        if (!msgoff) CommonUtil::OpenWarningMsg(kRefreshCooling);
        return;
    }
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // Old entries go before the new ones are asked for. The rows on screen stay until
    // OnRecvSearchRecommend fills the tab again.
    player->FriendRecommendList.clear();
    Network_Send::instance->C2G_Friend_SearchRecommend();
    if (UIGameMenu::instance) UIGameMenu::instance->RefreshRecommendList();
    SearchResultInit();
}

void UIFriendManager::SendSearchNickName(const std::string& name) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // An empty name and the player's own name are turned down here, without asking the server. A
    // found player arrives in OnRecvSearchNickName, a failed search in OnRecvFriendError.
    if (name.empty()) return CommonUtil::OpenWarningMsg(kEmptyName);
    if (name == player->szName) return CommonUtil::OpenWarningMsg(kOwnName);
    Network_Send::instance->C2G_Friend_NickNameSearch(name);
}

void UIFriendManager::ClickSearch() {
    SendSearchNickName(inputText->Text());
}

void UIFriendManager::OnChangeChat(const std::string& text) {
    if (!text.empty()) inputText->SetText(text);
}

void UIFriendManager::AllSend() {
    const Shared<PlayerData> player = LocalPlayer();
    // The cool-down starts even if the walk then finds nobody to send to.
    if (!player || !StartBulk()) return;
    bool any = false;
    for (const Ref<UIFriendCharacterItemInfo>& row : rows.Rows()) {
        // The state comes from the player's list because ClickSnedFriendShipSend does no check of
        // its own when its messages are off. A row whose friend has left the list is passed over.
        const auto member = FindRecord(player->FriendList, &FriendMember::PID, row->FriendPID);
        if (!member || member->PointSend != FPS_SEND_0) continue;
        row->ClickSnedFriendShipSend(true);
        any = true;
    }
    CommonUtil::OpenWarningMsg(any ? kPointsGiven : kNoneToGive);
}

void UIFriendManager::AllRecv() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !StartBulk()) return;
    bool any = false;
    for (const Ref<UIFriendCharacterItemInfo>& row : rows.Rows()) {
        const auto member = FindRecord(player->FriendList, &FriendMember::PID, row->FriendPID);
        // Only friends whose points are waiting are asked; the row would not check this with its
        // messages off.
        if (!member || member->PointRecv != FPS_RECV_1) continue;
        row->ClickSnedFriendShipRecv(true);
        any = true;
    }
    CommonUtil::OpenWarningMsg(any ? kPointsCollected : kNoneToCollect);
}

void UIFriendManager::AllAccept() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !StartBulk()) return;
    if (player->FriendRecvList.empty()) return CommonUtil::OpenWarningMsg(kNoneToAccept);
    // Places left in the friend list. With two left, the second request raises accepted to 2,
    // which meets room, so the walk ends there with the message that the list is full.
    const int room = kListLimit - static_cast<int>(player->FriendList.size());
    int accepted = 0;
    // Rows that an earlier tap already took away wait for their answers; only the rows still shown are asked.
    for (size_t i = 0; i < player->FriendRecvList.size() && !rows.empty(); ++i) {
        // Parking takes the row out, so the next one moves to place 0; the index only counts the
        // passes.
        const Ref<UIFriendCharacterItemInfo> row = rows[0];
        row->ClickSendAccept(true);
        Park(row);
        if (++accepted >= room) return CommonUtil::OpenWarningMsg(kListFull);
    }
    CommonUtil::OpenWarningMsg(kAllAccepted);
}

void UIFriendManager::AllRefuse() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !StartBulk()) return;
    if (player->FriendRecvList.empty()) return CommonUtil::OpenWarningMsg(kNoneToRefuse);
    // Goes through the rows as AllAccept does, but refusing needs no room in the friend list, so
    // there is no early stop.
    for (size_t i = 0; i < player->FriendRecvList.size() && !rows.empty(); ++i) {
        const Ref<UIFriendCharacterItemInfo> row = rows[0];
        row->ClickSendRefuse(true);
        Park(row);
    }
    CommonUtil::OpenWarningMsg(kAllRefused);
}

void UIFriendManager::AllCancle() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !StartBulk()) return;
    if (player->FriendRequestList.empty()) return CommonUtil::OpenWarningMsg(kNoneToWithdraw);
    // The rows go at once, ahead of the server. When a deletion is reported later, DeleteCurrList
    // finds no row for it and just refreshes the window.
    for (size_t i = 0; i < player->FriendRequestList.size() && !rows.empty(); ++i) {
        const Ref<UIFriendCharacterItemInfo> row = rows[0];
        row->ClickSendCancel(true);
        Park(row);
    }
    CommonUtil::OpenWarningMsg(kAllRefused);
}

void UIFriendManager::AllRequest() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !StartBulk()) return;
    if (player->FriendRecommendList.empty()) return CommonUtil::OpenWarningMsg(kNoRecommendations);
    // The lower bound of 0 matters: a negative number cast to size_t would become huge and lift
    // the limit.
    const size_t room =
        static_cast<size_t>(std::max(0, kListLimit - static_cast<int>(player->FriendRequestList.size())));
    for (size_t i = 0; i < player->FriendRecommendList.size(); ++i) {
        // With room for three and five recommendations, the entries 0 to 2 are asked and the walk
        // stops at 3. With exactly three, it runs to its end and reports that all were asked.
        if (i >= room) return CommonUtil::OpenWarningMsg(kListFull);
        // Rows are not parked here, so the index moves on with the list; an entry without a row is
        // skipped.
        if (const Ref<UIFriendCharacterItemInfo> row = rows[i]) row->ClickSendRecommendRequest(true);
    }
    CommonUtil::OpenWarningMsg(kAllRequested);
}

void UIFriendManager::BtnEffectTab(Ref<Node> button) {
    PlayUIEffect("UI_Tab_EFF", button);
}

void UIFriendManager::ClickDelete(Ref<UIFriendCharacterItemInfo> row) {
    if (!row) return;
    // The PID is kept rather than the row, because a login or another answer can refill the rows
    // while the question is open. Asking about another friend replaces it.
    pendingDeletePid = row->FriendPID;
    const std::string text = Format(CommonUtil::GetSystemStr(kDeleteQuestion), row->listData.Name);
    UIMessageBox_TwoButton::Open(text, "WarningOkBtnClick", GetNode());
}

void UIFriendManager::SearchResultInit() {
    // The rows call this too, after sending a request; on the other tabs it changes nothing.
    if (currTabIndex != FRIEND_TABINFO_RECOMMEND) return;
    SearchSeting(false);
    Refresh();
}

void UIFriendManager::WarningOkBtnClick() {
    // Nothing is sent if the player has left the friend tab in the meantime. Zero means that no
    // question is open, and setting it below keeps a second call from sending the request again.
    if (currTabIndex != FRIEND_TABINFO_LIST || pendingDeletePid == 0) return;
    Network_Send::instance->C2G_Friend_Delete(pendingDeletePid);
    pendingDeletePid = 0;
}

// --- Answers ---

void UIFriendManager::OnRecvSearchRecommend() {
    // On another tab there is nothing to draw: EnterTab reads the list when the player goes there.
    if (currTabIndex == FRIEND_TABINFO_RECOMMEND) FillTab();
}

void UIFriendManager::OnRecvFriendRequest(const FriendMember& member) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // On its own tab a new request gets its row at once; elsewhere the news mark points to it.
    if (currTabIndex == FRIEND_TABINFO_REQUEST) {
        AddRow(FRIEND_TABINFO_REQUEST, member);
        SetBulkButtonsUsable(FRIEND_TABINFO_REQUEST, true);
        return Refresh();
    }
    PlayerData::FriendListDelete(player->FriendRecommendList, member.PID);
    ShowNewMark(FRIEND_TABINFO_REQUEST, true);
    if (currTabIndex != FRIEND_TABINFO_RECOMMEND) return;
    // The entry has just left the recommendation list, so its row must go as well: AllRequest
    // pairs rows with that list by index.
    if (const auto row = rows.Find(&UIFriendCharacterItemInfo::FriendPID, member.PID)) {
        Park(row);
        Refresh();
    }
}

void UIFriendManager::OnRecvFriendRequestDelete(int pid) {
    // The rows belong to the open tab alone, so a deletion for another tab touches only that tab's
    // mark.
    if (currTabIndex == FRIEND_TABINFO_REQUEST) DeleteCurrList(pid);
    ClearNewMarkWhenEmpty(FRIEND_TABINFO_REQUEST);
}

void UIFriendManager::OnRecvFriendRecvDelete(int pid) {
    if (currTabIndex == FRIEND_TABINFO_RECV) DeleteCurrList(pid);
    ClearNewMarkWhenEmpty(FRIEND_TABINFO_RECV);
}

void UIFriendManager::OnRecvFriendDelete(int pid) {
    if (currTabIndex == FRIEND_TABINFO_LIST) DeleteCurrList(pid);
    ClearNewMarkWhenEmpty(FRIEND_TABINFO_LIST);
}

void UIFriendManager::OnRecvFriendShipSendState(const FriendShipPointMember& point) {
    if (currTabIndex != FRIEND_TABINFO_LIST) return;
    if (const auto row = rows.Find(&UIFriendCharacterItemInfo::FriendPID, point.PID)) {
        // The copy in the row has to follow too, as the next click on the button checks it and not
        // the sprite.
        row->listData.PointSend = static_cast<uint8_t>(point.State);
        row->RecvFriendShipSendState(point.State);
    }
    Refresh();
}

void UIFriendManager::OnRecvFriendShipRecvState(const FriendShipPointMember& point) {
    if (currTabIndex != FRIEND_TABINFO_LIST) return;
    if (const auto row = rows.Find(&UIFriendCharacterItemInfo::FriendPID, point.PID)) {
        row->listData.PointRecv = static_cast<uint8_t>(point.State);
        row->RecvFriendShipRecvState(point.State);
    }
    Refresh();
}

void UIFriendManager::OnRecvMoney() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    int coins = 0;
    for (const Shared<ItemData>& money : player->MoneyList) {
        // Without an entry of this kind the label shows 0.
        if (money->index() == IMT_COIN_FRIENDSHIP) coins = money->itemCount;
    }
    friendShipCountLabel->SetText(std::to_string(coins));
}

void UIFriendManager::OnRecvSearchNickName(const FriendMember& member) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (player->CheckMyFriend(member.PID)) return CommonUtil::OpenWarningMsg(kAlreadyFriend);
    // Set up as a recommendation, the row gets the request button and no online state or point
    // buttons.
    searchResult->Init(FRIEND_TABINFO_RECOMMEND, member);
    SearchSeting(true);
    Refresh();
}

void UIFriendManager::OnRecvFriendLogin() {
    // The message brings no PID, so the whole list is drawn again from the player's data.
    if (currTabIndex == FRIEND_TABINFO_LIST) FillTab();
}

void UIFriendManager::OnRecvFriendLogout() {
    if (currTabIndex == FRIEND_TABINFO_LIST) FillTab();
}

void UIFriendManager::OnRecvFriendError(int errorType) {
    switch (errorType) {
        case FE_ERROR_NOT_FIND_PLAYER: return CommonUtil::OpenWarningMsg(kNotFound);
        // A full list gives the same message whether a request or an acceptance failed. Errors not
        // named here pass without a message.
        case FE_ERROR_REQUEST:
        case FE_ERROR_ACCEPT: return CommonUtil::OpenWarningMsg(kListFull);
        default: return;
    }
}

void UIFriendManager::OnRecvFriendRecv(const FriendMember& member) {
    if (currTabIndex == FRIEND_TABINFO_RECV) {
        AddRow(FRIEND_TABINFO_RECV, member);
        SetBulkButtonsUsable(FRIEND_TABINFO_RECV, true);
    } else {
        ShowNewMark(FRIEND_TABINFO_RECV, true);
    }
    Refresh();
}

// A searched player who has just become a friend stands in the list now, and no longer as a stranger above it.
void UIFriendManager::OnRecvFriendAccept() {
    const Shared<PlayerData> player = LocalPlayer();
    if (player && searchResult->ActiveSelf() && player->CheckMyFriend(searchResult->FriendPID)) SearchSeting(false);
    // FillTab ends in Refresh and clears this tab's mark, so nothing more is needed here.
    if (currTabIndex == FRIEND_TABINFO_LIST) return FillTab();
    ShowNewMark(FRIEND_TABINFO_LIST, true);
    Refresh();
}

void UIFriendManager::OnRecvRecommendCoolTime() {
    // SetList calls this as well, when the recommendation tab is filled outside the cool-down.
    RefreshRecommendListBtn->SetUsable(true);
    RefreshRecommendListBtn->SetSprite(kLit);
}

// --- Steps ---

void UIFriendManager::ShowTab(bool isFirstShow) {
    if (const Ref<UITabBase> tab = TabAt(tabs, currTabIndex)) isFirstShow ? tab->Active() : tab->CheckTab();
    if (const Shared<PlayerData> player = LocalPlayer()) {
        // The marks are set before EnterTab, because filling a tab clears its own mark. In the
        // other order, the open tab would show news that the player is already looking at.
        if (!player->FriendRecvList.empty()) ShowNewMark(FRIEND_TABINFO_RECV, true);
        if (!player->FriendRequestList.empty()) ShowNewMark(FRIEND_TABINFO_REQUEST, true);
    }
    EnterTab();
}

void UIFriendManager::SearchSeting(bool isShown) {
    searchResult->SetActive(isShown);
    const float room = isShown ? kSearchRowRoom : 0;
    // The list moves down by half of what it loses in height. Measured from its centre, a height
    // of 600 at place 0 becomes 504 at -48: the top drops from 300 to 204 and the bottom stays at
    // -300.
    scrollView->GetNode().SetLocalPosition(listHome_ - Vec3(0, room / 2, 0));
    scrollView->SetSize(listSize_ - Vec2(0, room));
}

// Entering a tab frees the bulk actions and drops a search result; an empty recommendation list is asked for.
void UIFriendManager::EnterTab() {
    allCoolTime = 0;
    SearchSeting(false);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (currTabIndex == FRIEND_TABINFO_RECOMMEND && player->FriendRecommendList.empty()) {
        // Asks without a message if the refresh is still cooling down. FillTab then shows the tab
        // empty until the answer comes.
        ClickRefreshRecommendList(true);
    }
    FillTab();
}

// A refill, as on a login or an answer, redraws the list and leaves the cool-down and the search result alone.
void UIFriendManager::FillTab() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    SetList(currTabIndex, ListOf(*player, currTabIndex));
}

void UIFriendManager::SetList(int tab, const Members& list) {
    // Each shown row goes through Init, so nothing of its former tab or player is left on it.
    rows.Show(list,
              [tab](UIFriendCharacterItemInfo& row, const Shared<FriendMember>& member) { row.Init(tab, *member); });
    FriendCount->SetActive(tab != FRIEND_TABINFO_RECOMMEND);
    FriendShipCount->SetActive(tab == FRIEND_TABINFO_LIST);
    // The tabs for received and for sent requests share this counter; Refresh writes the number of
    // the one that is open.
    WaitCount->SetActive(tab == FRIEND_TABINFO_RECV || tab == FRIEND_TABINFO_REQUEST);
    RecommendLabel->SetActive(tab == FRIEND_TABINFO_RECOMMEND);
    if (tab == FRIEND_TABINFO_RECOMMEND) {
        if (UIGameMenu::instance && !UIGameMenu::instance->isRecommendListCoolTime) OnRecvRecommendCoolTime();
    } else {
        // Opening a tab, or refilling it while it is open, counts as having seen its news.
        ShowNewMark(tab, false);
    }
    Refresh();
}

// An empty tab says what would stand in it rather than leave the frame bare.
void UIFriendManager::ShowEmpty(int tab, bool isEmpty) {
    // Indexed by FRIEND_TABINFO, so the texts must keep the order of that enum.
    static constexpr std::array<std::string_view, 4> kEmptyTexts{
        "아직 친구가 없습니다. 캐릭터 이름으로 찾아 친구 요청을 보내 보세요.", "받은 친구 요청이 없습니다.",
        "보낸 친구 요청이 없습니다.", "지금은 추천할 친구가 없습니다."};
    if (!emptyLabel) return;
    emptyLabel->SetActive(isEmpty && InRange(kEmptyTexts, tab));
    if (InRange(kEmptyTexts, tab)) emptyLabel->SetText(std::string(kEmptyTexts[tab]));
}

void UIFriendManager::Refresh() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The friend count is hidden on the recommendation tab, so its text can wait until another tab
    // is filled.
    if (currTabIndex != FRIEND_TABINFO_RECOMMEND) friendCountLabel->SetText(CountText(player->FriendList.size()));
    if (currTabIndex == FRIEND_TABINFO_RECV) waitCountLabel->SetText(CountText(player->FriendRecvList.size()));
    if (currTabIndex == FRIEND_TABINFO_REQUEST) waitCountLabel->SetText(CountText(player->FriendRequestList.size()));
    // A row taken away in place can empty the tab; a search result shown above an empty tab is not nobody.
    ShowEmpty(currTabIndex, rows.empty() && !searchResult->ActiveSelf());
    CurrList->RepositionAndRewind();
}

// A tab whose last entry has gone (a sent request accepted at once, say) has nothing new left to point at.
void UIFriendManager::ClearNewMarkWhenEmpty(int tab) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // Every tab but the first two reads the sent requests, so the recommendation tab must not be
    // passed in.
    const auto& list = tab == FRIEND_TABINFO_LIST   ? player->FriendList
                       : tab == FRIEND_TABINFO_RECV ? player->FriendRecvList
                                                    : player->FriendRequestList;
    if (list.empty()) ShowNewMark(tab, false);
}

void UIFriendManager::ShowNewMark(int tab, bool isShown) {
    const Ref<UITabBase> button = TabAt(tabs, tab);
    const Ref<Node> mark = button ? button->GetNode().Find(kNewMark) : nullptr;
    if (mark) mark->SetActive(isShown);
}

// A tab's bulk buttons lie on its page.
void UIFriendManager::SetBulkButtonsUsable(int tab, bool usable) {
    const Ref<UITabBase> button = TabAt(tabs, tab);
    const Ref<Node> page = button ? button->LinkObj : nullptr;
    const Ref<Node> holder = page ? page->Find(kBulkButtons) : nullptr;
    if (!holder) return;
    for (const Ref<Node>& child : holder->Children()) {
        const auto bulk = child->Get<Button>();
        // The holder may also have children that are not buttons.
        if (!bulk) continue;
        bulk->SetUsable(usable);
        bulk->SetSprite(usable ? kLit : kUnlit);
    }
}

// A second bulk action within the cool-down does nothing.
bool UIFriendManager::StartBulk() {
    if (allCoolTime > 0) return false;
    allCoolTime = kBulkCoolSeconds;
    return true;
}

void UIFriendManager::Park(const Ref<UIFriendCharacterItemInfo>& row) {
    // Does not redraw; DeleteCurrList and OnRecvFriendRequest call Refresh after it.
    rows.Remove(row);
}

void UIFriendManager::DeleteCurrList(int pid) {
    if (const auto row = rows.Find(&UIFriendCharacterItemInfo::FriendPID, pid)) Park(row);
    // Refreshes even without a matching row, since the counts may have changed.
    Refresh();
}

Ref<UIFriendCharacterItemInfo> UIFriendManager::AddRow(int tab, const FriendMember& member) {
    const Ref<UIFriendCharacterItemInfo> row = rows.Add();
    // Sets the row up just as SetList does. The new row is not laid out yet, so the caller has to
    // call Refresh.
    if (row) row->Init(tab, member);
    return row;
}

}  // namespace halcyra
