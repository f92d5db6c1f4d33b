/*
 * Sends touches and taps to small layouts and checks which widget gets them and which actions
 * fire, in what order. Most tests hang listeners on the actions that append a word to one shared
 * string, so a single comparison covers both the order and the absence of calls. That string keeps
 * growing within a test, and later expectations repeat the earlier words.
 */
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/core/failures.h"
#include "support/core/widget_test.h"

namespace halcyra::test {
namespace {

class Touches : public WidgetTest {
protected:
    std::string NameAt(Vec2 place) {
        const Ref<Widget> widget = Interface::instance->WidgetAt(place);
        return widget ? widget->GetNode().Name() : "";
    }
    // The listener keeps the pointer, not a copy of the word, so the word has to outlive the
    // action, as string literals do.
    void Note(Action& action, const char* word) {
        action.Add(canvas->Get<Canvas>(), [this, word] { notes += word; });
    }

    std::string notes;
};

TEST_F(Touches, GoToTheTopmostAreaThatIsNotClippedAway) {
    // Clipped reaches to x = 150 but its panel cuts it off at 50, so 80 falls through to Below,
    // which ends at 100, and 120 meets nothing. Lifted and Deep win over later areas by layer and
    // depth. The faded, flat and hidden areas and the plain sprite come last, yet take no touch.
    Show(R"(<Box>
      <Panel drawLayer="5"><Tap name="Lifted" size="20" position="-40 0"/></Panel>
      <Tap name="Deep" size="20" position="40 0" depth="1"/>
      <Tap name="Below" size="200"/>
      <Panel clip="true" size="100"><Tap name="Clipped" size="300 20"/></Panel>
      <Tap name="Faded" size="200" alpha="0"/>
      <Tap name="Flat" size="200" scale="0"/>
      <Tap name="Hidden" size="200" active="false"/>
      <Sprite sprite="white" size="200"/>
    </Box>)");
    EXPECT_EQ(NameAt({-40, 0}), "Lifted");
    EXPECT_EQ(NameAt({40, 0}), "Deep");
    EXPECT_EQ(NameAt({0, 0}), "Clipped");
    EXPECT_EQ(NameAt({80, 0}), "Below");
    EXPECT_EQ(NameAt({120, 0}), "");
    canvas->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(Touches, EachStaysWithTheWidgetItPressed) {
    Show(R"(<Box><Tap name="A" size="50" position="-100 0"/><Tap name="B" size="50" position="100 0"/></Box>)");
    Note(Named<Button>("A")->onClick, "a");
    Note(Named<Button>("A")->onRelease, "^");
    Note(Named<Button>("B")->onClick, "b");

    MoveFinger(1, TouchPhase::Began, {-100, 0});
    MoveFinger(2, TouchPhase::Began, {100, 0});
    // Finger 1 slides from A onto B: A loses its pressed look, and lifting there gives A a release
    // without a click. B's click comes from finger 2 alone.
    MoveFinger(1, TouchPhase::Moved, {100, 0});
    EXPECT_EQ(Named<Button>("A")->GetState(), Button::State::Normal);
    MoveFinger(1, TouchPhase::Ended, {100, 0});
    MoveFinger(2, TouchPhase::Ended, {100, 0});
    EXPECT_EQ(notes, "^b");

    Named<Button>("B")->SetUsable(false);
    Tap("B");
    MoveFinger(1, TouchPhase::Began, {-100, 0});
    // Switching off a pressed button must still send its release, or whatever began with the press
    // would never end.
    Named<Button>("A")->SetActive(false);
    Step();
    EXPECT_EQ(notes, "^b^");
}

TEST_F(Touches, ARowMayDestroyItselfInItsOwnTap) {
    const struct {
        const char* when;
        Action Widget::* action;
        bool now;
    } cases[] = {
        {"press, at once", &Widget::onPress, true},
        {"release, at once", &Widget::onRelease, true},
        {"click, at once", &Widget::onClick, true},
        {"click, at the end of the frame", &Widget::onClick, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.when);
        const auto grid = Show(R"(<Grid columns="1" gap="4">
          <Repeat count="3"><Tap name="${i}" size="100 30"/></Repeat></Grid>)")
                              ->Get<Grid>();
        notes.clear();
        for (const char* name : {"0", "1"}) {
            const Ref<Button> row = Named<Button>(name);
            // Added before the listener that destroys the row, so a click is noted first. When the
            // press or release destroys the row, no click may follow, and the notes stay empty.
            Note(row->onClick, name);
            (*row.*test.action).Add(row, [row, grid, &test] {
                test.now ? row->GetNode().DestroyNow() : row->GetNode().Destroy();
                grid->Reposition();
            });
        }
        Tap("0");
        Tap("1");
        Step();
        EXPECT_EQ(grid->GetNode().ChildCount(), 1);
        EXPECT_EQ(notes, test.action == &Widget::onClick ? "01" : "");
        // The last row must still be within reach after the grid has closed up twice; Tap raises
        // an error if it is not.
        Tap("2");
        grid->GetNode().DestroyNow();
    }
}

TEST_F(Touches, ThePlayerCannotTapWhatIsCoveredOrOutside) {
    Show(R"(<Box><Button text="under"/><Shade/><Button text="outside" position="900 0"/></Box>)");
    EXPECT_THAT(ErrorOf([&] { Tap("under"); }), testing::HasSubstr("covered by Canvas/test/Shade"));
    EXPECT_THAT(ErrorOf([&] { Tap("outside"); }), testing::HasSubstr("cannot tap"));
}

// A text that several nodes show is tapped where it is in sight; a bare area laid over a text in sight (a guide's lit
// frame over a control) takes the tap for it, but not where something drawn over the text hides it.
TEST_F(Touches, ThePlayerTapsTheTextInSightOrTheBareAreaOverIt) {
    Show(R"(<Box>
      <Button name="Plain" text="twice" position="-300 100"/>
      <Button name="Hidden" text="twice" position="300 100"/>
      <Sprite sprite="white" size="300 120" position="300 100" touchable="true"/>
      <Button name="Lit" text="framed" position="-300 -100"/>
      <Tap name="Frame" size="300 120" position="-300 -100"/>
      <Button name="Dim" text="dimmed" position="300 -100"/>
      <Sprite name="Dimmer" sprite="white" color="000000a0" size="300 120" position="300 -100"/>
      <Tap name="Catcher" size="300 120" position="300 -100"/>
      <Button name="Near" text="once" position="0 230"/>
      <Button name="Far" text="once" position="0 -230"/>
      <Tap name="Over" size="300 120" position="0 -230"/>
    </Box>)");
    for (const char* name : {"Plain", "Hidden", "Lit", "Frame", "Dim", "Catcher", "Near", "Far", "Over"}) {
        Note(Named<Button>(name)->onClick, name);
    }
    Tap("twice");
    EXPECT_EQ(notes, "Plain") << "the one drawn last is covered";
    Tap("framed");
    EXPECT_EQ(notes, "PlainFrame");
    // The dimmer takes no touch itself, but it is drawn over the text, so the catcher above may
    // not stand in for the button as Frame did.
    EXPECT_THAT(ErrorOf([&] { Tap("dimmed"); }), testing::HasSubstr("covered by Canvas/test/Catcher"));
    // One in reach by itself goes before one reached through an area over it, wherever it is drawn.
    Tap("once");
    EXPECT_EQ(notes, "PlainFrameNear");
}

TEST_F(Touches, ControlsNotifyAtOnceOnlyOnAChangeAndNeverRecursively) {
    Show(R"(<Column><CheckBox name="Box"/><Slider name="Slider" steps="5"/><Input name="Input"/></Column>)");
    const auto box = Named<Toggle>("Box");
    const auto slider = Named<Slider>("Slider");
    const auto input = Named<Input>("Input");
    Note(box->onChange, "t");
    Note(slider->onChange, "s");
    Note(input->onChange, "i");
    box->SetOn(false);
    // With five steps the stops lie 0.25 apart, so 0.1 goes back to 0, where the slider already
    // stands, and nothing is sent.
    slider->SetValue(0.1f);
    input->SetText("");
    EXPECT_EQ(notes, "");

    // These listeners set their own control again while it notifies. The new value must stay, but
    // without a second notice, or the calls could go round without end.
    box->onChange.Add(box, [&] { box->SetOn(false); });
    slider->onChange.Add(slider, [&] { slider->SetValue(0.5f); });
    input->onChange.Add(input, [&] { input->SetText("mended"); });
    box->SetOn(true);
    slider->SetValue(1);
    input->SetText("typed");
    EXPECT_EQ(notes, "tsi");
    EXPECT_FALSE(box->IsOn());
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(input->Text(), "mended");
}

TEST_F(Touches, TabBarsAreSeparateGroups) {
    Show(R"(<Column><Row><Tab name="A" text="a" on="true"/><Tab name="B" text="b"/></Row>
                    <Row><Tab name="C" text="c" on="true"/><Tab name="D" text="d"/></Row></Column>)");
    Note(Named<Toggle>("A")->onChange, "a");
    Note(Named<Toggle>("B")->onChange, "b");
    Tap("b");
    // The second tap finds the tab already on: it neither turns it off nor notifies again.
    Tap("b");
    EXPECT_EQ(notes, "ab");
    EXPECT_TRUE(Sees("B/On") && Sees("A/Off") && Sees("C/On"));
}

}  // namespace
}  // namespace halcyra::test
