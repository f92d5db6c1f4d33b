// The way back from a dungeon's result: the player comes out where the run was chosen, and goes back from there.
#include "app/loading/ui_loading_page.h"
#include "modes/dungeons/dungeon_base.h"
#include "sandbox/features/dungeons.h"
#include "support/game_test.h"
#include "ui/hud/maps/ui_rader.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

struct Return {
    const char* name;
    std::vector<const char*> taps;
    // The screens shown after the exit and after each back action.
    std::vector<UI_TYPE> screens;
    // The result is closed by the back action in place of its button.
    bool closesByBack = false;
};

const Return kReturns[] = {
    {"gold", {"Btn_training", "골드 던전"}, {UI_TYPE::GOLDDUNGEON, UI_TYPE::TRAINING, UI_TYPE::MENU}},
    {"shadow", {"Btn_challenge", "Btn_shadow"}, {UI_TYPE::SHADOWDUNGEON, UI_TYPE::CHALLENGE, UI_TYPE::MENU}, true},
};

class DungeonReturnScenario : public GameTest {
protected:
    static UI_TYPE Shown() {
        const auto& screens = UIGameMenu::instance->uilist;
        return screens.empty() ? UI_TYPE::MAIN : screens.back().type;
    }
};

TEST_F(DungeonReturnScenario, LeavingTheResultReopensTheEntryScreenAndItsWayBack) {
    EnterWorld({.level = 30});
    sandbox::Dungeons& dungeons = Server().Get<sandbox::Dungeons>();
    for (const Return& test : kReturns) {
        SCOPED_TRACE(test.name);
        dungeons.reports.clear();
        Tap("Btn_Menu");
        for (const char* tap : test.taps) {
            WaitFor(tap);
            Tap(tap);
        }
        WaitFor("Btn_Enter");
        Tap("Btn_Enter");
        WaitUntil([] { return DungeonBase::instance && DungeonBase::instance->limitTime > 0; }, "the dungeon", 20);
        // The clock runs out: the result is a failure, whose way out is the same as a clear's.
        WaitUntil([] { return DungeonBase::instance->playTime < DungeonBase::instance->limitTime; }, "the clock");
        DungeonBase::instance->playTime = 0.5f;
        WaitUntil([&] { return !dungeons.reports.empty() && Sees("OK_Btn"); }, "the result", 60);
        if (test.closesByBack) {
            Back();
        } else {
            Tap("OK_Btn");
        }
        WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
        // The screen comes back while the loading page still covers the map: it stays beneath the page until the
        // page fades away, and is not shown first and then faded out with it.
        WaitUntil([&] { return Shown() == test.screens.front(); }, "the entry screen again", 30);
        ASSERT_TRUE(UILoadingPage::instance->root->ActiveSelf());
        EXPECT_FALSE(CanReach("Btn_Enter")) << "the loading page covers the screen it reopens";
        WaitUntilInWorld(*this);
        WaitUntil([] { return !UILoadingPage::instance->root->ActiveSelf(); }, "the loading page's end", 5);
        EXPECT_TRUE(CanReach("Btn_Enter"));
        for (size_t back = 1; back < test.screens.size(); ++back) {
            Back();
            Step(2);
            EXPECT_EQ(Shown(), test.screens[back]) << back << " back";
        }
        Back();
        Step(2);
        EXPECT_EQ(Shown(), UI_TYPE::MAIN);
        const Ref<UIRader> radar = UIGame::instance->GetNode().GetInTree<UIRader>(Node::Search::All);
        ASSERT_TRUE(radar);
        EXPECT_TRUE(radar->GetNode().Active()) << "the town's minimap is back";
    }
}

}  // namespace
}  // namespace halcyra::test
