// The PK settings window without a server: what it refuses and what it leaves alone.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_pvp_setting.h"

namespace halcyra::test {
namespace {

class PvpSettingScreen : public ScreenTest {
protected:
    PvpSettingScreen() {
        menu->OpenMenu(UI_TYPE::UIPVPSETTING);
        Step();
    }
};

TEST_F(PvpSettingScreen, ChaosLocksOnlyTheGroupTogglesAndAResetNeedsMoreThanTheTargetPanel) {
    player->objectData->SetBuffState(BSF_CHAOS);
    Tap("PartyProtect");
    Tap("GuildProtect");
    EXPECT_FALSE(player->isPartyAttack);
    EXPECT_FALSE(player->isGuildAttack);
    EXPECT_TRUE(Sees("PartyProtect/On"));
    Tap("Counter/0");
    EXPECT_EQ(player->CounterAttack, 1);
    player->objectData->SetBuffState(0);

    Tap("Counter/1");
    Tap("Target/0");
    ASSERT_EQ(player->isShowTargetUI, 1);
    Tap("Reset");
    EXPECT_EQ(player->isShowTargetUI, 1) << "the target panel alone";
    EXPECT_TRUE(Sees("Target/0/On"));

    // Tapping the tab of what is already chosen flips nothing.
    Tap("Target/0");
    EXPECT_TRUE(Sees("Target/0/On"));
    EXPECT_FALSE(Sees("Target/1/On"));
}

// Closed by its button or by the back action, it is gone: another screen's back action does not bring it back.
TEST_F(PvpSettingScreen, AClosedWindowStaysClosed) {
    for (const bool byButton : {true, false}) {
        if (!UIPvpSetting::instance) menu->OpenMenu(UI_TYPE::UIPVPSETTING);
        Step();
        if (byButton) {
            Tap("Popup/Btn_Close");
        } else {
            Back();
        }
        Step(2);
        menu->OpenMenu(UI_TYPE::PVPLIST);
        Step();
        if (Sees("GuideOk")) Tap("GuideOk");
        Back();
        Step(2);
        EXPECT_FALSE(Sees("PartyProtect")) << byButton;
    }
}

}  // namespace
}  // namespace halcyra::test
