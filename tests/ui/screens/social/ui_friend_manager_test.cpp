// The friend window without a server: what a refill of the shown tab keeps, what a change of tab resets, and where an
// offline friend's last-login stamp stands in its row.
#include "ui/screens/social/ui_friend_manager.h"

#include <limits>

#include "data/records/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/social/ui_friend_character_item_info.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

class FriendWindowTest : public ScreenTest {
protected:
    static Shared<FriendMember> Member(int pid, const std::string& name) {
        auto member = MakeShared<FriendMember>();
        member->PID = pid;
        member->Name = name;
        member->isConnect = true;
        member->Level = 30;
        return member;
    }

    Ref<UIFriendManager> Open() {
        menu->OpenMenu(UI_TYPE::FRIEND);
        Step(2);
        return UIFriendManager::instance;
    }

    static void ChooseTab(const Ref<UIFriendManager>& window, int tab) {
        for (const Ref<UITabBase>& button : window->tabs) {
            if (button->GetNode().Name() == std::to_string(tab)) return window->ClickTab(Ref<Node>(&button->GetNode()));
        }
        FAIL() << "no tab " << tab;
    }
};

TEST_F(FriendWindowTest, ARefillKeepsTheBulkCoolDownAndTheSearchResultWhileAChangeOfTabResetsThem) {
    player->FriendList = {Member(7, "바람의창")};
    player->FriendRecommendList = {Member(8, "새벽총성")};
    const Ref<UIFriendManager> window = Open();
    ASSERT_TRUE(window);

    window->AllSend();
    ASSERT_GT(window->allCoolTime, 0);
    window->OnRecvFriendLogin();
    window->OnRecvFriendLogout();
    window->OnRecvFriendAccept();
    EXPECT_GT(window->allCoolTime, 0) << "a login or a new friend does not free the bulk actions";
    EXPECT_EQ(window->rows.size(), 1u);

    ChooseTab(window, FRIEND_TABINFO_RECOMMEND);
    EXPECT_EQ(window->allCoolTime, 0) << "a change of tab frees them";
    window->OnRecvSearchNickName(*Member(9, "달그림자"));
    ASSERT_TRUE(window->searchResult->ActiveSelf());
    window->OnRecvSearchRecommend();
    EXPECT_TRUE(window->searchResult->ActiveSelf()) << "an arriving recommendation list keeps the result";
    EXPECT_EQ(window->rows.size(), 1u);

    ChooseTab(window, FRIEND_TABINFO_LIST);
    EXPECT_FALSE(window->searchResult->ActiveSelf());
}

// The page never says there is nobody while it shows somebody, nor offers a friend as a stranger: a search result
// hides the empty line, a new friend takes the place of its search result, and a list emptied in place says so.
TEST_F(FriendWindowTest, TheSearchResultAndTheEmptyLineFollowTheList) {
    const Ref<UIFriendManager> window = Open();
    ASSERT_TRUE(window && window->emptyLabel);
    EXPECT_TRUE(window->emptyLabel->ActiveSelf());
    window->OnRecvSearchNickName(*Member(9, "달그림자"));
    ASSERT_TRUE(window->searchResult->ActiveSelf());
    EXPECT_FALSE(window->emptyLabel->ActiveSelf()) << "the found player stands above an empty-list line";

    player->FriendList = {Member(9, "달그림자")};
    window->OnRecvFriendAccept();
    EXPECT_FALSE(window->searchResult->ActiveSelf()) << "the new friend is still offered a request";
    EXPECT_EQ(window->rows.size(), 1u);
    window->searchResult->ClickSendRecommendRequest(false);
    Step();
    EXPECT_TRUE(Sees("이미 친구입니다."));
    EXPECT_FALSE(Sees("달그림자님에게 친구 요청을 보냈습니다.")) << "a request that cannot be made is told as sent";

    player->FriendList.clear();
    window->OnRecvFriendDelete(9);
    EXPECT_TRUE(window->rows.empty());
    EXPECT_TRUE(window->emptyLabel->ActiveSelf()) << "the frame is left bare";
}

// A tab's new mark stands while the tab holds something: a request accepted or withdrawn at once takes it away with
// the last entry, and one left pending keeps it.
TEST_F(FriendWindowTest, ARequestTabsNewMarkGoesWithItsLastEntry) {
    const Ref<UIFriendManager> window = Open();
    ASSERT_TRUE(window);
    const auto lit = [&](int tab) {
        for (const Ref<UITabBase>& button : window->tabs) {
            if (button->GetNode().Name() != std::to_string(tab)) continue;
            const Ref<Node> mark = button->GetNode().Find("NewRecvImage");
            return mark && mark->ActiveSelf();
        }
        return false;
    };
    struct Case {
        int tab;
        PlayerData::FriendMembers PlayerData::* list;
        void (UIFriendManager::*arrive)(const FriendMember&);
        void (UIFriendManager::*end)(int);
    };
    for (const Case& c : {Case{FRIEND_TABINFO_REQUEST, &PlayerData::FriendRequestList,
                               &UIFriendManager::OnRecvFriendRequest, &UIFriendManager::OnRecvFriendRequestDelete},
                          Case{FRIEND_TABINFO_RECV, &PlayerData::FriendRecvList, &UIFriendManager::OnRecvFriendRecv,
                               &UIFriendManager::OnRecvFriendRecvDelete}}) {
        PlayerData::FriendMembers& list = (*player).*c.list;
        for (const int pid : {7, 8}) {
            list.push_back(Member(pid, "바람의창" + std::to_string(pid)));
            ((*window).*c.arrive)(*list.back());
        }
        ASSERT_TRUE(lit(c.tab)) << "tab " << c.tab;
        PlayerData::FriendListDelete(list, 7);
        ((*window).*c.end)(7);
        EXPECT_TRUE(lit(c.tab)) << "tab " << c.tab << " still holds one";
        PlayerData::FriendListDelete(list, 8);
        ((*window).*c.end)(8);
        EXPECT_FALSE(lit(c.tab)) << "tab " << c.tab << " is empty";
    }
}

// An offline friend's row: the widest last-login stamp, with a two-digit hour, fits its label and ends with a margin
// before the row's first button.
TEST_F(FriendWindowTest, ALastLoginStampKeepsClearOfTheRowsButtons) {
    constexpr float kMargin = 20;
    const Shared<FriendMember> away = Member(7, "붉은망치");
    away->isConnect = false;
    away->LogoutTime = 1'748'833'251;  // 2025/06/02 12:00:51 on the server's clock
    player->FriendList = {away};
    const Ref<UIFriendManager> window = Open();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->rows.size(), 1u);
    const Ref<UIFriendCharacterItemInfo> row = window->rows[0];
    ASSERT_EQ(row->connectLabel->Text(), "최종접속 2025/06/02 12:00:51");

    const Rect stamp = row->connectLabel->WorldRect();
    EXPECT_LE(row->connectLabel->TextSize().x, stamp.max.x - stamp.min.x) << "the stamp overruns its label";
    float firstButton = std::numeric_limits<float>::max();
    for (const Ref<Button>& button : row->btnArray) {
        if (button->GetNode().Active())
            firstButton = std::min(firstButton, button->GetNode().Get<Widget>()->WorldRect().min.x);
    }
    EXPECT_GE(firstButton - stamp.max.x, kMargin);
}

// On every tab the level line starts under the name, although the friend tab sets the name further right than the
// others; the class keeps its place beside the level.
TEST_F(FriendWindowTest, TheLevelLineStartsUnderTheNameOnEveryTab) {
    player->FriendList = {Member(7, "바람의창")};
    player->FriendRecommendList = {Member(8, "새벽총성")};
    const Ref<UIFriendManager> window = Open();
    ASSERT_TRUE(window);
    for (const int tab : {FRIEND_TABINFO_RECOMMEND, FRIEND_TABINFO_LIST, FRIEND_TABINFO_RECOMMEND}) {
        ChooseTab(window, tab);
        Step();
        ASSERT_EQ(window->rows.size(), 1u) << tab;
        const Ref<UIFriendCharacterItemInfo> row = window->rows[0];
        const float name = row->NickNameLabel->WorldRect().min.x;
        const float level = row->LevelLabel->WorldRect().min.x;
        EXPECT_NEAR(level, name, 0.5F) << tab;
        EXPECT_NEAR(row->ClassLabel->WorldRect().min.x - level, 75, 0.5F) << tab;
    }
}

}  // namespace
}  // namespace halcyra::test
