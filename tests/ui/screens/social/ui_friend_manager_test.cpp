// The friend window without a server: what a refill of the shown tab keeps and what a change of tab resets.
#include "ui/screens/social/ui_friend_manager.h"
#include "data/records/player_data.h"
#include "support/screen_test.h"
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

}  // namespace
}  // namespace halcyra::test
