// The talk scenes over the game.
#include "engine/scene/scenes.h"
#include "support/screen_test.h"
#include "ui/hud/game_talk_ui.h"

namespace halcyra::test {
namespace {

// First row of a talk of two lines, 100 and 101. Starting at 101 gives its second line alone.
constexpr int kElderTalk = 100;

// Hears of the ends of talks, as a quest does.
class TalkListener : public Component {
public:
    static void Describe(Type<TalkListener>& type) {
        type.Method("OnRecvCompleteTalk", &TalkListener::OnRecvCompleteTalk);
    }
    void OnRecvCompleteTalk(int index) { ended.push_back(index); }

    std::vector<int> ended;
};
HALCYRA_COMPONENT(TalkListener);

class TalkTest : public ScreenTest {
protected:
    TalkTest() { player->szName = "용사"; }

    GameTalkUI& talk = GameTalkUI::Get();
    Ref<TalkListener> listener = Node::Create("Quest")->Add<TalkListener>();
};

// Reading stops at the first index without a row, so 100 yields two lines. An index without any
// row, 150, yields an empty list and no error.
TEST_F(TalkTest, LinesRunFromTheIndexToTheFirstGap) {
    const auto lines = GameTalkUI::CollectLines(kElderTalk, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].npcName, "촌장 에르딘");
    EXPECT_FALSE(lines[0].text.empty());
    EXPECT_TRUE(GameTalkUI::CollectLines(kElderTalk + 50, true).empty());
}

TEST_F(TalkTest, ATapCompletesALineAndTheNextGoesOn) {
    talk.GameTalkStart(kElderTalk);
    Wait(1.1);
    EXPECT_TRUE(Sees("촌장 에르딘"));
    ASSERT_TRUE(talk.IsRunningTalk());
    // The first tap types the whole line, the second goes on.
    Tap("Letterbox");
    Step(2);
    EXPECT_TRUE(Sees("요즘 초원에 슬라임이 부쩍 늘었다네."));
    Tap("Letterbox");
    Step(2);
    EXPECT_FALSE(Sees("요즘 초원에 슬라임이 부쩍 늘었다네."));
    // The second line takes two taps like the first, one to complete it and one to go on. With no
    // line left, the fourth tap ends the talk.
    Tap("Letterbox");
    Step(2);
    Tap("Letterbox");
    Step(2);
    EXPECT_FALSE(talk.IsRunningTalk());
    EXPECT_FALSE(Sees("촌장 에르딘"));
}

TEST_F(TalkTest, TheEndButtonAndANewTalkEndTheRunningOne) {
    talk.GameTalkStart(kElderTalk);
    Wait(1.1);
    Tap("Btn_Finish");
    Step(2);
    EXPECT_FALSE(talk.IsRunningTalk());
    EXPECT_EQ(listener->ended, std::vector{kElderTalk});

    // The talk that another takes the place of is still heard to end.
    talk.GameTalkStart(kElderTalk);
    Wait(1.1);
    talk.GameTalkStart(kElderTalk + 1);
    // One end comes from the button and one from the talk that was replaced. The new talk is still
    // running and adds none.
    EXPECT_EQ(listener->ended, (std::vector{kElderTalk, kElderTalk}));
    EXPECT_TRUE(talk.IsRunningTalk());
    // The new talk opens from the start, so the name is gone at first and returns after the same
    // wait.
    EXPECT_FALSE(Sees("촌장 에르딘"));
    Wait(1.1);
    EXPECT_TRUE(Sees("촌장 에르딘"));
}

TEST_F(TalkTest, ANewMapEndsTheTalkAndItsCallerHearsOfIt) {
    // Without this the listener would go with the old scene and could not hear the end.
    listener->GetNode().KeepAcrossScenes();
    talk.GameTalkStart(kElderTalk);
    Wait(1.1);
    ASSERT_TRUE(Sees("촌장 에르딘"));
    Scenes::Load("ClearScene");
    Step(3);
    EXPECT_FALSE(talk.IsRunningTalk());
    EXPECT_FALSE(Sees("촌장 에르딘"));
    EXPECT_EQ(listener->ended, std::vector{kElderTalk});
}

TEST_F(TalkTest, HelpLinesStayThreeSecondsEach) {
    talk.helperStart(kElderTalk);
    Step();
    EXPECT_TRUE(talk.IsRunningHelp());
    // Two lines of three seconds make six: at 3.2 the second one is showing, at 6.2 the help is
    // over.
    Wait(3.2);
    EXPECT_TRUE(talk.IsRunningHelp());
    Wait(3);
    EXPECT_FALSE(talk.IsRunningHelp());
    EXPECT_FALSE(Sees("HelpBox"));
}

}  // namespace
}  // namespace halcyra::test
