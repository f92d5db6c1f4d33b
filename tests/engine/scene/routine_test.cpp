/*
 * Routines run on a Probe here, and the tests check in which frame each goes on, what stops it and
 * how a failure ends it. The helper coroutines write to Probe's journal or raise a counter; a test
 * starts them on `owner`, moves the game on with Step or RunFor, then compares what was written.
 * Reading the journal also empties it, so an expectation covers what came since the last read.
 */
#include "probe.h"
#include "support/core/logged_errors.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Routines : public EngineTest {
protected:
    // Reading the journal after a first Step drops what making the node noted, so that a test
    // begins with an empty one.
    Ref<Probe> MakeOwner() {
        const Ref<Probe> probe = Probe::Make("n")->Get<Probe>();
        Step();
        Probe::Journal();
        return probe;
    }

    Ref<Probe> owner = MakeOwner();
};

Routine NoteAfter(Wait wait, std::string entry) {
    co_await std::move(wait);
    Probe::Note(entry);
}

// Counts its steps, and does `act` in the second.
Routine Count(int* steps, std::function<void()> act) {
    // Starting a routine runs it to its first wait at once, so the count is 1 before any Step.
    ++*steps;
    co_await NextFrame();
    act();
    ++*steps;
    co_await Until([] { return true; });
    co_await NextFrame();
    ++*steps;
}

TEST_F(Routines, WaitsEndInTheRightFrame) {
    const struct {
        const char* name;
        float timeScale;
        // Called inside the loop, so that a wait built on Time::Frame() counts from its own case.
        // A lambda converts to this pointer only if it returns exactly Wait, hence the `-> Wait`
        // for NextFrame().
        Wait (*wait)();
        // A Step is a sixtieth of a second: 0.5 s takes 30 of them, or 60 at time scale 0.5.
        int frames;
    } cases[] = {
        {"a frame", 1, []() -> Wait { return NextFrame(); }, 1},
        {"a frame at time scale 0", 0, []() -> Wait { return NextFrame(); }, 1},
        {"no time", 0, [] { return Seconds(0); }, 1},
        {"negative time", 1, [] { return Seconds(-1); }, 1},
        {"game time", 1, [] { return Seconds(0.5F); }, 30},
        {"slowed game time", 0.5F, [] { return Seconds(0.5F); }, 60},
        {"real time at time scale 0", 0, [] { return RealSeconds(0.5F); }, 30},
        {"a condition that holds already", 1, [] { return Until([] { return true; }); }, 0},
        {"a condition", 1, [] { return While([end = Time::Frame() + 3] { return Time::Frame() < end; }); }, 3},
    };
    for (const auto& test : cases) {
        Time::SetScale(test.timeScale);
        const RoutineHandle routine = owner->StartRoutine(NoteAfter(test.wait(), ""));
        int frames = 0;
        // The limit turns a wait that never ends into a wrong count instead of a hang.
        for (; routine && frames < 100; ++frames) Step();
        EXPECT_EQ(frames, test.frames) << test.name;
    }
}

TEST_F(Routines, StopFromOutsideAtOnceAndFromInsideAtTheNextWait) {
    const struct {
        const char* name;
        void (*stop)(Probe&, RoutineHandle&);
        bool stops;
    } cases[] = {
        {"by handle", [](Probe&, RoutineHandle& handle) { handle.Stop(); }, true},
        {"by name", [](Probe& probe, RoutineHandle&) { probe.StopRoutine("count"); }, true},
        {"all at once", [](Probe& probe, RoutineHandle&) { probe.StopAllRoutines(); }, true},
        {"hiding", [](Probe& probe, RoutineHandle&) { probe.SetActive(false), probe.SetActive(true); }, true},
        {"destroying", [](Probe& probe, RoutineHandle&) { probe.GetNode().DestroyNow(); }, true},
        {"another name", [](Probe& probe, RoutineHandle&) { probe.StopRoutine("other"); }, false},
        {"disabling", [](Probe& probe, RoutineHandle&) { probe.SetEnabled(false); }, false},
    };
    for (const auto& test : cases) {
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (inside ? " from inside" : " from outside"));
            Probe& probe = *MakeOwner();
            int steps = 0;
            // Declared before it is assigned because `act` refers to it; `act` runs a frame later,
            // when the handle is set.
            RoutineHandle handle;
            handle = probe.StartRoutine("count", Count(&steps, [&] { inside ? test.stop(probe, handle) : void(); }));
            if (!inside) test.stop(probe, handle);
            Step(3);
            // From outside, the stop comes after the first count. From inside, the code behind
            // `act` still runs to the next wait, which makes 2. A routine left alone reaches 3.
            EXPECT_EQ(steps, !test.stops ? 3 : inside ? 2 : 1);
            EXPECT_FALSE(handle);
        }
    }
}

// Notes `entry` at each of its next `frames` frames.
Routine NoteEachFrame(std::string entry, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        Probe::Note(entry);
    }
}

TEST_F(Routines, GoOnInTheOrderTheyStartedAsOthersEndOrJoin) {
    RoutineHandle a = owner->StartRoutine(NoteEachFrame("a", 3));
    owner->StartRoutine(NoteEachFrame("b", 1));
    RoutineHandle c;
    // Stops one that has gone on in this frame already and one that has not, and starts one.
    owner->StartRoutine([](Probe* probe, RoutineHandle* a, RoutineHandle* c) -> Routine {
        // Values come in as parameters, not captures: the closure is a temporary that is gone when
        // the routine goes on after this wait. `c` is empty at the start and filled before that
        // frame.
        co_await NextFrame();
        Probe::Note("s");
        a->Stop();
        c->Stop();
        probe->StartRoutine(NoteEachFrame("e", 2));
    }(owner.Get(), &a, &c));
    c = owner->StartRoutine(NoteEachFrame("c", 3));
    const RoutineHandle d = owner->StartRoutine(NoteEachFrame("d", 3));

    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        Step();
        frames.push_back(Probe::Journal());
    }
    // `a` had its turn before it was stopped, `c` did not. "e" first waits out the frame it was
    // started in, so it notes in the second and third, behind the older "d".
    EXPECT_THAT(frames, ElementsAre("a b s d", "d e", "d e", ""));
    EXPECT_FALSE(a);
    EXPECT_FALSE(d);
}

// Without `then`, waits a frame as routines mostly do.
Routine AskThenWait(int* asked, Wait (*then)()) {
    // Asked once at the start and again in the first Step, where it holds. The wait that follows
    // counts from there: 0.5 s ends at frame 1 + 30 = 31.
    co_await Until([asked] { return ++*asked == 2; });
    if (then) {
        co_await then();
    } else {
        co_await NextFrame();
    }
    Probe::Note("done");
}

TEST_F(Routines, AConditionIsAskedOnlyWhileItsWaitLasts) {
    const struct {
        const char* name;
        Wait (*then)();
        int frames;
    } cases[] = {
        {"a frame", nullptr, 2},
        {"a frame as a wait", []() -> Wait { return NextFrame(); }, 2},
        {"game time", [] { return Seconds(0.5F); }, 31},
        {"another condition", [] { return While([end = Time::Frame() + 3] { return Time::Frame() < end; }); }, 4},
    };
    for (const auto& test : cases) {
        int asked = 0;
        owner->StartRoutine(AskThenWait(&asked, test.then));
        int frames = 0;
        // Reading the journal here takes "done" out, so the next case starts with an empty one.
        for (; Probe::Journal().empty() && frames < 100; ++frames) Step();
        EXPECT_EQ(asked, 2) << test.name;
        EXPECT_EQ(frames, test.frames) << test.name;
    }
}

Routine Parent(Probe* owner, bool childOnItsOwn) {
    if (childOnItsOwn) {
        co_await owner->StartRoutine(NoteAfter(NextFrame(), "child"));
    } else {
        // Awaited directly, the child is part of its parent and stops with it; started through the
        // owner, it is a routine of its own that the parent merely waits for.
        co_await NoteAfter(NextFrame(), "child");
    }
    Probe::Note("parent");
}

TEST_F(Routines, OnlyAChildStartedOnItsOwnOutlivesItsParent) {
    for (const bool onItsOwn : {false, true}) {
        owner->StartRoutine(Parent(owner.Get(), onItsOwn));
        Step();
        EXPECT_EQ(Probe::Journal(), "child parent");

        owner->StartRoutine(Parent(owner.Get(), onItsOwn)).Stop();
        Step();
        EXPECT_EQ(Probe::Journal(), onItsOwn ? "child" : "");
    }
}

Routine Await(Routine child) {
    co_await child;
    Probe::Note("after");
}

TEST_F(Routines, AFailureEndsTheWholeRoutineAndIsLoggedByName) {
    LoggedErrors errors;
    int steps = 0;
    const RoutineHandle routine = owner->StartRoutine("load", Await(Count(&steps, [] { throw Error("broken"); })));
    Step(3);
    EXPECT_FALSE(routine);
    // There is no "after", because the exception passes through Await instead of letting it go on.
    EXPECT_EQ(Probe::Journal(), "");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Probe::load on n: broken")));
}

TEST_F(Routines, NothingStartsOnAHiddenNodeButDelayedCallsGoOn) {
    owner->CallAfter(0.5F, "Ping");
    owner->SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(NoteAfter(NextFrame(), "routine")));
    RunFor(0.5);
    EXPECT_EQ(Probe::Journal(), "n.off n.ping");

    owner->CallEvery(0.1F, 0.2F, "Ping");
    RunFor(0.5);
    // The calls fall at 0.1, 0.3 and 0.5 s.
    EXPECT_EQ(Probe::Journal(), "n.ping n.ping n.ping");
    owner->CancelCalls("Ping");
    // Destroying the node drops this call too, so "late" stays out of the journal.
    owner->CallAfter(0.1F, [] { Probe::Note("late"); });
    owner->GetNode().Destroy();
    RunFor(1);
    EXPECT_EQ(Probe::Journal(), "n.destroy");
}

}  // namespace
}  // namespace halcyra::test
