// The options window, played by taps: its pages, what they change, and the account's actions.
#include "data/records/account_manager.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/options/option_manager.h"
#include "presentation/options/ui_option_account.h"
#include "presentation/options/ui_option_sound.h"
#include "presentation/sound/sound_manager.h"
#include "support/screen_test.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

// Plays the options window by taps and slider moves, then checks that the widgets, the stored
// options and the engine's state agree. The fixture adds a SoundManager, replaces the platform's
// browser and opens the window before a test body runs; a body that needs another page than
// graphics taps its tab first. What a tap changes is read back from singletons such as
// OptionManager and Platform. The last test does without the fixture, because its settings must be
// written before an OptionManager is built.
class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;

protected:
    bool Show(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class OptionScreenTest : public ScreenTest {
protected:
    OptionScreenTest() {
        sound = Node::Create("Sound")->Add<SoundManager>();
        auto recorder = std::make_unique<RecordingBrowser>();
        // The raw pointer has to be taken before the move, which leaves recorder empty. From then
        // on the platform owns the browser, and this pointer is good only while the platform keeps
        // it.
        browser = recorder.get();
        Platform::instance->browser = std::move(recorder);
        Platform::instance->config.customerService = "http://help.test";
        Platform::instance->config.policyServer = "https://policy.test";
        menu->OpenMenu(UI_TYPE::OPTION);
        Step(2);
    }

    // The row's tab that is selected, or -1.
    int Selected(std::string_view row) {
        int selected = -1;
        const Ref<Node> tabs = Find(row);
        for (int i = 0; i < tabs->ChildCount(); ++i) {
            const Ref<UITabBase> tab = tabs->Child(i)->Get<UITabBase>();
            // Child 0 is not counted as a tab, so a checked child 4 gives 3. A second checked tab
            // turns the result into -2, where it stays, so a row with two lit tabs matches no
            // expected index.
            if (tab && tab->IsChecked()) selected = selected == -1 ? i - 1 : -2;
        }
        return selected;
    }

    // Sets the value on the widget itself instead of dragging its thumb, then runs a step before
    // the caller looks at the result.
    void Slide(std::string_view slider, float value) {
        const Ref<Slider> widget = Find(slider)->Get<Slider>();
        widget->SetValue(value);
        Step();
    }

    Ref<SoundManager> sound;
    RecordingBrowser* browser = nullptr;
    // Bound after the ScreenTest base is built and before the constructor's body runs, so the base
    // must already have made the instance.
    OptionManager& options = *OptionManager::instance;
};

TEST_F(OptionScreenTest, TheGraphicsPageOpensFirstAndAPresetSetsItsRows) {
    EXPECT_TRUE(Sees("GraphicPage"));
    EXPECT_FALSE(Sees("SoundPage"));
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
    // UnitCount is not the row's index: preset 3 gives 0 here, and preset 0 gives 1 below.
    EXPECT_EQ(options.UnitCount, 0);
    // Dropped levels run against the texture row: row 2 drops none, and row 0 drops two.
    EXPECT_EQ(Graphics::instance->droppedTextureLevels, 0);

    Tap("BaseOptionTabs/0");
    EXPECT_EQ(Selected("TextureOptionTabs"), 0);
    EXPECT_EQ(options.UnitCount, 1);
    EXPECT_EQ(Graphics::instance->droppedTextureLevels, 2);

    // Pressing the page's own tab again changes nothing.
    Tap("그래픽");
    EXPECT_TRUE(Sees("GraphicPage"));
    EXPECT_EQ(UIOptionManager::instance->currTabIndex, UIOptionManager::GRAPHIC);
}

TEST_F(OptionScreenTest, CheckTabsStoreWhatTheyShow) {
    // The taps below flip the value, so they prove something only if the shadow starts switched
    // on.
    ASSERT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 1);
    Tap("Shadow");
    EXPECT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 0);
    EXPECT_FALSE(Graphics::instance->shadows);
    Tap("Shadow");
    EXPECT_EQ(options.GetGraphicOption(OptionManager::SHADOWOPTION), 1);
    EXPECT_TRUE(Graphics::instance->shadows);

    Tap("시스템");
    Tap("PartyInvite");
    Tap("Whisper");
    Tap("MySkillRange");
    // One tap on each tab leaves two options at 1 and the third at 0, so the three do not start
    // from the same value.
    EXPECT_EQ(options.GetSystemOption(OptionManager::PARTYINVITEOPTION), 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::WHISPEROPTION), 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::MYSKILLRANGEVIEWOPTION), 0);
}

TEST_F(OptionScreenTest, TheSystemRowsAndTheSightSlider) {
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

    // The slider's 0 to 1 covers 15 to 30 metres. The middle lies at 22.5 and has to read 22, on
    // the label, in the store and from sightRange() alike.
    for (const auto& [value, metres] : {std::pair{0.5f, 22}, {1.0f, 30}, {0.0f, 15}}) {
        Slide("Sight", value);
        EXPECT_EQ(Find("SightMetres")->Get<Label>()->Text(), std::to_string(metres) + "m");
        EXPECT_EQ(options.GetSystemOption(OptionManager::SIGHTOPTION), metres);
        EXPECT_EQ(options.sightRange(), metres);
    }
}

TEST_F(OptionScreenTest, SwitchingTheMasterOffSilencesEveryChannelUntilItsSliderMoves) {
    Tap("사운드");
    using enum SoundManager::SOUND_TYPE;
    // A volume of 0.004 is not zero, yet the thumb and the channel's icon must already change
    // their sprites; 0.9 brings the usual thumb back.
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
    // While the master is off, a moved slider changes only uiVolume. The audible volume stays 0,
    // and the 0.6 kept here is what comes back when the master is switched on again.
    EXPECT_EQ(sound->channels[BGM].volume, 0);
    EXPECT_EQ(sound->channels[BGM].uiVolume, 0.6f);

    Tap("Channel0/Off");
    EXPECT_FALSE(sound->channels[BASE].isOff);
    EXPECT_EQ(sound->channels[BGM].volume, 0.6f);
    // Switching off moved the master's slider to 0.
    EXPECT_EQ(sound->channels[BASE].volume, 0);

    // Off and on again does not bring the old volume back: a channel's own switch leaves its
    // slider at 0, unlike the master's switch, which gave this channel its 0.6 again.
    Tap("Channel1/Off");
    Tap("Channel1/Off");
    EXPECT_EQ(sound->channels[BGM].volume, 0);
    EXPECT_EQ(Find("Channel1/Volume")->Get<Slider>()->Value(), 0);
}

TEST_F(OptionScreenTest, EscapeWaitsForItsCoolDown) {
    Tap("계정");
    player->currEscapeTime = 3.2f;
    Step();
    // The remaining time is rounded up, so 3.2 shows as 4, and the message after the tap names the
    // same number.
    EXPECT_TRUE(Sees("탈출 4"));
    Tap("Escape");
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(20079, "4")));
    player->currEscapeTime = 0;
    Step();
    EXPECT_TRUE(Sees("탈출"));
    // Once the time is 0 the label is the bare word, with no space left over from the count.
    EXPECT_FALSE(Sees("탈출 "));
}

TEST_F(OptionScreenTest, HelpPagesCarryTheirValuesEncoded) {
    // The space, the ampersand and the equals sign would each upset a query string. Unencoded,
    // this version would add a parameter x of its own; encoded, it stays one value,
    // 1.0%20%26x%3D1.
    Platform::instance->applicationVersion = "1.0 &x=1";
    AccountManager::instance->userUID = 77;
    Tap("계정");
    Tap("CS");
    Tap("Terms");
    Tap("Privacy");
    ASSERT_EQ(browser->opened.size(), 3u);
    EXPECT_EQ(browser->opened[0], "http://help.test/Help/Index?uid=77&pid=" + std::to_string(registry->playerUID) +
                                      "&serveridx=0&gameversion=1.0%20%26x%3D1&osversion=Android&result=0&faq=0");
    EXPECT_EQ(browser->opened[1], "https://policy.test/Policy/Service.html");
    EXPECT_EQ(browser->opened[2], "https://policy.test/Policy/Privacy.html");
}

TEST_F(OptionScreenTest, TheCouponWaitEndsWithTheAnswerTheLimitOrTheCancel) {
    Tap("계정");
    Tap("Coupon");
    const Ref<UIOption_Account_CouponPopup> popup = UIOption_Account_CouponPopup::instance;
    ASSERT_TRUE(popup && popup->GetNode().Active());

    popup->SendCoupon("FIRST");
    ASSERT_TRUE(popup->waitRoutine);
    // Setting the flag by hand plays the part of the server's answer; the running wait notices it
    // within two steps and closes the popup.
    popup->isRecv = true;
    Step(2);
    EXPECT_FALSE(popup->waitRoutine);
    EXPECT_FALSE(popup->GetNode().Active());

    // A cancelled wait takes the next code.
    Tap("Coupon");
    popup->SendCoupon("SECOND");
    Tap("Cancel");
    EXPECT_FALSE(popup->waitRoutine);
    Tap("Coupon");
    popup->SendCoupon("THIRD");
    EXPECT_TRUE(popup->waitRoutine);

    // A code sent while one is awaited is ignored: the limit still counts from the first.
    RunFor(6);
    popup->SendCoupon("FOURTH");
    // This ends 0.1 seconds past the limit counted from THIRD, but well short of it counted from
    // FOURTH. Had the later code restarted the wait, the popup would still be open.
    RunFor(UIOption_Account_CouponPopup::kAnswerSeconds - 6 + 0.1);
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(20016)));
    EXPECT_FALSE(popup->GetNode().Active());
}

TEST_F(OptionScreenTest, APushTabSwitchesTheRegistration) {
    Tap("계정");
    // The starting state is read, not assumed; the first tap must differ from it and the second
    // must return to it.
    const bool first = Platform::instance->push->RegistersAtStart();
    Tap("GamePush");
    EXPECT_NE(Platform::instance->push->RegistersAtStart(), first);
    Tap("GamePush");
    EXPECT_EQ(Platform::instance->push->RegistersAtStart(), first);
}

TEST(OptionStore, StoredValuesOutsideTheirSpanAreIgnored) {
    SteppedClock clock;
    Engine engine{clock, 1};
    const std::string id = Platform::instance->device->UniqueId();
    Settings::instance->SetInt(id + "SystemOption14", 40);
    Settings::instance->SetInt(id + "SystemOption7", 3);
    Settings::instance->SetInt(id + "GraphicOption1", -5);
    Settings::instance->SetInt(id + "GraphicOption4", 2);
    // The store is read on construction, so the values above must be written first. Sight 40 and
    // texture -5 fall outside their spans and give way to the defaults 20 and 1, while 3 and 2 are
    // taken as stored.
    const OptionManager options;
    EXPECT_EQ(options.GetSystemOption(OptionManager::SIGHTOPTION), 20);
    EXPECT_EQ(options.GetSystemOption(OptionManager::HPPOTIONOPTION), 3);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::TEXTUREOPTON), 1);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::FRAMEOPTION), 2);
}

}  // namespace
}  // namespace halcyra::test
