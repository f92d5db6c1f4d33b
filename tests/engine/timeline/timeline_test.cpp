/*
 * One timeline of four seconds is built from XML for each test and driven by frames, by SetTime or
 * by Advance. Its tracks move, show and animate nodes and call Cue on the Stagehand, which sits on
 * the timeline's own node and records what reaches it. The tests compare those records and the
 * nodes' state with the keys in the XML.
 */
#include "engine/timeline/timeline.h"

#include "engine/animation/animator.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

class Stagehand : public Component, public TimelineListener {
public:
    static void Describe(Type<Stagehand>& type) {
        type.Field("glow", &Stagehand::glow);
        type.Method("Cue", &Stagehand::Cue);
    }

    void Cue(std::string cue) {
        cues.push_back(cue);
        // The cue is recorded before the stop, so the one that stops the timeline is still in the
        // list.
        if (cue == stopAt) Get<Timeline>()->Stop();
    }
    void OnTimelineStep(const TimelineStep& step) override { entries += span.EnteredBy(step); }

    float glow = 0;
    std::vector<std::string> cues;
    std::string stopAt;
    TimelineSpan span{.start = 1, .end = 3};
    int entries = 0;
};
HALCYRA_COMPONENT(Stagehand);

class TimelineTest : public EngineTest {
protected:
    // Must stay above `timeline` and `hand`, which are initialized from it in order of
    // declaration. The calls are listed out of order on purpose of time: they are made at 0, 2 and
    // 4.
    Ref<Node> stage = Spawn(R"xml(
        <Timeline name="Stage" duration="4" autoPlay="true" component="Stagehand">
          <Node name="Actor"/> <Node name="Understudy"/> <Node name="Title"/>
          <Track name="lead" target="Actor">
            <Keys property="position" values="0: 0 0 0; 4: 8 0 0"/> <Motion start="1" clip="grow" loop="true"/>
          </Track>
          <Track target="Title"><Show start="1" end="2"/></Track>
          <Track target="Stage">
            <Keys property="glow" values="0: 0; 4: 1"/>
            <Call time="4" action="Cue(end)"/> <Call time="0" action="Cue(start)"/> <Call time="2" action="Cue(middle)"/>
          </Track>
          <Track muted="true"><Call time="1" action="Cue(muted)"/></Track>
        </Timeline>)xml");
    Ref<Timeline> timeline = stage->Get<Timeline>();
    Ref<Stagehand> hand = stage->Get<Stagehand>();
};

TEST_F(TimelineTest, PlaysItsTracksOnceAndStaysAtTheEnd) {
    RunFor(1.5);
    // 8 units in 4 s make 3 after 1.5 s; the tolerance allows for one frame, about 0.03.
    EXPECT_NEAR(stage->Find("Actor")->LocalPosition().x, 3, 0.05f);
    EXPECT_TRUE(stage->Find("Title")->ActiveSelf());
    RunFor(3);
    EXPECT_FALSE(stage->Find("Title")->ActiveSelf());
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(timeline->CurrentTime(), 4);
    EXPECT_EQ(hand->glow, 1);
    EXPECT_EQ(hand->entries, 1);
    EXPECT_THAT(hand->cues, ElementsAre("start", "middle", "end"));

    timeline->Play();
    Step();
    EXPECT_EQ(hand->cues.back(), "start");
}

TEST_F(TimelineTest, SkippingShowsTheEndWithoutTheCallsOnTheWay) {
    Step();
    timeline->SetTime(timeline->Duration());
    Step();
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(stage->Find("Actor")->LocalPosition().x, 8);
    EXPECT_EQ(hand->entries, 0);
    // The jump leaves out "middle" at 2 and the span from 1 to 3, but the call at the very time
    // jumped to is still made in the next Step.
    EXPECT_THAT(hand->cues, ElementsAre("start", "end"));
}

TEST_F(TimelineTest, ACallThatStopsItEndsTheStep) {
    hand->stopAt = "middle";
    timeline->Advance(10);
    EXPECT_THAT(hand->cues, ElementsAre("start", "middle"));
    // Stop sets the time back to 0, and the rest of the long step neither moves it on nor makes
    // the call at 4.
    EXPECT_EQ(timeline->CurrentTime(), 0);
}

TEST_F(TimelineTest, AReboundTrackMovesAndPosesItsNewTarget) {
    Step();
    const Ref<Node> understudy = stage->Find("Understudy");
    // The state has no clip of its own, so the scale can come only from the track's Motion.
    understudy->Add<Animator>()->SetController(StateGraph::Decode({.bytes = R"(
        <Controller><Clip name="grow"><Keys property="scale" values="0: 1; 1: 3"/></Clip><State name="idle" clip=""/></Controller>)"}));
    timeline->FindTrack("lead")->target = understudy;
    RunFor(2.5);
    EXPECT_NEAR(understudy->LocalPosition().x, 5, 0.1f);
    // The clip starts at 1 and repeats each second, so at 2.5 it is halfway from 1 to 3.
    EXPECT_NEAR(understudy->LocalScale().y, 2, 0.1f);
    EXPECT_LT(stage->Find("Actor")->LocalPosition().x, 0.1f);
}

}  // namespace
}  // namespace halcyra::test
