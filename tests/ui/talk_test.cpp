// The talk scenes over the game.
#include "support/screen_test.h"
#include "ui/hud/game_talk_ui.h"

namespace halcyra::test {
namespace {

constexpr int kElderTalk = 100;

class TalkTest : public ScreenTest {
protected:
    TalkTest() { player->szName = "용사"; }

    GameTalkUI& talk = GameTalkUI::Get();
};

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

    talk.GameTalkStart(kElderTalk);
    Wait(1.1);
    talk.GameTalkStart(kElderTalk);
    EXPECT_TRUE(talk.IsRunningTalk());
    EXPECT_FALSE(Sees("촌장 에르딘"));
    Wait(1.1);
    EXPECT_TRUE(Sees("촌장 에르딘"));
}

}  // namespace
}  // namespace halcyra::test
