// The back key (Escape) before and in the world, and what a screen keeps when it is left that way.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "presentation/sound/sound_manager.h"
#include "support/core/paths.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

float MusicVolume() {
    return SoundManager::instance->channels[SoundManager::BGM].uiVolume;
}

// A change of page, and Escape, leave the sound page as the title bar's buttons do: with what was changed kept.
TEST(BackKey, TheSoundPageKeepsItsChangesHoweverItIsLeft) {
    const TempDir data;
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, Hero{.level = 30});
        game.Tap("Btn_Menu");
        game.Tap("Btn_option");
        game.Tap("사운드");
        game.Find("Channel1/Volume")->Get<Slider>()->SetValue(0.3f);
        game.Tap("그래픽");
        game.Tap("사운드");
        EXPECT_FLOAT_EQ(game.Find("Channel1/Volume")->Get<Slider>()->Value(), 0.3f);

        game.Find("Channel1/Volume")->Get<Slider>()->SetValue(0.4f);
        game.Back();
        game.Step(2);
        EXPECT_FALSE(game.Sees("사운드")) << "the window is closed";
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, Hero{.level = 30});
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
}

}  // namespace
}  // namespace halcyra::test
