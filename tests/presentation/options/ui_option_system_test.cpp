// The system page of the options window: its rows, its check tabs and the sight slider.
#include "engine/ui/label.h"
#include "presentation/options/option_screen_test.h"

namespace halcyra::test {
namespace {

using SystemPageTest = OptionScreenTest;

TEST_F(SystemPageTest, CheckTabsStoreWhatTheyShow) {
    Tap("시스템");
    Tap("PartyInvite");
    Tap("Whisper");
    Tap("MySkillRange");
    EXPECT_EQ(options.GetSystemOption(OptionManager::PARTYINVITEOPTION), 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::WHISPEROPTION), 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::MYSKILLRANGEVIEWOPTION), 0);
}

TEST_F(SystemPageTest, TheSystemRowsAndTheSightSlider) {
    Tap("시스템");
    EXPECT_EQ(Find("SightMetres")->Get<Label>()->Text(), "20m");
    Tap("HpPotionOptionTabs/3");
    Tap("MpPotionGradeOptionTabs/2");
    EXPECT_EQ(Selected("HpPotionOptionTabs"), 3);
    EXPECT_EQ(options.GetSystemOption(OptionManager::HPPOTIONOPTION), 3);
    EXPECT_EQ(options.GetSystemOption(OptionManager::MPPOTIONGRADEOPTION), 2);

    Tap("SleepModeOptionTabs/2");
    EXPECT_EQ(options.sleepTimeout, 300);
    // The sleep row flips the selected tab twice, and so it stays selected.
    Tap("SleepModeOptionTabs/2");
    EXPECT_EQ(Selected("SleepModeOptionTabs"), 2);

    for (const auto& [value, metres] : {std::pair{0.5f, 22}, {1.0f, 30}, {0.0f, 15}}) {
        Slide("Sight", value);
        EXPECT_EQ(Find("SightMetres")->Get<Label>()->Text(), std::to_string(metres) + "m");
        EXPECT_EQ(options.GetSystemOption(OptionManager::SIGHTOPTION), metres);
        EXPECT_EQ(options.sightRange(), metres);
    }
}

// The grade rows flip only the check image, so every tab of them keeps its plate, and only the chosen one is lit.
TEST_F(SystemPageTest, TheGradeRowsKeepEveryPlate) {
    Tap("시스템");
    for (const std::string_view row : {"HpPotionGradeOptionTabs", "MpPotionGradeOptionTabs"}) {
        Tap(std::string(row) + "/2");
        Tap(std::string(row) + "/0");
        EXPECT_EQ(Selected(row), 0) << row;
        const Ref<Node> tabs = Find(row);
        for (int i = 1; i < tabs->ChildCount(); ++i) {
            const Ref<Node> tab = tabs->Child(i);
            EXPECT_TRUE(tab->Find("Off")->Active()) << row << " " << tab->Name();
        }
    }
}

}  // namespace
}  // namespace halcyra::test
