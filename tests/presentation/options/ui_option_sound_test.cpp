// The sound page of the options window: each channel's slider and switch, and the master's hold on the others.
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/options/option_screen_test.h"

namespace halcyra::test {
namespace {

using SoundPageTest = OptionScreenTest;

TEST_F(SoundPageTest, SwitchingTheMasterOffSilencesEveryChannelUntilItsSliderMoves) {
    Tap("사운드");
    using enum SoundManager::SOUND_TYPE;
    Slide("Channel0/Volume", 0.004f);
    EXPECT_EQ(Find("Channel0")->GetInTree<Label>(Node::Search::All)->Text(), "전체 음량");
    EXPECT_EQ(Find("Channel0/Volume/Thumb")->Get<Sprite>()->SpriteName(), "sound_btn2");
    EXPECT_EQ(Find("Channel0")->Child(0)->Get<Sprite>()->SpriteName(), "sound_clear");
    Slide("Channel0/Volume", 0.9f);
    EXPECT_EQ(Find("Channel0/Volume/Thumb")->Get<Sprite>()->SpriteName(), "sound_btn");

    Tap("Channel0/Off");
    EXPECT_TRUE(sound->channels[BASE].isOff);
    EXPECT_TRUE(Find("Channel0/Off/Mute")->Active());
    Slide("Channel1/Volume", 0.6f);
    EXPECT_EQ(sound->channels[BGM].volume, 0);
    EXPECT_EQ(sound->channels[BGM].uiVolume, 0.6f);

    Tap("Channel0/Off");
    EXPECT_FALSE(sound->channels[BASE].isOff);
    EXPECT_EQ(sound->channels[BGM].volume, 0.6f);
    // Switching off moved the master's slider to 0.
    EXPECT_EQ(sound->channels[BASE].volume, 0);

    Tap("Channel1/Off");
    Tap("Channel1/Off");
    EXPECT_EQ(sound->channels[BGM].volume, 0);
    EXPECT_EQ(Find("Channel1/Volume")->Get<Slider>()->Value(), 0);
}

}  // namespace
}  // namespace halcyra::test
