/*
 * Pins down when the hooks of a component run, what a hook may do to the tree around it, and how
 * Refs, frames, broadcasts and transforms behave meanwhile. Probes write each hook into a shared
 * journal, and Probe::When arms an action that runs inside one of them. A test typically acts,
 * compares the journal, steps a frame and compares again. Reading the journal also empties it, so
 * each comparison covers just what happened since the last one.
 */
#include "probe.h"
#include "support/core/logged_errors.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Lifetime = EngineTest;

// A parent "p" with the children "a" and "b", all still hidden by the parent.
struct Family {
    // The parent is made inactive before the children join it, so no hook has run yet. It must
    // also be declared first, as the initializers of the children use it.
    Ref<Node> p = Probe::Make("p", {}, false);
    Ref<Node> a = Probe::Make("a", p);
    Ref<Node> b = Probe::Make("b", p);
};

// One row of the table: `atOnce` is the journal right after `act` returns, and `byEndOfFrame` is
// what the following Step adds to it.
struct HookCase {
    const char* rule;
    bool shownFirst;
    // `inside` runs in the hook `when`, which `act` sets off.
    const char* when;
    void (*inside)(Family&);
    void (*act)(Family&);
    const char* atOnce;
    const char* byEndOfFrame;
};

void Show(Family& family) {
    family.p->SetActive(true);
}

void Hide(Family& family) {
    family.p->SetActive(false);
}

void DestroyParent(Family& family) {
    family.p->DestroyNow();
}

void DestroyChild(Family& family) {
    family.a->DestroyNow();
}

// In the journal "off" means that the node's own switch is off, "hide" that it went for another
// reason, such as a hidden parent or its destruction. Creation runs through the whole tree before
// anything is shown, and starts wait for the Step. So when a destroys p in a.show, b has been
// created but not shown, and gets b.destroy without b.hide.
const HookCase kHookCases[] = {
    {"first activation creates, shows, and starts later", false, "", nullptr, Show,
     "p.create a.create b.create p.show a.show b.show", "p.start a.start b.start"},
    {"an unchanged state fires nothing", true, "", nullptr, Show, "", ""},
    {"only the node that was switched off is told so", true, "", nullptr, Hide, "p.off a.hide b.hide", ""},
    {"showing again neither creates nor starts", true, "", nullptr, [](Family& f) { Hide(f), Show(f); },
     "p.off a.hide b.hide p.show a.show b.show", ""},
    {"a node may hide itself in OnCreate", false, "p.create", Hide, Show, "p.create", ""},
    {"a node may destroy itself in OnCreate", false, "a.create", DestroyChild, Show,
     "p.create a.create a.destroy b.create p.show b.show", "p.start b.start"},
    {"a child may destroy its parent in OnShow", false, "a.show", DestroyParent, Show,
     "p.create a.create b.create p.show a.show p.hide a.hide p.destroy a.destroy b.destroy", ""},
    {"a node may destroy itself in OnStart", false, "a.start", DestroyChild, Show,
     "p.create a.create b.create p.show a.show b.show", "p.start a.start a.hide a.destroy b.start"},
    {"a node may destroy itself in OnHide", true, "a.hide", DestroyChild, Hide, "p.off a.hide a.destroy b.hide", ""},
    {"a child may destroy its parent in OnDestroy", true, "a.destroy", DestroyParent, DestroyChild,
     "a.hide a.destroy p.hide b.hide p.destroy b.destroy", ""},
    {"a node may destroy itself in its own message", true, "a.ping", DestroyChild, [](Family& f) { f.a->Send("Ping"); },
     "a.ping a.hide a.destroy", ""},
    {"OnHide may switch its node on again", true, "p.off", Show, Hide, "p.off p.show", ""},
    {"Destroy waits for the end of the frame", true, "", nullptr, [](Family& f) { f.a->Destroy(), f.a->Destroy(); }, "",
     "a.hide a.destroy"},
    {"what was never created is not destroyed", false, "", nullptr, DestroyParent, "", ""},
    {"activating a dying tree does nothing", false, "", nullptr, [](Family& f) { f.p->Destroy(), Show(f); }, "", ""},
    {"a child made in a dying tree never lives", true, "p.destroy", [](Family& f) { Probe::Make("c", f.p); },
     DestroyParent, "p.hide a.hide b.hide p.destroy a.destroy b.destroy", ""},
    {"a child can be rescued from a dying tree", true, "p.destroy", [](Family& f) { f.b->SetParent({}); },
     DestroyParent, "p.hide a.hide b.hide p.destroy b.show a.destroy", ""},
    {"a disabled component is created but not started", false, "", nullptr,
     [](Family& f) { f.a->Get<Probe>()->SetEnabled(false), Show(f); }, "p.create a.create b.create p.show b.show",
     "p.start b.start"},
    {"a removed component leaves its node", true, "", nullptr,
     [](Family& f) { f.a->Get<Probe>()->RemoveNow(), f.a->Send("Ping"); }, "a.hide a.destroy", ""},
};

TEST_F(Lifetime, HooksFollowTheRules) {
    for (const HookCase& test : kHookCases) {
        SCOPED_TRACE(test.rule);
        Family family;
        family.p->SetActive(test.shownFirst);
        // The frame lets the starts of a shown family run, and reading the journal drops the
        // entries of the setup. The action is armed only after that, or a hook of the setup could
        // set it off.
        Step();
        Probe::Journal();
        if (test.inside) Probe::When(test.when, [&] { test.inside(family); });

        test.act(family);
        EXPECT_EQ(Probe::Journal(), test.atOnce);
        Step();
        EXPECT_EQ(Probe::Journal(), test.byEndOfFrame);
        // The parent may already be gone, as in the rows that destroy it. Otherwise it goes here,
        // and the next round drops the entries that this leaves.
        if (family.p) family.p->DestroyNow();
    }
}

TEST_F(Lifetime, RefsEmptyAtOnceAndStayEmpty) {
    const Family family;
    const Ref<Probe> probe = family.a->Get<Probe>();
    // A plain reference, as the Refs are empty once the node is destroyed and could no longer show
    // that its memory is still there.
    Node& memory = *family.a;
    family.p->DestroyNow();
    EXPECT_FALSE(family.a);
    EXPECT_FALSE(Ref<Node>(memory));
    EXPECT_EQ(memory.Name(), "a") << "memory lasts to the end of the frame";
    Step();
    // The old memory is released by now, so the new family may take it over, and the old Ref must
    // not mistake its probe for the former one.
    const Family successors;
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ping(), Error);
}

class Ticker : public Component {
    Routine Tick() {
        co_await NextFrame();
        Probe::Note("routine");
    }
    void OnCreate() override { StartRoutine(Tick()); }
    void OnStart() override { Probe::Note("start"); }
    void FixedUpdate() override { Probe::Note("fixed"); }
    void Update() override { Probe::Note("update"); }
    void LateUpdate() override { Probe::Note("late"); }
};

TEST_F(Lifetime, AFrameRunsInOrder) {
    engine.SetDrawing(true);
    // Registered in the reverse of the expected order, so that the journal shows the phases at
    // work and not the order of registration.
    for (const Phase phase : {Phase::Draw, Phase::Animate, Phase::Input}) {
        engine.AddSystem(phase, "test", [phase] { Probe::Note(std::string(EnumName(phase))); });
    }
    Node::Create("ticker")->Add<Ticker>();
    clock.Advance(0.04);
    engine.RunFrame();
    // The 0.04 seconds hold two fixed steps. The routine began in OnCreate and waited for a frame,
    // so it resumes after this frame's update. It then ends, which is why the second journal lacks
    // it; the fixed steps are missing there because time stands still.
    EXPECT_EQ(Probe::Journal(), "start Input fixed fixed update routine Animate late Draw");

    engine.SetDrawing(false);
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Probe::Journal(), "Input update Animate late");
}

TEST_F(Lifetime, AFailingHookIsLoggedWithItsPlaceAndTheRestGoesOn) {
    LoggedErrors errors;
    Family family;
    // Following the empty Ref throws inside a's hook. The error must end there, so that b is still
    // shown and the log names the hook and the node's path.
    Probe::When("a.show", [] { Ref<Node>()->Destroy(); });
    Show(family);
    EXPECT_THAT(Probe::Journal(), HasSubstr("b.show"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Probe::OnShow on p/a: followed an empty Ref<Node>")));
}

TEST_F(Lifetime, ABroadcastReachesThoseActiveBeforeAndAtTheirTurn) {
    const Ref<Node> first = Probe::Make("first");
    const Ref<Node> destroyed = Probe::Make("destroyed");
    const Ref<Node> hidden = Probe::Make("hidden");
    const Ref<Node> woken = Probe::Make("woken");
    Probe::Make("disabled")->Get<Probe>()->SetEnabled(false);
    woken->SetActive(false);
    // When `first` is reached, `destroyed` and `hidden` are still waiting for their turn and drop
    // out. `woken` was inactive when the broadcast began and "new" did not exist, so neither gets
    // this one. Reading the journal at the end discards what these changes wrote, which leaves the
    // ping of the disabled component, as disabling does not stop messages.
    Probe::When("first.ping", [&] {
        destroyed->DestroyNow();
        hidden->SetActive(false);
        woken->SetActive(true);
        Probe::Make("new");
        first->DestroyNow();
        Probe::Journal();
    });
    Broadcast("Ping", "an argument may be ignored");
    EXPECT_EQ(Probe::Journal(), "disabled.ping");
    Broadcast("Take", 3);
    Broadcast("NobodyListens");
    EXPECT_EQ(Probe::Journal(), "woken.take3 disabled.take3 new.take3");
}

TEST_F(Lifetime, ReparentingAppendsAndTransformsFollow) {
    const Family family;
    family.p->SetLocalTransform({10, 0, 0}, FromYaw(90), Vec3(2));
    family.a->SetLocalPosition(kForward);
    // Yaw 90 turns forward into +x and the scale doubles it, so the child stands at 10 + 2 = 12,
    // and at 2 once the parent moves to the origin.
    EXPECT_LT(Distance(family.a->Position(), {12, 0, 0}), 1e-4F);
    family.p->SetPosition(kZero);
    EXPECT_LT(Distance(family.a->Position(), {2, 0, 0}), 1e-4F);

    family.a->SetParentInPlace({});
    EXPECT_LT(Distance(family.a->LocalPosition(), {2, 0, 0}), 1e-4F);
    family.a->SetParentInPlace(family.p);
    // Under the parent again, the unchanged world place of 2 along x is undone by scale and yaw
    // and gives the old local forward.
    EXPECT_LT(Distance(family.a->LocalPosition(), kForward), 1e-4F);
    EXPECT_THAT(family.p->ChildList(), ElementsAre(family.b, family.a));
    EXPECT_THROW(family.p->SetParent(family.a), Error);
}

// Marking a move walks a node's children only up to the last one whose place was read since it last moved, so the
// count of those must follow every change of the tree.
TEST_F(Lifetime, AMoveReachesEveryChildWhosePlaceWasRead) {
    struct Case {
        const char* change;
        void (*act)(const Family&, const Ref<Node>& other);
    };
    const Case cases[] = {
        {"nothing", [](const Family&, const Ref<Node>&) {}},
        {"a child read again after a move",
         [](const Family& f, const Ref<Node>&) { f.p->SetPosition({1, 0, 0}), f.b->Position(); }},
        {"a read child moved to another parent",
         [](const Family& f, const Ref<Node>& other) { f.a->SetParent(other); }},
        {"a read child moved back",
         [](const Family& f, const Ref<Node>& other) { f.a->SetParent(other), f.a->SetParent(f.p); }},
        {"a read child destroyed", [](const Family& f, const Ref<Node>&) { f.a->DestroyNow(); }},
        {"a read child moved to the front", [](const Family& f, const Ref<Node>&) { f.b->SetSiblingIndex(0); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        const Family family;
        const Ref<Node> other = Node::Create("q");
        const Ref<Node> cousin = Node::Create("c", other);
        family.a->SetLocalPosition(kForward);
        family.b->SetLocalPosition(kRight);
        cousin->SetLocalPosition(kUp);
        const auto readAll = [&] {
            for (const Ref<Node>& node : {family.p, family.a, family.b, other, cousin}) {
                if (node) node->Position();
            }
        };
        // Reading before the change makes the places known, and reading after it makes the count
        // of read children matter for the next move. Destroyed nodes have empty Refs and are
        // skipped.
        readAll();
        each.act(family, other);
        readAll();
        for (const Ref<Node>& parent : {family.p, other}) {
            parent->SetPosition(parent->Position() + Vec3(3, 0, 0));
            for (Node* child : parent->Children()) {
                // No node here is turned or scaled, so the place is a plain sum. A child that the
                // move did not reach would still be 3 units behind, far beyond the tolerance.
                EXPECT_LT(Distance(child->Position(), parent->Position() + child->LocalPosition()), 1e-4F)
                    << child->Path();
            }
        }
    }
}

}  // namespace
}  // namespace halcyra::test
