// The graphics page of the options window: its presets, its rows and its check tabs.
#include "engine/render/graphics.h"
#include "presentation/options/option_screen_test.h"

namespace halcyra::test {
namespace {

using GraphicPageTest = OptionScreenTest;

// A preset writes its own index into the rows below it, held to what each row offers: preset 3
// gives 3 for resolution, units and frames, but 2 for texture.
TEST_F(GraphicPageTest, APresetSetsItsRows) {
    EXPECT_EQ(Selected("BaseOptionTabs"), 1);
    EXPECT_EQ(Selected("FrameOptionTabs"), 1);

    Tap("BaseOptionTabs/3");
    EXPECT_EQ(Selected("BaseOptionTabs"), 3);
    EXPECT_EQ(Selected("TextureOptionTabs"), 2);  // there is no fourth texture quality
    EXPECT_EQ(Selected("ResolutionOptionTabs"), 3);
    EXPECT_EQ(Selected("UnitOptionTabs"), 3);
    EXPECT_EQ(Selected("FrameOptionTabs"), 3);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::BASEOPTION), 3);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::TEXTUREOPTON), 2);
    EXPECT_EQ(options.UnitCount, 0);
    EXPECT_EQ(Graphics::instance->droppedTextureLevels, 0);

    // Going down from the highest preset to the lowest shows that rows are overwritten in both
    // directions. Texture row 0 drops two levels where row 2 dropped none.
    Tap("BaseOptionTabs/0");
    EXPECT_EQ(Selected("TextureOptionTabs"), 0);
    EXPECT_EQ(options.UnitCount, 1);
    EXPECT_EQ(Graphics::instance->droppedTextureLevels, 2);
}

TEST_F(GraphicPageTest, CheckTabsStoreWhatTheyShow) {
    ASSERT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 1);
    Tap("Shadow");
    EXPECT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 0);
    // The renderer's flag is checked beside the stored option, because a tab could save its value
    // without applying it.
    EXPECT_FALSE(Graphics::instance->shadows);
    Tap("Shadow");
    EXPECT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 1);
    EXPECT_TRUE(Graphics::instance->shadows);
}

}  // namespace
}  // namespace halcyra::test
