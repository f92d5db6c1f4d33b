// The friend window: the friends, the requests received and sent, and recommended players, in four tabs, with the
// bulk actions of each tab, a name search and the friend coins.
#pragma once

#include <string>

#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/social/ui_friend_character_item_info.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Button;
class Grid;
class Input;
class Label;
class ScrollView;

class UIFriendManager : public TouchEffects<> {
public:
    static inline Ref<UIFriendManager> instance;

    static void Describe(Type<UIFriendManager>& type);

    // The most friends, and the most requests sent, that the client lets the player have.
    static constexpr int kListLimit = 30;
    static constexpr float kBulkCoolSeconds = 1;

    // Without a tab, as when the window is first shown, the current one is drawn again.
    void ClickTab(Ref<Node> tabObject);
    void ClickRefreshRecommendList(bool msgoff);
    void SendSearchNickName(const std::string& name);
    // The search button, for the name in the input.
    void ClickSearch();
    void OnChangeChat(const std::string& text);
    void AllSend();
    void AllRecv();
    void AllAccept();
    void AllRefuse();
    void AllCancle();
    void AllRequest();
    void BtnEffectTab(Ref<Node> button);

    // From the rows.
    void ClickDelete(Ref<UIFriendCharacterItemInfo> row);
    void SearchResultInit();
    // The delete confirmation's yes.
    void WarningOkBtnClick();

    // From the friend answers.
    void OnRecvSearchRecommend();
    void OnRecvFriendRequest(const FriendMember& member);
    void OnRecvFriendRequestDelete(int pid);
    void OnRecvFriendRecvDelete(int pid);
    void OnRecvFriendDelete(int pid);
    void OnRecvFriendShipSendState(const FriendShipPointMember& point);
    void OnRecvFriendShipRecvState(const FriendShipPointMember& point);
    void OnRecvMoney();
    // From the message bus.
    void OnRecvSearchNickName(const FriendMember& member);
    void OnRecvFriendLogin();
    void OnRecvFriendLogout();
    void OnRecvFriendError(int errorType);
    void OnRecvFriendRecv(const FriendMember& member);
    void OnRecvFriendAccept();
    void OnRecvRecommendCoolTime();

    Tabs tabs;
    int currTabIndex = FRIEND_TABINFO_LIST;
    Ref<Grid> CurrList;
    Ref<ScrollView> scrollView;
    RowList<UIFriendCharacterItemInfo> rows{UI_TYPE::FRIENDCHARACTERITEM, CurrList};
    Ref<Node> FriendCount;
    Ref<Node> WaitCount;
    Ref<Node> FriendShipCount;
    Ref<Label> friendCountLabel;
    Ref<Label> waitCountLabel;
    Ref<Label> friendShipCountLabel;
    Ref<Label> RecommendLabel;
    Ref<Label> emptyLabel;
    Ref<Input> inputText;
    Ref<UIFriendCharacterItemInfo> searchResult;
    Ref<Button> RefreshRecommendListBtn;
    // The friend whose deletion waits for the player's yes. A reused row may show another player by then.
    int pendingDeletePid = 0;
    float allCoolTime = 0;

private:
    Vec3 listHome_{0};
    Vec2 listSize_{0};

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void ShowTab(bool isFirstShow);
    // Makes room above the list for the search result, or gives it back.
    void SearchSeting(bool isShown);
    void EnterTab();
    void FillTab();
    void SetList(int tab, const std::vector<Shared<FriendMember>>& list);
    void Refresh();
    void ShowEmpty(int tab, bool isEmpty);
    void ShowNewMark(int tab, bool isShown);
    // Of the friend list and the two request tabs only.
    void ClearNewMarkWhenEmpty(int tab);
    void SetBulkButtonsUsable(int tab, bool usable);
    bool StartBulk();
    void Park(const Ref<UIFriendCharacterItemInfo>& row);
    void DeleteCurrList(int pid);
    Ref<UIFriendCharacterItemInfo> AddRow(int tab, const FriendMember& member);
};

}  // namespace halcyra
