// The menu on another player without a server: its layout by guild rank, and what its party invite tells and sends.
#include "ui/screens/social/ui_popup_target_info_menu.h"

#include "characters/char_animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "ui/screens/social/party_screen_test.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

constexpr int kOther = 2;

class PlayerMenuTest : public PartyScreenTest {
protected:
    PlayerMenuTest() {
        other = AddPlayer(kOther);
        other->objectData->szName = "B";
        CharAnimator& controller = *LocalObject()->animator;
        controller.SetUserSelectTargetData(other->objectData);
        controller.SetTargetData(other->objectData);
        const Ref<Node> node = Instantiate(ResourceManager::instance->LoadUI("UI/Hud/PlayerMenu"));
        node->SetActive(false);
        menuPopup = node->Get<UIPopupTargetInfoMenu>();
        Step();
        // Choosing the target told the server.
        peer.TakeReceived();
    }

    void Show() {
        menuPopup->SetActive(true);
        Step();
    }

    Shared<PlayerData> other;
    Ref<UIPopupTargetInfoMenu> menuPopup;
};

TEST_F(PlayerMenuTest, OfficersSeeTheGuildInvite) {
    Show();
    EXPECT_FALSE(menuPopup->guildInviteBtn->ActiveSelf());
    EXPECT_EQ(menuPopup->Bg->Size().y, 270);
    menuPopup->ClickClose();

    auto row = MakeShared<GuildMember>();
    row->Rank = GR_MASTER;
    GuildManager::instance->PlayerGuildMemberData = row;
    Show();
    EXPECT_TRUE(menuPopup->guildInviteBtn->ActiveSelf());
    EXPECT_EQ(menuPopup->Bg->Size().y, 315);
    GuildManager::instance->PlayerGuildMemberData = nullptr;
}

// Names over heads draw beneath the HUD, so the menu's backings must hide whatever lies under them: the title band
// had let the target's own name show through as a dim second title.
TEST_F(PlayerMenuTest, NothingUnderTheMenuShowsThroughItsBackings) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Node> under = Spawn(R"(<Sprite sprite="white" size="400 500"/>)", canvas);
    menuPopup->GetNode().SetParent(canvas);
    Show();
    // In the title band beside the name, and in the list's margin beside a row; layout units from the menu's centre.
    const Vec2 half = menuPopup->GetNode().Get<Widget>()->Size() / 2.0f;
    const std::vector<Vec2> points = {{-half.x + 12, half.y - 20}, {-half.x + 4, half.y - 150}};
    const Image over = DrawnFrame();
    under->SetActive(false);
    const Image bare = DrawnFrame();
    for (const Vec2 point : points) {
        const glm::ivec2 pixel(Canvas::ToPixels(Vec2(menuPopup->GetNode().Position()) + point));
        const int row = over.height - 1 - pixel.y;
        const auto colour = [&](const Image& picture) {
            const Pixel drawn = picture.At(pixel.x, row);
            return std::array<int, 3>{drawn.r, drawn.g, drawn.b};
        };
        EXPECT_EQ(colour(over), colour(bare)) << point.x << " " << point.y;
    }
}

// Its close button is the one that every box has, and it keeps off the place of the name.
TEST_F(PlayerMenuTest, ItsCloseButtonIsTheCommonOneClearOfTheName) {
    Show();
    const Ref<Node> box = Instantiate(ResourceManager::instance->LoadUI("UI/Main/UIMessageBox_Notice"));
    const Ref<Node> common = box->FindInTree("Btn_Close");
    const Ref<Node> close = menuPopup->GetNode().FindInTree("Btn_Close");
    ASSERT_TRUE(common);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->Get<Widget>()->Size(), common->Get<Widget>()->Size());
    EXPECT_FALSE(close->Get<Widget>()->WorldRect().Overlaps(menuPopup->nameLabel->WorldRect()));
    box->DestroyNow();
}

TEST_F(PlayerMenuTest, TheInvitedToastFollowsOnlyAnInvitationThatWasSent) {
    Show();
    // During castle play the request refuses a name outside the guild by itself.
    GuildManager::instance->isPlayingCastle = true;
    menuPopup->ClickPartyInvite();
    WaitFor("점령전 중에는 길드원만 파티에 초대할 수 있습니다.", 1);
    Wait(2.5);
    EXPECT_FALSE(Sees("B님에게 파티 초대를 보냈습니다."));
    EXPECT_TRUE(Sent(""));
    EXPECT_FALSE(menuPopup->ActiveSelf());
    GuildManager::instance->isPlayingCastle = false;

    Show();
    menuPopup->ClickPartyInvite();
    WaitFor("B님에게 파티 초대를 보냈습니다.", 1);
    EXPECT_TRUE(Sent("0800 1c 01 4200 0000"));
}

TEST_F(PlayerMenuTest, AFriendIsNotAskedToBecomeOne) {
    auto row = MakeShared<FriendMember>();
    row->PID = kOther;
    row->Name = "B";
    own->FriendList = {row};
    Show();
    menuPopup->ClickRequestFriend();
    WaitFor("이미 친구입니다.", 1);
    EXPECT_TRUE(Sent(""));
    EXPECT_FALSE(Sees("B님에게 친구 요청을 보냈습니다."));

    own->FriendList.clear();
    Wait(2.5);
    Show();
    menuPopup->ClickRequestFriend();
    WaitFor("B님에게 친구 요청을 보냈습니다.", 1);
    EXPECT_FALSE(Sent(""));
}

TEST_F(PlayerMenuTest, DeathKeepsTheMenuOpenAndAFullPartyClosesIt) {
    Show();
    LocalObject()->SetGState(CGSF_DEAD);
    menuPopup->ClickPartyInvite();
    EXPECT_TRUE(menuPopup->ActiveSelf());
    EXPECT_TRUE(Sent(""));
    LocalObject()->SetGState(0);

    FormParty({"C", "D", "E", "F"});
    menuPopup->ClickPartyInvite();
    // Behind the toast of the refusal before.
    WaitFor("파티 인원이 가득 찼습니다.", 3);
    EXPECT_FALSE(menuPopup->ActiveSelf());
    EXPECT_TRUE(Sent(""));
}

}  // namespace
}  // namespace halcyra::test
