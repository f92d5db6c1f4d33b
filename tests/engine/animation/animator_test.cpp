#include "engine/animation/animator.h"

#include <map>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/model_root.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hears clip events and, through Reporter, the comings and goings of states.
class AnimationDiary : public Component {
public:
    static void Describe(Type<AnimationDiary>& type) {
        type.Method("Note", &AnimationDiary::Note);
        type.Method("Vanish", &AnimationDiary::Vanish);
    }

    void Note(std::string line) { lines.push_back(std::move(line)); }
    void Vanish() { SetActive(false); }

    std::vector<std::string> lines;
};

struct Reporter : StateBehaviour {
    static void Describe(Type<Reporter>& type) { type.Field("suffix", &Reporter::suffix); }

    void OnEnter(Animator& animator, const StatePlayback& state) override { Note(animator, "+", state); }
    void OnExit(Animator& animator, const StatePlayback& state) override { Note(animator, "-", state); }
    void Note(Animator& animator, const char* sign, const StatePlayback& state) const {
        animator.Get<AnimationDiary>()->Note(sign + std::string(state.name) + suffix);
    }

    std::string suffix;
};
HALCYRA_STATE_BEHAVIOUR(Reporter);

// Gives the animator a controller of one state, which throws away the behaviours that are being told, itself among
// them, and then reads its own field.
struct Replacer : StateBehaviour {
    static void Describe(Type<Replacer>& /*type*/) {}

    void OnEnter(Animator& animator, const StatePlayback& /*state*/) override {
        animator.SetController(StateGraph::Decode(
            {.bytes =
                 R"(<Controller><Clip name="still" length="1"/><State name="other" clip="still"/></Controller>)"}));
        animator.Get<AnimationDiary>()->Note(note);
    }

    std::string note = "replaced";
};
HALCYRA_STATE_BEHAVIOUR(Replacer);

// Shows a pose of the body's animator as soon as its own node is switched on: a pose that runs inside the writing of
// another, and binds nodes that no earlier pose had.
class PoseOnShow : public Component {
public:
    static void Describe(Type<PoseOnShow>& /*type*/) {}
    void OnShow() override { GetNode().Parent()->Get<Animator>()->ShowPose("spread", 1); }
};
HALCYRA_COMPONENT(PoseOnShow);

constexpr std::string_view kController = R"(
<Controller>
  <Parameter name="IsMove"/> <Parameter name="IsDead"/> <Parameter name="wave" kind="Trigger"/>
  <Parameter name="pace" kind="Float" value="1"/>
  <Clip name="still" length="1"/>
  <Clip name="walk" length="2"><Keys node="Arm" property="position" values="0: 2 0 0"/></Clip>
  <Clip name="run" length="1"><Keys node="Arm" property="position" values="0: 4 0 0"/></Clip>
  <Clip name="swing"><Keys node="Arm" property="rotation" values="0: 0 0 0; 1: 0 360 0"/></Clip>
  <State name="idle" clip="still" loop="true">
    <Reporter/> <To state="run" when="IsMove" fade="0.2"/> <To state="wave" when="wave" fade="0"/>
  </State>
  <State name="run" clip="walk run" blend="pace" loop="true"><Reporter/></State>
  <State name="wave" clip="still"><To state="idle" fade="0"/></State>
  <State name="attack" clip="swing" speed="2"><Reporter/><Reporter suffix="2"/></State>
  <State name="beat" clip="still" loop="true">
    <Event time="0" method="Note" argument="first"/> <Event time="0.5" method="Note" argument="second"/>
  </State>
  <State name="vanish" clip="still">
    <Reporter/> <Event time="0.1" method="Vanish"/> <Event time="0.2" method="Note" argument="late"/>
  </State>
  <State name="crowded" clip="still">
    <Reporter suffix="1"/> <Reporter suffix="2"/> <Replacer/> <Reporter suffix="4"/> <Reporter suffix="5"/>
  </State>
  <State name="dead" clip="still"><To state="idle" when="!IsDead" fade="0"/></State>
  <State name="gait" clip="gait" loop="true"/>
  <State name="sway" clip="swing" loop="true">
    <Event time="0.25" method="Note" argument="quarter"/> <Event time="0.75" method="Note" argument="three quarters"/>
    <To state="wave" when="wave" fade="0"/>
  </State>
  <Clip name="flash"><Keys node="Arm" property="rotation" values="0: 0 0 0; 1: 0 360 0"/>
    <Keys node="Arm" property="active" values="0: 1; 1: 1"/></Clip>
  <State name="flash" clip="flash" loop="true"/>
  <Clip name="light"><Keys node="Lamp" property="active" values="0: 1"/>
    <Keys node="Arm" property="position" values="0: 3 0 0"/></Clip>
  <Clip name="spread"><Keys node="Leg1" property="position" values="0: 1 0 0"/>
    <Keys node="Leg2" property="position" values="0: 2 0 0"/> <Keys node="Leg3" property="position" values="0: 3 0 0"/>
    <Keys node="Leg4" property="position" values="0: 4 0 0"/> <Keys node="Leg5" property="position" values="0: 5 0 0"/>
  </Clip>
  <State name="light" clip="light"/>
  <To state="dead" when="IsDead" fade="0"/>
</Controller>)";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        arm->SetLocalPosition({1, 0, 0});
        animator->SetController(StateGraph::Decode({.bytes = std::string(kController)}));
        Step();
        TakeLines();
    }

    std::vector<std::string> TakeLines() { return std::exchange(diary->lines, {}); }
    std::string_view Current() const { return animator->CurrentState().name; }

    Ref<Node> body = Node::Create("Body");
    Ref<Node> arm = Node::Create("Arm", body);
    Ref<AnimationDiary> diary = body->Add<AnimationDiary>();
    Ref<Animator> animator = body->Add<Animator>();
};

TEST_F(AnimatorTest, TheLastRequestWinsAndACutExitsBeforeItEnters) {
    animator->Play("run");
    animator->Play("attack");
    animator->Play("no such state");
    EXPECT_EQ(Current(), "attack");
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("-idle", "+attack", "+attack2"));
}

// The behaviours being told are held until the last has been told, whatever one of them does to the animator.
TEST_F(AnimatorTest, ABehaviourMayReplaceTheControllerWhileItsStateIsEntered) {
    animator->Play("crowded");
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("-idle", "+crowded1", "+crowded2", "-crowded1", "-crowded2", "-crowded4",
                                         "-crowded5", "replaced"));
    Step();
    EXPECT_EQ(Current(), "other");
}

// Switching a node on runs its hooks in the middle of a pose, and a hook may show a pose with nodes of its own, for
// which the poser makes room while it is still writing the step's pose.
TEST_F(AnimatorTest, AHookMayShowAPoseWhileTheStepsPoseIsWritten) {
    const Ref<Node> lamp = Node::Create("Lamp", body);
    lamp->SetActive(false);
    lamp->Add<PoseOnShow>();
    for (int leg = 1; leg <= 5; ++leg) Node::Create("Leg" + std::to_string(leg), body);

    animator->Play("light");
    Step(2);
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(arm->LocalPosition(), Vec3(3, 0, 0));
}

TEST_F(AnimatorTest, TimeFollowsBothSpeedsGrowsPastOneAndRestartsOnlyWhenAsked) {
    animator->speed = 2;
    animator->Play("attack");
    animator->Advance(0.0625f);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.25f);
    EXPECT_NEAR(arm->Yaw(), 90, 0.1f);

    animator->Play("attack");
    animator->Advance(0.4375f);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2);

    TakeLines();
    animator->PlayFrom("attack");
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    EXPECT_THAT(TakeLines(), ElementsAre("-attack", "-attack2", "+attack", "+attack2"));
}

// A clip that the controller lacks comes from the body's model, and from the new one once the model is swapped.
TEST_F(AnimatorTest, AStatePlaysTheClipOfTheModelItHasNow) {
    const auto modelWithGait = [](float length) {
        auto model = std::make_shared<Model>();
        model->clips.push_back(std::make_shared<AnimationClip>(AnimationClip{.name = "gait", .length = length}));
        return model;
    };
    const Ref<ModelRoot> root = body->Add<ModelRoot>();
    animator->Play("gait");
    animator->Advance(0);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1) << "no model yet: an empty state's length";

    root->source = modelWithGait(2);
    animator->Advance(0);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 2);
    root->source = modelWithGait(4);
    animator->Advance(0);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 4);
}

TEST_F(AnimatorTest, ACrossFadeEntersFirstAndBlendsFromTheRestingPose) {
    animator->SetBool(animator->ParameterId("IsMove"), true);
    animator->Advance(0.1f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(animator->NextState().name, "run");
    EXPECT_NEAR(arm->LocalPosition().x, 2.5f, 1e-4f);

    animator->Advance(0.1f);
    EXPECT_FALSE(animator->InTransition());
    EXPECT_THAT(TakeLines(), ElementsAre("+run", "-idle"));

    animator->SetFloat("pace", 0.5f);
    animator->Advance(0);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1.5f);

    animator->Play("attack");
    Step();
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, InterruptedFadesLeaveEveryStateExactlyOnce) {
    animator->CrossFade("run", 1);
    animator->Advance(0.5f);
    for (const char* state : {"idle", "run", "vanish"}) {
        animator->CrossFade(state, 1);
        animator->Advance(0.01f);
    }
    animator->Play("wave");
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("+run", "-idle", "+vanish", "-run", "-vanish"));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAStateWithoutConditionsLeavesAtItsEnd) {
    animator->SetTrigger("wave");
    RunFor(0.9);
    EXPECT_EQ(Current(), "wave");
    RunFor(0.3);
    EXPECT_EQ(Current(), "idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionHoldsItsStateAgainstRequests) {
    animator->SetBool("IsDead", true);
    RunFor(2);
    animator->CrossFade("idle", 0.1f);
    Step();
    EXPECT_EQ(Current(), "dead");
    EXPECT_GT(animator->CurrentState().normalizedTime, 1.9f);

    animator->SetBool("IsDead", false);
    Step();
    EXPECT_EQ(Current(), "idle");
}

TEST_F(AnimatorTest, EventsFireOnceForEachCrossing) {
    animator->Play("beat");
    animator->Advance(0);
    animator->Advance(0.5f);
    animator->Advance(0);
    EXPECT_THAT(TakeLines(), ElementsAre("-idle", "first", "second"));
    animator->Advance(1.6f);
    EXPECT_THAT(TakeLines(), ElementsAre("first", "second", "first"));
}

TEST_F(AnimatorTest, HidingResetsEvenFromInsideAnEvent) {
    animator->SetFloat("pace", 0);
    animator->Play("vanish");
    animator->Advance(0.5f);
    EXPECT_THAT(TakeLines(), ElementsAre("-idle", "+vanish", "-vanish"));
    Step();
    EXPECT_THAT(TakeLines(), IsEmpty());

    body->SetActive(true);
    Step();
    EXPECT_THAT(TakeLines(), ElementsAre("+idle"));
    EXPECT_EQ(animator->GetFloat("pace"), 1);
    EXPECT_EQ(animator->ParameterId("absent"), 0);
}

// A body that no camera sees is posed on one frame in four, while its time, events and transitions go on as in view;
// it is posed again on the frame it comes into view.
TEST_F(AnimatorTest, AnUnseenBodyIsPosedLessOftenAndMissesNoEvent) {
    struct Case {
        const char* name;
        const char* state;
        // Where the body stands on each of its frames: in front of the camera, behind it, or beside the picture.
        std::string places;
        // Of each frame: whether its pose moved the arm.
        std::string posed;
        bool cameraDrawsNothing = false;
    };
    const std::vector<Case> cases = {
        {"in view", "sway", "IIIIIIII", "PPPPPPPP"},
        {"behind the camera", "sway", "BBBBBBBB", "---P---P"},
        {"beside the picture", "sway", "SSSSSSSS", "---P---P"},
        {"coming into view", "sway", "BBBBBIII", "---P-PPP"},
        {"leaving the view", "sway", "IIIBBBBB", "PPP---P-"},
        {"seen only by a camera that draws nothing", "sway", "BBBBBBBB", "PPPPPPPP", true},
        {"a clip that switches nodes", "flash", "BBBBBBBB", "PPPPPPPP"},
    };
    const std::map<char, Vec3> placeOf = {{'I', {0, 0, 10}}, {'B', {0, 0, -10}}, {'S', {30, 0, 10}}};
    const Ref<Camera> camera = Node::Create("Eye")->Add<Camera>();

    // Frames of a case, then a second and a half more where it ended: the events and the time at the end.
    const auto play = [&](const Case& each) {
        camera->layers = each.cameraDrawsNothing ? LayerMask{} : LayerMask::All();
        body->SetLocalPosition(placeOf.at('I'));
        animator->PlayFrom(each.state);
        Step();
        TakeLines();
        std::string posed;
        for (const char place : each.places) {
            body->SetLocalPosition(placeOf.at(place));
            const float before = arm->Yaw();
            Step();
            posed += std::abs(arm->Yaw() - before) > 1e-3f ? 'P' : '-';
        }
        Step(90);
        return std::tuple{posed, TakeLines(), animator->CurrentState().normalizedTime};
    };
    const auto [_, inViewLines, inViewTime] = play(cases[0]);
    EXPECT_THAT(inViewLines, ElementsAre("quarter", "three quarters", "quarter"));

    for (const Case& each : cases) {
        const auto [posed, lines, time] = play(each);
        EXPECT_EQ(posed, each.posed) << each.name;
        if (std::string_view(each.state) != "sway") continue;
        EXPECT_EQ(lines, inViewLines) << each.name;
        EXPECT_FLOAT_EQ(time, inViewTime) << each.name;
    }

    // A transition that a parameter asks for while unseen is taken on the next frame, as in view.
    body->SetLocalPosition(placeOf.at('B'));
    animator->Play("sway");
    Step(2);
    animator->SetTrigger("wave");
    Step();
    EXPECT_EQ(Current(), "wave");
}

TEST(StateGraphTest, AFaultNamesFileAndLine) {
    for (const std::string line :
         {R"(<To state="nowhere"/>)", R"(<To state="a" when="unknown"/>)", R"(<State name="a"/>)",
          R"(<Clip name="c"><Keys property="scale" values="1: 1; 0: 2"/></Clip>)",
          R"(<State name="b"><Reporter typo="1"/></State>)"}) {
        const std::string text = "<Controller><State name=\"a\"/>\n" + line + "</Controller>";
        EXPECT_THAT(ErrorOf([&] { StateGraph::Decode({"", "wolf.xml", text}); }), HasSubstr("wolf.xml:2")) << line;
    }
}

}  // namespace
}  // namespace halcyra::test
