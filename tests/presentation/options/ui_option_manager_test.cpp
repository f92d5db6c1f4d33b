// The options window's tabs: one page shown at a time.
#include "presentation/options/ui_option_manager.h"
#include "presentation/options/option_screen_test.h"

namespace halcyra::test {
namespace {

using OptionWindowTest = OptionScreenTest;

TEST_F(OptionWindowTest, TheGraphicsPageOpensFirstAndItsOwnTabChangesNothing) {
    EXPECT_TRUE(Sees("GraphicPage"));
    EXPECT_FALSE(Sees("SoundPage"));

    // Pressing the page's own tab again changes nothing.
    Tap("그래픽");
    EXPECT_TRUE(Sees("GraphicPage"));
    EXPECT_EQ(UIOptionManager::instance->currTabIndex, UIOptionManager::GRAPHIC);
}

}  // namespace
}  // namespace halcyra::test
