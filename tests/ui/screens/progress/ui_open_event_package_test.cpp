// The event offer's notice and the day on which the player hid it.
#include <gtest/gtest.h>

#include "data/records/connect_reward_data.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/event_clocks.h"
#include "support/screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_open_event_package.h"

namespace halcyra::test {
namespace {

// Drives the event notice through the menu and checks how two stored integers, OpenEvent and
// OpenEventDay, decide whether it appears or gives way to the reward centre. The attendance record
// is filled before a test opens anything. OpenNotice then asks the menu and steps two frames,
// after which the tests look for the component in the scenes and read the settings back. Stored
// values last from one opening to the next, so a test that opens twice sets its keys again in
// between.
class EventNotice : public ScreenTest {
protected:
    EventNotice() { attendance->SetRewardData(); }
    ~EventNotice() override { attendance->GetNode().Destroy(); }

    static int Today() { return HalcyraManager::instance->GetServerDateTime().Day(); }
    static int Stored(std::string_view key) { return Settings::instance->GetInt(key); }
    static bool IsShown() { return static_cast<bool>(Scenes::FindComponent<UIOpenEventPackage>()); }

    void OpenNotice() {
        menu->OpenEventPakage();
        Step(2);
    }

    Ref<ConnectRewardData> attendance = Node::Create("Attendance")->Add<ConnectRewardData>();
};

TEST_F(EventNotice, HiddenTodayItGivesWayToTheRewardCentreAndHiddenOnAnotherDayItShowsAgain) {
    Settings::instance->SetInt("OpenEvent", 1);
    Settings::instance->SetInt("OpenEventDay", Today());
    OpenNotice();
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(UIConnectReward::instance);
    // The reward centre is put away first, so that the second opening starts from a menu without
    // it.
    menu->Close_Window();
    Step(2);

    // Gives a valid day of the month that differs from today: the 5th gives 6, the 28th gives 1
    // and the 31st gives 4.
    Settings::instance->SetInt("OpenEventDay", Today() % 28 + 1);
    OpenNotice();
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Stored("OpenEvent"), 0);
}

TEST_F(EventNotice, ClosingAlwaysHidesItForTheDayAndTheStoreButtonLeavesTheKeysAlone) {
    OpenNotice();
    Tap("오늘 하루 보지 않기");
    EXPECT_EQ(Stored("OpenEvent"), 1);
    // The second tap takes the tick off again, so the 1 read after closing can come only from the
    // close itself.
    Tap("오늘 하루 보지 않기");
    EXPECT_EQ(Stored("OpenEvent"), 0);
    Tap("Btn_Close");
    Step(2);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Stored("OpenEvent"), 1) << "closing ticks the box again";
    EXPECT_EQ(Stored("OpenEventDay"), Today());
    menu->Close_Window();
    Step(2);

    // The close above left the tick set for today, which would send this opening to the reward
    // centre instead.
    Settings::instance->SetInt("OpenEvent", 0);
    OpenNotice();
    Tap("상점 가기");
    Step(2);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Stored("OpenEvent"), 0) << "it comes back at the next entry";
}

// The notice comes up over the HUD as the player enters the world: where its frame or its ✕ reached the row of event
// buttons under the menu, it cut their clocks off into a stray glyph or two beside the ✕.
TEST_F(EventNotice, KeepsBelowTheHudsEventClocks) {
    const Ref<UIGame> hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"))->Get<UIGame>();
    OpenNotice();
    Step(10);  // the opening scale
    const Ref<UIOpenEventPackage> notice = Scenes::FindComponent<UIOpenEventPackage>();
    ASSERT_TRUE(notice);
    const Rect frame = notice->GetNode().Find("Popup")->Get<Widget>()->WorldRect();
    const Rect close = notice->GetNode().Find("Popup/Btn_Close")->Get<Widget>()->WorldRect();
    const std::vector<Ref<Label>> clocks = WidestEventClocks(*hud);
    Step();
    for (const Ref<Label>& clock : clocks) {
        EXPECT_FALSE(frame.Overlaps(clock->WorldRect())) << clock->GetNode().Parent()->Name();
        EXPECT_FALSE(close.Overlaps(clock->WorldRect())) << clock->GetNode().Parent()->Name();
    }
}

}  // namespace
}  // namespace halcyra::test
