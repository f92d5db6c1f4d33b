/*
 * Runs timeline tracks on a spawned stage and checks what they do to the scene. Event clips look
 * up their name in the event table and call a method on the Cue component, which records each word
 * it hears. Environment and light clips are mixed into one value for a given time, first tested
 * through the static Mix functions and then through tracks that write to the environment and to a
 * lamp while the timeline plays.
 */
#include "modes/cinema/timeline_tracks.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

class Cue : public Component {
public:
    // Registers Hear by name, which lets the event strings in the scene, such as Hear(title), find
    // it.
    static void Describe(Type<Cue>& type) { type.Method("Hear", &Cue::Hear); }
    void Hear(std::string word) { heard.push_back(word); }

    std::vector<std::string> heard;
};
HALCYRA_COMPONENT(Cue);

class TimelineTracksTest : public EngineTest {
protected:
    // Two table entries share the key "title" so that a test can tell which of them is called. Of
    // the three clips only the first names a key that the table has.
    Ref<Node> stage = Spawn(R"xml(
        <Timeline name="Stage" duration="6" component="EventTable EventTrack EnvironmentPlayableTrack Cue">
          <Node name="Lamp" component="Light"/>
          <Item field="m_Entries" m_Key="title" m_Event="Hear(title)"/>
          <Item field="m_Entries" m_Key="title" m_Event="Hear(second)"/>
          <Item field="clips" start="1" eventName="title"/>
          <Item field="clips" start="2" eventName=""/>
          <Item field="clips" start="3" eventName="missing"/>
        </Timeline>)xml");
    Ref<Timeline> timeline = stage->Get<Timeline>();
    Ref<Cue> cue = stage->Get<Cue>();
};

TEST_F(TimelineTracksTest, EventClipsCallTheirTablesFirstEntryOnceEachTimePlaybackEntersThem) {
    const auto& clips = stage->Get<TimelineExtension::EventTrack>()->clips;
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].end, 3);  // a clip lasts two seconds unless told otherwise
    EXPECT_EQ(clips[1].DisplayName(), "<<Empty>>");
    EXPECT_EQ(clips[2].DisplayName(), "missing");

    timeline->Play();
    // Runs past the six seconds of the timeline, so playback has crossed all three clips; the
    // empty and the missing name add nothing to what was heard.
    RunFor(6.5);
    EXPECT_EQ(cue->heard, std::vector<std::string>{"title"});
    // Playback that begins inside a clip enters it too; jumping there does not.
    timeline->SetTime(1.5);
    timeline->Play();
    Step();
    EXPECT_EQ(cue->heard.size(), 2u);
}

TEST_F(TimelineTracksTest, TheEventTableFindsAddsAndLocates) {
    EventTable& table = *stage->Get<EventTable>();
    Action* title = table.GetEvent("title", true);
    EXPECT_EQ(table.m_Entries.size(), 2u);
    EXPECT_EQ(table.IndexOf(title), 0);
    // Keys are case-sensitive, and with false a missing key gives null instead of a new entry.
    EXPECT_EQ(table.GetEvent("Title", false), nullptr);
    Action* added = table.GetEvent("Title", true);
    EXPECT_EQ(table.IndexOf(added), 2);
    EXPECT_TRUE(added->Empty());
    const Action stray;
    // Entries are found by address and not by content: the stray action is as empty as the one
    // just added, yet has no index.
    EXPECT_EQ(table.IndexOf(&stray), -1);
}

TEST(TimelineMixers, WeighTheirClipsWithoutNormalising) {
    std::vector<EnvironmentPlayableAsset> environment(2);
    environment[0].start = 0, environment[0].end = 2, environment[0].fadeOut = 2;
    environment[0].reflectionIntensity = 1;
    environment[1].start = 0, environment[1].end = 3, environment[1].fadeIn = 2, environment[1].fadeOut = 0;
    environment[1].reflectionIntensity = 0;
    // At time 1 the first clip is halfway through its fade-out and the second halfway through its
    // fade-in, so each weighs 0.5: 0.5 * 1 + 0.5 * 0 = 0.5.
    EXPECT_FLOAT_EQ(EnvironmentPlayableMixer::Mix(environment, 1).reflectionIntensity, 0.5f);
    EXPECT_FLOAT_EQ(EnvironmentPlayableMixer::Mix(environment, 1).fogDensity, 0.5f);
    // No clip covers time 5, and the mix is then zero rather than a clip's default.
    EXPECT_EQ(EnvironmentPlayableMixer::Mix(environment, 5).fogDensity, 0);

    std::vector<LightPlayableAsset> light(2);
    light[0].color = {0.25f, 0, 0, 1};
    light[1].color = {0.5f, 0.5f, 0, 1}, light[1].intensity = 2;
    const LightPlayableMixer both = LightPlayableMixer::Mix(light, 1);
    // Full weights simply add up: red is 0.25 + 0.5 = 0.75, not scaled by intensity, and the
    // intensity is the default 1 plus 2.
    EXPECT_FLOAT_EQ(both.color.r, 0.75f);
    EXPECT_FLOAT_EQ(both.color.g, 0.5f);
    EXPECT_FLOAT_EQ(both.intensity, 3);
    // Both clips now end before time 1, so nothing contributes to the mix.
    light[0].end = light[1].end = 0.5f;
    const LightPlayableMixer none = LightPlayableMixer::Mix(light, 1);
    EXPECT_EQ(none.intensity, 0);
    EXPECT_EQ(none.color.r + none.color.g + none.color.b, 0);
}

TEST_F(TimelineTracksTest, TracksSetTheSceneAndTheirLight) {
    auto& environment = *stage->Get<EnvironmentPlayableTrack>();
    environment.environmentClips.resize(1);
    environment.environmentClips[0].end = 2;
    environment.environmentClips[0].fogDensity = 0.25f;
    auto& lightTrack = *stage->Add<LightPlayableTrack>();
    lightTrack.target = stage->Find("Lamp");
    lightTrack.lightClips.resize(1);
    lightTrack.lightClips[0].intensity = 3;
    lightTrack.lightClips[0].end = 2;

    timeline->Play();
    Step();
    EXPECT_EQ(Environment::instance->fogDensity, 0.25f);
    EXPECT_EQ(stage->Find("Lamp")->Get<Light>()->intensity, 3);
    RunFor(3);
    // Past the clips' end at 2 the tracks go on to write the empty mix, so the scene goes to zero
    // and does not return to its earlier values.
    EXPECT_EQ(Environment::instance->fogDensity, 0);
    EXPECT_EQ(Environment::instance->reflectionIntensity, 0);
    EXPECT_EQ(stage->Find("Lamp")->Get<Light>()->intensity, 0);
}

}  // namespace
}  // namespace halcyra::test
