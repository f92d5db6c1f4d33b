#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "data/util/system_text.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/screens/progress/ui_tutorial_shade.h"

namespace halcyra::test {
namespace {

constexpr int kSkipQuestion = 10067;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// A tutorial with hooks: one writes into its step, one closes the tutorial as a hook does that finds no screen, and
// one starts further in, as a tutorial does that finds its screen already open.
class HookedTutorial : public UITutorialBase {
public:
    static void Describe(Type<HookedTutorial>& type) {
        type.Base<UITutorialBase>();
        type.Field("startsAt", &HookedTutorial::startsAt).Optional();
        type.Method("Mark", &HookedTutorial::Mark);
        type.Method("GiveUp", &HookedTutorial::GiveUp);
    }

    void StartTutorial() override {
        firstStep = startsAt;
        UITutorialBase::StartTutorial();
    }
    void Mark(Ref<Node> step) { step->GetInTree<Label>(Node::Search::All)->SetText("marked"); }
    void GiveUp(Ref<Node> /*step*/) { Close(); }

    int startsAt = 0;
};
HALCYRA_COMPONENT(HookedTutorial);

// Three steps: a tap, a call from the screen below, and a tap that closes. The texts are any of the table's.
constexpr std::string_view kSteps = R"(
    <Box name="Arrow" active="false" size="128" position="200 100"/>
    <Item field="tutorialObjs" systemStrIndex="5001" obj="Arrow" effectIndex="0" size="256 64"/>
    <Item field="tutorialObjs" systemStrIndex="5002" waitsForTouch="false" blocksInput="false" isRight="false"/>
    <Item field="tutorialObjs" systemStrIndex="0" background="Clear"/>)";

class TutorialTest : public ScreenTest {
protected:
    Ref<UITutorialBase> Open(std::string_view steps = kSteps, std::string_view root = R"(skipMode="false")") {
        const Ref<Node> page =
            Spawn(fmt::format(R"(<Include path="UI/IngameTutorial/TutorialPage" {}>{}</Include>)", root, steps),
                  menu->goMenuRoot);
        UITutorialBase::instance->StartTutorial();
        return page->Get<UITutorialBase>();
    }

    // The talk scenes' camera, which a tutorial sends behind the screens.
    Ref<Camera> TalkCamera() {
        Node& talk = GameTalkUI::Get().GetNode();
        const Ref<Node> existing = talk.FindInTree("Camera");
        return existing ? existing->Get<Camera>() : Node::Create("Camera", &talk)->Add<Camera>();
    }

    std::string Text(const UITutorialBase& page) const {
        return page.textBox->GetNode().ActiveSelf() ? page.textBox->textLabel->Text() : "(hidden)";
    }

    void TapCatcher(UITutorialBase& page) {
        if (page.touchBtn->IsUsable()) page.Touch();
        Step();
    }
};

TEST_F(TutorialTest, StepsWaitForATapOrACallAndTheLastOneCloses) {
    const Ref<UITutorialBase> page = Open();
    Step();
    EXPECT_EQ(Text(*page), CommonUtil::GetSystemStr(5001));
    EXPECT_TRUE(page->tutorialObjs[0].obj->ActiveSelf());

    // Two requests in one frame advance one step.
    page->Touch();
    page->NextCall();
    Step();
    EXPECT_EQ(page->currStep, 1);
    EXPECT_FALSE(page->tutorialObjs[0].obj->ActiveSelf());
    EXPECT_EQ(Text(*page), CommonUtil::GetSystemStr(5002));
    EXPECT_FALSE(page->touchBtn->IsTouchable()) << "the player works on the screen below";

    TapCatcher(*page);
    Step();
    EXPECT_EQ(page->currStep, 1) << "a tap does not end a step that waits for a call";
    page->NextCall();
    Step();
    EXPECT_EQ(page->currStep, 2);
    EXPECT_EQ(Text(*page), "(hidden)") << "text 0 hides the box";
    EXPECT_EQ(page->Bg->GetColor().a, 0);
    page->BgSetAlpha(true);
    EXPECT_LT(page->Bg->GetColor().a, 1) << "the shade dims the screens below; it does not hide them";
    EXPECT_GT(page->Bg->GetColor().a, 0);

    page->Touch();
    Step(2);
    EXPECT_FALSE(page);
    EXPECT_FALSE(UITutorialBase::instance);
}

TEST_F(TutorialTest, TheHighlightIsScaledToTheStepsControl) {
    const Ref<UITutorialBase> page = Open();
    Step();
    const Ref<ParticleEmitter>& mark = page->effectList.at(0);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->GetNode().ActiveSelf());
    EXPECT_EQ(mark->GetNode().Position(), page->tutorialObjs[0].obj->Position());
    for (Node* child : mark->GetNode().Children()) EXPECT_EQ(child->LocalScale(), Vec3(2, 1, 0.5f));
    // The ring frames the control: as it pulses, it never draws smaller than the step's size, across the control.
    const Ref<Widget> control = page->tutorialObjs[0].obj->Get<Widget>();
    const float framed = page->tutorialObjs[0].size.x * control->WorldRect().Size().x / control->Size().x;
    float least = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (const Ref<ParticleEmitter>& particles : mark->GetNode().GetAllInTree<ParticleEmitter>(Node::Search::All)) {
            for (const ParticleQuad& quad : particles->Quads(Quat{1, 0, 0, 0})) {
                least = std::min(least, glm::distance(quad.corners[0], quad.corners[3]));
            }
        }
    }
    ASSERT_LT(least, std::numeric_limits<float>::max()) << "the ring shows";
    EXPECT_GE(least, framed);
    page->Touch();
    Step();
    EXPECT_FALSE(mark->GetNode().ActiveSelf()) << "the next step has no object";
}

TEST_F(TutorialTest, AStepWithoutAControlHasTheSpeechAtTheBottomOrTheTop) {
    const Ref<UITutorialBase> page = Open(R"(
        <Item field="tutorialObjs" systemStrIndex="5001"/>
        <Item field="tutorialObjs" systemStrIndex="5002" isTop="true"/>
        <Item field="tutorialObjs" systemStrIndex="5001"/>)");
    std::vector<Vec3> places;
    for (int step = 0; step < 3; ++step) {
        Step();
        places.push_back(page->speechPlace->LocalPosition());
        page->Touch();
    }
    EXPECT_GT(places[1].y, places[0].y) << "the top place is above the bottom one";
    EXPECT_EQ(places[2], places[0]);
}

// A step without a control moves its box from its band to the nearest place, anywhere on the screen, where it and the
// portrait hide least of the screen below, and stays put where no place hides less; it never leaves the screen.
TEST(BandMove, GoesToTheNearestPlaceThatHidesLeast) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-20, -300}, {420, -180}};
    const Rect portrait{{425, -260}, {555, -130}};
    const Rect buttons{{100, -330}, {620, -150}};
    // A chat line at the band's far end, which the box keeps off too.
    const Rect chat{{-626, -320}, {-560, -290}};
    struct Case {
        const char* name;
        std::vector<Rect> content;
        std::vector<Rect> lines;
        bool moves;
    };
    const Case cases[] = {
        {"nothing below", {}, {}, false},
        {"buttons under it, open ground aside", {buttons, buttons}, {}, true},
        {"buttons under it and a chat line where it would go", {buttons, buttons}, {chat}, true},
        {"the same all over the screen", {{{-626, -346}, {626, 282}}}, {}, false},
    };
    for (const Case& c : cases) {
        const Vec2 move = BandMove({.bubble = bubble,
                                    .portrait = portrait,
                                    .area = screen,
                                    .gap = 22,
                                    .content = c.content,
                                    .lines = c.lines,
                                    .frameInset = 12});
        EXPECT_EQ(move != Vec2(0), c.moves) << c.name;
        const Rect box{bubble.min + move, bubble.max + move};
        const Rect guide{portrait.min + move, portrait.max + move};
        EXPECT_EQ(screen.Intersection(box.Union(guide)), box.Union(guide)) << c.name << ": on the screen";
        // The content is given grown by the box's edge, which the portrait, drawn to its own edge, lacks.
        const Rect drawnGuide = guide.Inset({12, 12, 12, 12});
        for (const Rect& thing : c.content) {
            if (thing == buttons) {
                EXPECT_FALSE(box.Overlaps(thing) || drawnGuide.Overlaps(thing)) << c.name << ": off the buttons";
            }
        }
        for (const Rect& line : c.lines) EXPECT_FALSE(box.Overlaps(line) || drawnGuide.Overlaps(line)) << c.name;
        // The nearest such place: no further off than straight up past the buttons, clear of the box's edge.
        if (c.moves) EXPECT_LE(glm::length(move), buttons.max.y - bubble.min.y + 2 * 12) << c.name;
    }

    // Buttons on either side leave it no room to slide, and the bottom one of a column of icons reaches down over its
    // top edge, as the rune screen's runes do: it steps lower, off the icon.
    const Rect icon{{150, -200}, {250, -110}};
    const std::vector<Rect> aside{{{-626, -346}, {-30, -120}}, {{565, -346}, {626, -120}}};
    std::vector<Rect> content{icon};
    for (const Rect& button : aside) content.insert(content.end(), {button, button});
    const Vec2 down = BandMove(
        {.bubble = bubble, .portrait = portrait, .area = screen, .gap = 22, .content = content, .frameInset = 12});
    const Rect box{bubble.min + down, bubble.max + down};
    EXPECT_FALSE(box.Overlaps(icon));
    EXPECT_LT(down.y, 0);
    for (const Rect& button : aside) EXPECT_FALSE(box.Overlaps(button));

    // The rune screen's first step: the band at the bottom lies over the circle of runes and the buttons beside it,
    // and the detail panel on the right has an empty stretch under its level's line: the box goes there, with the
    // portrait over the dark ground between the circle and the panel, rather than over a rune.
    const Rect panel{{200, -346}, {626, 160}};
    const Rect header{{220, 80}, {600, 150}};
    const Rect runes{{-300, -300}, {-150, 160}};
    const Rect stones{{0, -346}, {180, -200}};
    const Vec2 open = BandMove({.bubble = bubble,
                                .portrait = portrait,
                                .area = screen,
                                .gap = 22,
                                .content = {runes, runes, stones, stones},
                                .lines = {header},
                                .frameInset = 12,
                                .panels = {panel},
                                .margin = 14});
    const Rect inPanel{bubble.min + open, bubble.max + open};
    const Rect openGuide{portrait.min + open, portrait.max + open};
    for (const Rect& shown : {inPanel, openGuide.Inset({12, 12, 12, 12})}) {
        EXPECT_FALSE(shown.Overlaps(runes));
        EXPECT_FALSE(shown.Overlaps(stones));
        EXPECT_FALSE(shown.Overlaps(header));
    }
    EXPECT_EQ(screen.Intersection(inPanel.Union(openGuide)), inPanel.Union(openGuide));
}

// The rule that stands the box beside its control, on a screen of 1280 by 720 with the box of 440 by 120 and the
// portrait of 130 on its right.
TEST(SpeechMove, TakesTheFreeSideOfTheControlAndStaysOnTheScreen) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-220, -60}, {220, 60}};
    const Rect portrait{{225, -20}, {355, 110}};
    const auto place = [&](const Rect& subject, bool portraitOnRight = true, const Rect& lit = {}) {
        const Rect guide =
            portraitOnRight ? portrait : Rect{{-portrait.max.x, portrait.min.y}, {-portrait.min.x, portrait.max.y}};
        const Rect group = bubble.Union(guide);
        const Vec2 move = SpeechMove({.subject = subject,
                                      .lit = lit,
                                      .bubble = bubble,
                                      .portrait = guide,
                                      .portraitOnRight = portraitOnRight,
                                      .area = screen,
                                      .gap = 20});
        return std::tuple{Rect{bubble.min + move, bubble.max + move}, Rect{guide.min + move, guide.max + move},
                          Rect{group.min + move, group.max + move}};
    };
    const auto inside = [&](const Rect& rect) { return rect.Intersection(screen) == rect; };
    struct Case {
        const char* name;
        Rect subject;
        bool portraitOnRight;
        // Where the box's frame stands against the control.
        bool (*stands)(const Rect& box, const Rect& subject);
        // What the step's highlight draws round the control, which the box and the portrait keep clear of too.
        Rect lit{};
    };
    const Case cases[] = {
        {"a row across the top: below it",
         {{-600, 150}, {600, 280}},
         true,
         [](const Rect& box, const Rect& subject) { return box.max.y <= subject.min.y; }},
        {"a button in the top right corner: below it",
         {{500, 220}, {570, 280}},
         true,
         [](const Rect& box, const Rect& subject) { return box.max.y <= subject.min.y; }},
        {"a button at the bottom: above it",
         {{-100, -340}, {100, -280}},
         true,
         [](const Rect& box, const Rect& subject) { return box.min.y >= subject.max.y; }},
        {"a tall list on the left: to its right, the portrait beyond",
         {{-440, -340}, {40, 260}},
         true,
         [](const Rect& box, const Rect& subject) { return box.min.x >= subject.max.x; }},
        {"a tall list on the right, the portrait on the left: to its left",
         {{-40, -340}, {600, 260}},
         false,
         [](const Rect& box, const Rect& subject) { return box.max.x <= subject.min.x; }},
        {"a button at the bottom right in a ring far wider than itself: above the ring, the portrait clear of it",
         {{460, -320}, {620, -266}},
         true,
         [](const Rect& box, const Rect& subject) { return box.min.y >= subject.max.y; },
         {{430, -403}, {650, -183}}},
        {"a button at the left edge in a ring taller than the screen: beside the ring",
         {{-600, -40}, {-500, 40}},
         true,
         [](const Rect& box, const Rect& subject) { return box.min.x >= subject.max.x; },
         {{-700, -360}, {-400, 300}}},
    };
    for (const Case& c : cases) {
        const auto [box, guide, group] = place(c.subject, c.portraitOnRight, c.lit);
        for (const Rect& kept : {c.subject, c.lit}) {
            EXPECT_FALSE(box.Overlaps(kept)) << c.name;
            EXPECT_FALSE(guide.Overlaps(kept)) << c.name;
        }
        EXPECT_TRUE(inside(group)) << c.name;
        EXPECT_TRUE(c.stands(box, c.subject)) << c.name;
    }
    // A ring that leaves the box and the portrait no room on any side, as round a row across the screen, is let be:
    // they stand beside the row as they would without it.
    const Rect across{{-600, -30}, {600, 30}};
    EXPECT_EQ(std::get<0>(place(across, true, {{-700, -400}, {700, 400}})), std::get<0>(place(across)));

    // Beside a small control the box stands centred on it, as near as the tail's room.
    const Rect button{{-50, 0}, {50, 40}};
    const auto [box, guide, group] = place(button);
    EXPECT_FLOAT_EQ(box.Center().x, 0);
    EXPECT_FLOAT_EQ(button.min.y - box.max.y, 20);
    // The content comes grown by as far as the box's sprite reaches beyond its frame; the portrait, drawn to its edge,
    // meets it that much further in: an icon grown to reach under the portrait by less than that leaves the box where
    // it stands, one that reaches further in sends it elsewhere.
    for (const float under : {8.0f, 20.0f}) {
        const Rect icon{{guide.max.x - under, guide.min.y}, {guide.max.x + 60, guide.max.y}};
        const Vec2 move = SpeechMove({.subject = button,
                                      .bubble = bubble,
                                      .portrait = portrait,
                                      .area = screen,
                                      .gap = 20,
                                      .content = {icon},
                                      .frameInset = 12});
        EXPECT_EQ(move == box.min - bubble.min, under < 12) << under;
        EXPECT_FALSE(Rect(portrait.min + move, portrait.max + move).Inset({12, 12, 12, 12}).Overlaps(icon)) << under;
    }

    // Texts below a button send the box above it, and the step's own button beside its frame weighs as the frame.
    const auto placeAmong = [&](const Rect& subject, std::vector<Rect> content, std::vector<Rect> parts) {
        const Vec2 move = SpeechMove({.subject = subject,
                                      .bubble = bubble,
                                      .portrait = portrait,
                                      .area = screen,
                                      .gap = 20,
                                      .content = std::move(content),
                                      .parts = std::move(parts)});
        return Rect{bubble.min + move, bubble.max + move};
    };
    EXPECT_GE(placeAmong(button, {{{-300, -200}, {300, -20}}}, {}).min.y, button.max.y);
    // Above a row of buttons at the bottom right, with texts across the screen right over it and a column of texts
    // over its far end, the box stands beyond the texts, aside from the column.
    const Rect row{{100, -340}, {600, -280}};
    const Rect texts{{-626, -270}, {626, -170}};
    const Rect column{{300, -170}, {626, 282}};
    const Rect beyond = placeAmong(row, {texts, column}, {});
    EXPECT_FALSE(beyond.Overlaps(texts));
    EXPECT_FALSE(beyond.Overlaps(column));
    EXPECT_GE(beyond.min.y, texts.max.y);
    const Rect list{{-440, -340}, {40, 260}};
    const Rect next{{100, -70}, {300, -10}};
    const Rect beside = placeAmong(list, {}, {next});
    EXPECT_FALSE(beside.Overlaps(next));
    EXPECT_GE(beside.min.x, list.max.x);

    // A button in the top right corner, with a row of icons left of it and a column under it, the portrait on the
    // left, as the HUD's menu button among the HUD's clusters: the box and the portrait keep off both on the open
    // ground below the row, near it, and the tail turns to the button from the box's free side, clear of the column.
    const Rect mirrored{{-portrait.max.x, portrait.min.y}, {-portrait.min.x, portrait.max.y}};
    const Rect topRight{{560, 220}, {610, 270}};
    const Rect icons{{-300, 200}, {540, 282}};
    const Rect underIt{{400, -346}, {626, 205}};
    const Vec2 aside = SpeechMove({.subject = topRight,
                                   .bubble = bubble,
                                   .portrait = mirrored,
                                   .portraitOnRight = false,
                                   .area = screen,
                                   .gap = 20,
                                   .content = {icons, underIt}});
    const Rect under{bubble.min + aside, bubble.max + aside};
    const Rect underGuide{mirrored.min + aside, mirrored.max + aside};
    for (const Rect& shown : {under, underGuide}) {
        EXPECT_FALSE(shown.Overlaps(icons));
        EXPECT_FALSE(shown.Overlaps(underIt));
        EXPECT_FALSE(shown.Overlaps(topRight));
    }
    EXPECT_GE(under.max.y, icons.min.y - 2 * bubble.Size().y) << "near the row";
    EXPECT_LE(topRight.min.y - under.max.y, topRight.min.x - under.max.x) << "the tail turns to it from the box's side";

    // Below a row across the top, with a line of text just under the place where the box would stand: the box and the
    // portrait hide the line whole or keep off it, rather than leave a piece of it showing.
    const Rect topRow{{-600, 150}, {600, 280}};
    const Rect line{{-200, -10}, {200, 30}};
    const Vec2 overLine = SpeechMove(
        {.subject = topRow, .bubble = bubble, .portrait = portrait, .area = screen, .gap = 20, .lines = {line}});
    const auto hiddenOf = [&](const Rect& by) {
        const Rect over = line.Intersection(Rect{by.min + overLine, by.max + overLine});
        return over.Empty() ? 0.0f : over.Size().x * over.Size().y;
    };
    const float hidden = hiddenOf(bubble) + hiddenOf(portrait);
    const float whole = line.Size().x * line.Size().y;
    EXPECT_TRUE(hidden == 0 || hidden >= whole) << "a piece of the line shows: " << hidden << " of " << whole;

    // Where no side has room, the box still stays on the screen, and lies wholly over the control rather than across
    // its edge, from where it would point at nothing.
    const Rect most{{-600, -300}, {600, 250}};
    const auto [over, overGuide, all] = place(most);
    EXPECT_TRUE(inside(all));
    EXPECT_EQ(over.Intersection(most), over);
}

// A control far off is shown the way by a row of marks from the tail's tip straight towards its middle, evenly spaced,
// the first within a step of the tip and the last just short of the control; a nearer one gets none.
TEST(PointerMarks, LeadFromTheTipToJustShortOfAFarControl) {
    const float spacing = 26;
    const float clearance = 20;
    const float far = 120;
    struct Case {
        const char* name;
        Vec2 tip;
        Rect control;
        bool isLed;
    };
    const Case cases[] = {
        {"up and to the right", {0, 0}, {{430, 150}, {494, 214}}, true},
        {"straight to the left", {0, 0}, {{-600, -32}, {-536, 32}}, true},
        {"down, from off the origin", {100, 50}, {{68, -400}, {132, -336}}, true},
        {"just beyond the reach", {0, 0}, {{far + clearance + 2, -32}, {far + clearance + 66, 32}}, true},
        {"just within it", {0, 0}, {{far + clearance - 2, -32}, {far + clearance + 62, 32}}, false},
        {"close by", {0, 0}, {{30, 30}, {94, 94}}, false},
        {"around the tip", {0, 0}, {{-32, -32}, {32, 32}}, false},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> marks = PointerMarks(c.tip, c.control, spacing, clearance, far);
        ASSERT_EQ(!marks.empty(), c.isLed) << c.name;
        if (marks.empty()) continue;
        const Vec2 way = glm::normalize(c.control.Center() - c.tip);
        const Rect kept = c.control.Inset({-clearance, -clearance, -clearance, -clearance});
        Vec2 from = c.tip;
        const float step = glm::distance(c.tip, marks.front());
        for (const Vec2 mark : marks) {
            const Vec2 offset = mark - c.tip;
            EXPECT_NEAR(offset.x * way.y - offset.y * way.x, 0, 0.01f) << c.name << ": on the way to the middle";
            EXPECT_GT(glm::dot(offset, way), 0) << c.name << ": ahead of the tip";
            EXPECT_LE(glm::distance(from, mark), spacing + 0.01f) << c.name;
            EXPECT_NEAR(glm::distance(from, mark), step, 0.01f) << c.name << ": evenly spaced";
            EXPECT_FALSE(kept.Inset({0.01f, 0.01f, 0.01f, 0.01f}).Contains(mark)) << c.name << ": off the control";
            from = mark;
        }
        const Vec2 last = marks.back();
        const Vec2 nearest = glm::clamp(last, c.control.min, c.control.max);
        EXPECT_NEAR(std::max(std::abs(last.x - nearest.x), std::abs(last.y - nearest.y)), clearance, 0.01f)
            << c.name << ": the last just short of the control";
    }
}

// Where the way crosses a text, the row bends once aside off it, no further than a step, and runs on unbroken: its
// marks stand off the way on one side only, further and then nearer, never to and fro round the letters. The bend
// takes the row off a button or an icon beside the text too where it can; only where no bend clears a mark is it
// left out; over a button that no bend clears, the row runs on whole.
TEST(PointerMarks, BendOffTextsOnTheWay) {
    const float spacing = 26;
    const float clearance = 20;
    const float far = 120;
    const float reach = 9;
    const Vec2 tip{0, 0};
    const Rect control{{600, -32}, {664, 32}};
    const std::vector<Vec2> row = PointerMarks(tip, control, spacing, clearance, far);
    ASSERT_GT(row.size(), 10u);
    const auto covers = [&](const Rect& thing, Vec2 mark) {
        return thing.Overlaps({mark - Vec2{reach}, mark + Vec2{reach}});
    };
    const Rect label{{200, -8}, {290, 8}};
    const Rect button{{430, 4}, {470, 44}};
    const Rect aside{{200, 40}, {400, 60}};
    const std::vector<Vec2> bent = PointerMarks(tip, control, spacing, clearance, far,
                                                {.kept = {label, aside}, .buttons = {button}, .reach = reach});
    ASSERT_EQ(bent.size(), row.size()) << "no mark left out";
    // One bend: the offsets from the way keep one sign, grow to the bend and shrink after it.
    const auto isOneBend = [](const std::vector<Vec2>& marks, Vec2 from, Vec2 to) {
        const Vec2 way = glm::normalize(to - from);
        std::vector<float> offsets;
        for (const Vec2 mark : marks) offsets.push_back((mark - from).x * way.y - (mark - from).y * way.x);
        const bool sameSide = std::ranges::all_of(offsets, [](float off) { return off >= -0.01f; }) ||
                              std::ranges::all_of(offsets, [](float off) { return off <= 0.01f; });
        const auto top = std::ranges::max_element(offsets, {}, [](float off) { return std::abs(off); });
        const auto rises = [](float one, float other) { return std::abs(one) <= std::abs(other) + 0.01f; };
        return sameSide && std::is_sorted(offsets.begin(), top + 1, rises) &&
               std::is_sorted(std::make_reverse_iterator(offsets.end()), std::make_reverse_iterator(top), rises);
    };
    EXPECT_TRUE(isOneBend(bent, tip, bent.back()));
    for (std::size_t index = 0; index < row.size(); ++index) {
        EXPECT_FALSE(covers(label, bent[index])) << index;
        EXPECT_FALSE(covers(aside, bent[index])) << index;
        EXPECT_LE(std::abs(bent[index].y), spacing) << index;
        EXPECT_FALSE(covers(button, bent[index])) << index << ": the bend that clears the text clears the button";
    }
    EXPECT_TRUE(std::ranges::any_of(row, [&](Vec2 mark) { return covers(label, mark); }));
    EXPECT_TRUE(std::ranges::any_of(row, [&](Vec2 mark) { return covers(button, mark); }));

    // A text across a slanting way, and a cost pill's coin icon beside it: the row goes round both on one side.
    const Rect slanted{{560, 260}, {660, 300}};
    const Rect distant{{1000, 440}, {1064, 504}};
    const Rect coin{{700, 330}, {724, 354}};
    const std::vector<Vec2> straight = PointerMarks(tip, distant, spacing, clearance, far);
    ASSERT_TRUE(std::ranges::any_of(straight, [&](Vec2 mark) { return covers(slanted, mark); }));
    ASSERT_TRUE(std::ranges::any_of(straight, [&](Vec2 mark) { return covers(coin, mark); }));
    const std::vector<Vec2> round =
        PointerMarks(tip, distant, spacing, clearance, far, {.kept = {slanted}, .shown = {coin}, .reach = reach});
    ASSERT_GE(round.size(), straight.size() - 1);
    EXPECT_TRUE(isOneBend(round, tip, round.back()));
    EXPECT_TRUE(std::ranges::none_of(round, [&](Vec2 mark) { return covers(slanted, mark) || covers(coin, mark); }));

    // A text too tall to bend around leaves a gap, and the row runs on beyond it.
    const Rect tall{{200, -60}, {240, 60}};
    const std::vector<Vec2> gapped =
        PointerMarks(tip, control, spacing, clearance, far, {.kept = {tall}, .reach = reach});
    std::vector<Vec2> expected;
    std::ranges::copy_if(row, std::back_inserter(expected), [&](Vec2 mark) { return !covers(tall, mark); });
    EXPECT_EQ(gapped, expected);
    EXPECT_LT(gapped.size(), row.size());

    // A button too tall to bend around, that every way to the control's frame crosses: the row passes over it whole,
    // from the tip to the control, rather than break off at it.
    const Rect column{{300, -80}, {340, 80}};
    const std::vector<Vec2> over =
        PointerMarks(tip, control, spacing, clearance, far, {.buttons = {column}, .reach = reach});
    ASSERT_EQ(over.size(), row.size());
    EXPECT_TRUE(std::ranges::any_of(over, [&](Vec2 mark) { return covers(column, mark); }));
    EXPECT_LE(glm::distance(tip, over.front()), spacing + 0.01f);
    EXPECT_EQ(over.back(), row.back());
}

// The last mark shows which control the row leads to: it stands where the way meets the control's grown frame, or
// where a neighbouring button, a name's plate, letters or the screen's edge take that place, at the nearest free place
// along the frame; with none free no row is drawn, as it would point at nothing.
// The menu's case: a button in the top right corner, the bag beside it, the map's name under both and a name over a
// head on the way.
// What the control shows round itself, such as the glow round each slot of a bar, which reaches past the frame that the
// marks keep to, is no other thing: the last mark stands on the frame over it, where it stands without it, rather than
// a step short of the control.
// A row that would pass right against a box on its way, as against the gold cost's box above the skill slots, leaves
// room between the two.
TEST(PointerMarks, PassWithRoomBesideWhatTheyGoRound) {
    const float reach = 9;
    const Rect control{{-200, -260}, {200, -220}};
    const Rect cost{{12, -150}, {160, -114}};
    const std::vector<Vec2> marks = PointerMarks({0, 0}, control, 26, reach, 0, {.buttons = {cost}, .reach = reach});
    ASSERT_FALSE(marks.empty());
    for (const Vec2 mark : marks) {
        const Rect room{mark - Vec2{1.5f * reach}, mark + Vec2{1.5f * reach}};
        EXPECT_FALSE(room.Overlaps(cost)) << mark.x << "," << mark.y;
    }
}

TEST(PointerMarks, TheLastStandsOverTheControlsOwnRing) {
    const float spacing = 26;
    const float clearance = 9;
    const float reach = 9;
    const Vec2 tip{0, 200};
    const Rect control{{-60, -46}, {60, 46}};
    const Vec2 meets = PointerMarks(tip, control, spacing, clearance, 0, {.reach = reach}).back();
    ASSERT_EQ(meets, Vec2(0, control.max.y + clearance));
    const Rect ring = control.Inset({-14, -14, -14, -14});
    EXPECT_EQ(PointerMarks(tip, control, spacing, clearance, 0, {.shown = {ring}, .reach = reach}).back(), meets);
    // Another's ring there, clear of the control, still moves it.
    const Rect other{{-60, 50}, {60, 110}};
    EXPECT_NE(PointerMarks(tip, control, spacing, clearance, 0, {.shown = {other}, .reach = reach}).back(), meets);
}

TEST(PointerMarks, TheLastStandsBesideTheControlAndNoOther) {
    const float spacing = 26;
    const float clearance = 20;
    const float far = 120;
    const float reach = 9;
    const auto covers = [&](const Rect& thing, Vec2 mark) {
        return thing.Overlaps({mark - Vec2{reach}, mark + Vec2{reach}});
    };
    const Vec2 tip{0, 0};
    const Rect control{{600, -32}, {664, 32}};
    const Rect kept = control.Inset({-clearance, -clearance, -clearance, -clearance});
    const Vec2 meets = PointerMarks(tip, control, spacing, clearance, far).back();
    ASSERT_EQ(meets, Vec2(kept.min.x, 0));
    const Rect neighbour{{meets.x - 40, -30}, {meets.x + 5, 30}};
    const Rect letters{{meets.x - 60, -40}, {meets.x + 15, 10}};
    const Rect plate{{meets.x - 120, -13}, {meets.x + 10, 13}};
    // The control in the screen's corner, a button right beside it and a plate right under both: no place beside the
    // control, even a step further out, lies on none of them.
    const Rect corner{{-640, -360}, {control.max.x + 6, control.max.y + 6}};
    const Rect beside{{control.min.x - 60, -30}, {control.min.x, 30}};
    const Rect under{{control.min.x - 110, control.min.y - 48}, {control.max.x - 2, control.min.y - 6}};
    const auto onFrame = [&](Vec2 mark) {
        const Vec2 nearest = glm::clamp(mark, control.min, control.max);
        // On the grown frame, or a little further out where the way to the frame would cut its corner.
        const float away = std::max(std::abs(mark.x - nearest.x), std::abs(mark.y - nearest.y)) - clearance;
        return away > -0.01f && away <= reach;
    };
    struct Case {
        const char* name;
        PointerRoom room;
        bool isMoved;
        bool isShown;
        bool isLed = true;
    };
    const Case cases[] = {
        {"nothing beside the control", {.reach = reach}, false, true},
        {"a neighbouring button there", {.buttons = {neighbour}, .reach = reach}, true, true},
        {"a name's plate there", {.shown = {plate}, .reach = reach}, true, true},
        {"letters there", {.kept = {letters}, .reach = reach}, true, true},
        {"the screen's edge there", {.area = {{-640, -5}, {640, 360}}, .reach = reach}, true, true},
        {"no free place around", {.kept = {control.Inset({-60, -60, -60, -60})}, .reach = reach}, false, false, false},
        {"hemmed in by a button, a plate and the screen's edges",
         {.buttons = {beside}, .shown = {under}, .area = corner, .reach = reach},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> marks = PointerMarks(tip, control, spacing, clearance, far, c.room);
        for (const Vec2 mark : marks) {
            for (const Rect& thing : c.room.buttons) EXPECT_FALSE(covers(thing, mark)) << c.name;
            for (const Rect& thing : c.room.shown) EXPECT_FALSE(covers(thing, mark)) << c.name;
        }
        ASSERT_EQ(!marks.empty(), c.isLed) << c.name;
        if (!c.isLed) continue;
        const Vec2 last = marks.back();
        EXPECT_EQ(onFrame(last), c.isShown) << c.name << ": the last beside the control";
        if (!c.isShown) continue;
        EXPECT_EQ(last != meets, c.isMoved) << c.name;
        for (const Rect& thing : c.room.kept) EXPECT_FALSE(covers(thing, last)) << c.name;
        // The nearest free place level with the control: just past what took the meeting point, or round the corner
        // where the place just past it would stand beyond the control's side, off its corner.
        EXPECT_LE(glm::distance(last, meets), 40 + reach + clearance) << c.name;
        const bool isLevel = (last.x >= control.min.x && last.x <= control.max.x) ||
                             (last.y >= control.min.y && last.y <= control.max.y);
        EXPECT_TRUE(isLevel) << c.name << ": " << last.x << "," << last.y;
        EXPECT_TRUE(std::ranges::none_of(marks, [&](Vec2 mark) { return kept.Inset({1, 1, 1, 1}).Contains(mark); }))
            << c.name << ": the way does not cross the control";
    }

    // The menu's case, as the HUD lays it out. The way to the menu's middle meets its frame on the bag.
    const Rect menu{{570, 290}, {634, 354}};
    const Rect bag{{510, 292}, {570, 352}};
    const Rect mapName{{502.4f, 261}, {591.6f, 281}};
    const Rect overHead{{307.1f, 205.9f}, {398.6f, 225.9f}};
    const Rect column{{416, 176}, {458, 218}};
    const PointerRoom hud{.kept = {mapName, overHead},
                          .buttons = {menu, bag, {{450, 292}, {510, 352}}, column},
                          .area = {{-640, -360}, {640, 360}},
                          .reach = reach};
    const Vec2 from{184.8f, 146.2f};
    const float menuClearance = reach;
    ASSERT_TRUE(covers(bag, PointerMarks(from, menu, spacing, menuClearance, far).back()));
    // The way there crosses a column of buttons: the row runs whole from the tip, over it, to a place beside the menu
    // on none of them.
    const std::vector<Vec2> marks = PointerMarks(from, menu, spacing, menuClearance, far, hud);
    ASSERT_FALSE(marks.empty());
    EXPECT_LE(glm::distance(from, marks.front()), spacing + 0.01f) << "begins at the tip";
    const Vec2 last = marks.back();
    for (const Rect& button : hud.buttons) EXPECT_TRUE(button == menu || !covers(button, last));
    EXPECT_LT(last.y, menu.min.y) << "under the menu";
    EXPECT_TRUE(last.x >= menu.min.x && last.x <= menu.max.x) << "under the menu";
    EXPECT_FALSE(covers(bag, last));
    EXPECT_FALSE(mapName.Overlaps({last - Vec2{1.5f * reach}, last + Vec2{1.5f * reach}}))
        << "well clear of the letters";
    Vec2 previous = marks.front();
    for (const Vec2 mark : marks) {
        EXPECT_FALSE(covers(mapName, mark) || covers(overHead, mark)) << mark.x << "," << mark.y;
        EXPECT_LE(glm::distance(previous, mark), 1.5f * spacing) << mark.x << "," << mark.y << ": one unbroken row";
        previous = mark;
    }

    // With the map's name on its bar and the minimap under it, every place beside the menu, even a step further out,
    // lies on the bar, on the bag or off the screen, and the row's way there ends over them: no mark is drawn over any
    // of them, so none is drawn, and the lit ring alone marks the menu.
    const Rect nameBar{{462, 258}, {632, 284}};
    const Rect minimap{{462, 84}, {632, 254}};
    PointerRoom withMap = hud;
    withMap.shown = {nameBar, minimap};
    EXPECT_TRUE(PointerMarks(from, menu, spacing, menuClearance, far, withMap).empty());
}

// A way that comes at a long row from off its end meets the grown frame in a corner's square, beyond the row: the
// last mark stands beside the row instead, level with it, on the side that the way reaches or, at the corner, faces;
// and where that side is taken, on another side, level with the control too.
TEST(PointerMarks, TheLastStandsLevelWithTheControlNotOffItsCorner) {
    const float spacing = 26;
    const float clearance = 20;
    const float reach = 9;
    const Rect row{{0, 0}, {420, 84}};
    struct Case {
        const char* name;
        Vec2 tip;
        int side;  // 0: left or right of the row, 1: above or below it
    };
    const Case cases[] = {
        {"from the right, just below the row", {900, -100}, 0},
        {"from the left, just above the row", {-400, 160}, 0},
        {"from below, under its end", {500, -400}, 1},
        {"from straight below", {210, -400}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> marks = PointerMarks(c.tip, row, spacing, clearance, 120, {.reach = reach});
        ASSERT_FALSE(marks.empty()) << c.name;
        const Vec2 last = marks.back();
        const int along = 1 - c.side;
        EXPECT_GE(last[along], row.min[along] + reach - 0.01f) << c.name << ": level with the row";
        EXPECT_LE(last[along], row.max[along] - reach + 0.01f) << c.name << ": level with the row";
        const float away = std::min(std::abs(last[c.side] - row.min[c.side]), std::abs(last[c.side] - row.max[c.side]));
        EXPECT_NEAR(away, clearance, 0.01f) << c.name << ": on the frame";
    }

    // The guardian book's first cell, at the list's left edge, with the tip far below it and cards under it and
    // beside it: the frame's free places lie on its left side, and the last mark stands there level with the cell, the
    // way to it cutting the grown frame's corner, not in the corner beside the card under the cell.
    const Rect cell{{40, 0}, {144, 104}};
    const PointerRoom list{.buttons = {{{40, -110}, {144, -4}}, {{148, 0}, {252, 104}}, {{148, -110}, {252, -4}}},
                           .area = {{0, -720}, {1280, 720}},
                           .reach = reach};
    const std::vector<Vec2> marks = PointerMarks({90, -400}, cell, spacing, clearance, 120, list);
    ASSERT_FALSE(marks.empty());
    const Vec2 beside = marks.back();
    EXPECT_LT(beside.x, cell.min.x) << "on its left";
    EXPECT_GE(beside.y, cell.min.y) << beside.x << "," << beside.y << ": level with the cell";
    EXPECT_LE(beside.y, cell.max.y) << beside.x << "," << beside.y << ": level with the cell";

    // The skill list's framed row with the next row right below it, its icon and button, and the tip off to the lower
    // right: the way meets the frame under the row's end, right over the next row's button, where the last mark reads
    // as pointing at that row; it stands on the framed row's right side instead, level with the row.
    const Rect framed{{0, 0}, {430, 100}};
    const PointerRoom rows{.buttons = {{{311, -72}, {415, -24}}},
                           .shown = {{{15, -84}, {87, -12}}},
                           .area = {{-640, -360}, {1280, 720}},
                           .reach = reach};
    const std::vector<Vec2> toRow = PointerMarks({614.9f, -83.6f}, framed, spacing, clearance, 120, rows);
    ASSERT_FALSE(toRow.empty());
    const Vec2 end = toRow.back();
    EXPECT_NEAR(end.x, framed.max.x + clearance, 0.01f) << end.x << "," << end.y << ": on its right side";
    EXPECT_GE(end.y, framed.min.y) << end.x << "," << end.y << ": level with the row";
    EXPECT_LE(end.y, framed.max.y) << end.x << "," << end.y << ": level with the row";
}

// Guide steps whose way from the tail to the lit control passes the screen's buttons, icons, rules and texts: the row
// runs whole from the tail to a place beside the control, round what it can and over the rest, never broken off at what
// it crosses, and as one even row, each mark further along than the one before. The skill window's tab lit above the
// list, with the tail in the detail panel: the list's first button lies right below the tab and the detail's icon right
// beside it, and a divider crosses the panel. Its skill point field lit under the detail, with the tail above it: the
// detail's last line runs right above the field, from its left end to beyond its right one, and the row comes round
// that line's end rather than leave marks out over it or step them aside.
TEST(PointerMarks, RunWholeFromTheTailToTheControl) {
    const float spacing = 26;
    const float reach = 9;
    const float clearance = reach;
    const float far = 120 - clearance;
    // The screen's pixels, from its top left corner, in the page's space.
    const auto px = [](float x, float y, float width, float height) {
        return Rect{{x - 640, 360 - y - height}, {x - 640 + width, 360 - y}};
    };
    const auto at = [](float x, float y) { return Vec2{x - 640, 360 - y}; };
    const Rect tab = px(240, 73, 236, 62);
    const PointerRoom activeList{
        .kept = {px(129, 154, 100, 24), px(129, 192, 32, 20), px(264, 192, 61, 20), px(345, 177, 96, 22),
                 px(598, 98, 112, 30), px(598, 132, 70, 22), px(598, 158, 85, 20), px(500, 208, 44, 25),
                 px(500, 241, 143, 25), px(500, 266, 78, 25), px(500, 359, 44, 25)},
        .buttons = {px(341, 164, 104, 48), px(341, 262, 104, 48)},
        .shown = {px(45, 152, 72, 72), px(226, 187, 30, 30), px(500, 96, 84, 84), px(500, 188, 744, 12)},
        .area = {{-640, -360}, {640, 360}},
        .reach = reach};
    PointerRoom passiveList = activeList;
    passiveList.kept = {px(129, 154, 84, 24),  px(129, 192, 30, 20), px(370, 177, 50, 22), px(598, 98, 90, 30),
                        px(598, 132, 168, 22), px(500, 208, 44, 25), px(500, 241, 104, 25)};
    passiveList.shown = {px(45, 152, 72, 72), px(500, 96, 84, 84), px(500, 188, 744, 12)};
    const Rect points = px(472, 536, 190, 44);
    const PointerRoom pointsField{
        .kept = {px(598, 98, 64, 30), px(598, 132, 74, 22), px(598, 158, 84, 20), px(500, 208, 43, 25),
                 px(500, 241, 143, 22), px(500, 359, 43, 25), px(500, 392, 143, 22), px(500, 476, 208, 22),
                 px(484, 546, 94, 25), px(590, 546, 12, 25), px(872, 546, 50, 24), px(990, 544, 56, 27)},
        .buttons = {px(948, 531, 140, 54), px(533, 610, 76, 76), px(619, 610, 76, 76), px(705, 610, 76, 76)},
        .shown = {px(500, 96, 84, 84), px(500, 325, 26, 26), px(776, 541, 160, 34), px(774, 540, 36, 36),
                  px(536, 613, 69, 69), px(622, 613, 69, 69), px(708, 613, 69, 69)},
        .area = {{-640, -360}, {640, 360}},
        .reach = reach};
    struct Case {
        const char* name;
        Vec2 tip;
        const Rect& control;
        const PointerRoom& room;
        // Where no bend takes a mark off two lines of text, that mark alone is left out.
        float mostGap;
    };
    const Case cases[] = {
        {"the tab over the active list", at(709, 376), tab, activeList, 2.5f * spacing},
        {"the tab over the passive list", at(716, 336), tab, passiveList, 2.5f * spacing},
        {"the skill points under the detail", at(746.3f, 384.2f), points, pointsField, spacing + 0.01f},
    };
    const auto covers = [&](const Rect& thing, Vec2 mark) {
        return thing.Overlaps({mark - Vec2{reach}, mark + Vec2{reach}});
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> marks = PointerMarks(c.tip, c.control, spacing, clearance, far, c.room);
        EXPECT_GE(marks.size(), 7u) << c.name;
        if (marks.empty()) continue;
        EXPECT_LE(glm::distance(c.tip, marks.front()), 1.5f * spacing) << c.name << ": the row starts at the tail";
        const Vec2 last = marks.back();
        const Vec2 way = glm::normalize(last - c.tip);
        for (std::size_t index = 1; index < marks.size(); ++index) {
            EXPECT_LE(glm::distance(marks[index - 1], marks[index]), c.mostGap)
                << c.name << ": unbroken at " << marks[index].x << "," << marks[index].y;
            // Each mark further along, from the tail and towards the last, than the one before: none steps back or
            // aside past its neighbour.
            EXPECT_GT(glm::distance(c.tip, marks[index]), glm::distance(c.tip, marks[index - 1]) + 0.5f * spacing)
                << c.name << ": further on at " << marks[index].x << "," << marks[index].y;
            EXPECT_GT(glm::dot(marks[index] - marks[index - 1], way), 0.5f * spacing)
                << c.name << ": along the row at " << marks[index].x << "," << marks[index].y;
        }
        // The marks between the tip and the last lie on one bend at most: their offsets from the straight way keep
        // one side, and grow to the bend and shrink after it.
        std::vector<float> offsets;
        for (const Vec2 mark : marks) offsets.push_back((mark - c.tip).x * way.y - (mark - c.tip).y * way.x);
        EXPECT_TRUE(std::ranges::all_of(offsets, [](float off) { return off >= -0.01f; }) ||
                    std::ranges::all_of(offsets, [](float off) { return off <= 0.01f; }))
            << c.name << ": one side of the way";
        const auto top = std::ranges::max_element(offsets, {}, [](float off) { return std::abs(off); });
        const auto nearer = [](float one, float other) { return std::abs(one) + 0.01f < std::abs(other); };
        EXPECT_TRUE(std::is_sorted(offsets.begin(), top + 1, nearer) &&
                    std::is_sorted(std::make_reverse_iterator(offsets.end()), std::make_reverse_iterator(top), nearer))
            << c.name << ": one bend";
        const Vec2 nearest = glm::clamp(last, c.control.min, c.control.max);
        EXPECT_NEAR(std::max(std::abs(last.x - nearest.x), std::abs(last.y - nearest.y)), clearance, reach)
            << c.name << ": the last beside the control";
        for (const Rect& button : c.room.buttons) EXPECT_FALSE(covers(button, last)) << c.name;
        for (const Vec2 mark : marks) {
            for (const Rect& text : c.room.kept) {
                EXPECT_FALSE(covers(text, mark)) << c.name << ": a mark on letters at " << mark.x << "," << mark.y;
            }
        }
    }
}

// The box and the portrait stand inside a panel that holds them rather than hang over its edge, but plainly across it
// where inside they would hide texts; and between two texts they settle into a gap that only just holds them, wherever
// it lies.
TEST(SpeechMove, KeepsInsideAPanelAndSettlesIntoAGap) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-220, -60}, {220, 60}};
    const Rect portrait{{225, -20}, {355, 110}};
    const auto place = [&](const SpeechFit& fit) {
        const Vec2 move = SpeechMove(fit);
        return std::pair{Rect{bubble.min + move, bubble.max + move}, Rect{portrait.min + move, portrait.max + move}};
    };
    const auto within = [](const Rect& rect, const Rect& outer) { return rect.Intersection(outer) == rect; };

    // A button at the top right of a panel that ends short of the screen's edge: centred below it, the portrait
    // would hang over the panel's edge.
    // A panel's frame is drawn inside its edge: they keep a margin inside it, as from the screen's edge.
    const Rect panel{{-300, -330}, {560, 260}};
    const Rect corner{{470, 150}, {540, 210}};
    const Rect framed = panel.Inset({14, 14, 14, 14});
    const auto [box, guide] = place({.subject = corner,
                                     .bubble = bubble,
                                     .portrait = portrait,
                                     .area = screen,
                                     .gap = 20,
                                     .panels = {panel},
                                     .margin = 14});
    EXPECT_TRUE(within(box, framed));
    EXPECT_TRUE(within(guide, framed));
    EXPECT_FALSE(box.Overlaps(corner));
    EXPECT_FALSE(guide.Overlaps(corner));
    // Below a button at the end of a row, the portrait rising over the box keeps off the row, by the margin, and not
    // only off the button.
    const Rect rowPanel{{-600, 100}, {600, 210}};
    const Rect atItsEnd{{480, 130}, {560, 190}};
    const auto [underRow, underRowGuide] = place({.subject = atItsEnd,
                                                  .bubble = bubble,
                                                  .portrait = portrait,
                                                  .area = screen,
                                                  .gap = 20,
                                                  .panels = {rowPanel, {{-620, -340}, {620, 216}}},
                                                  .margin = 14});
    EXPECT_LE(underRow.max.y, rowPanel.min.y);
    EXPECT_LE(underRowGuide.max.y, rowPanel.min.y - 14);
    // Where standing inside a panel would hide texts, they stand across its edge instead, as far across as they must.
    const Rect lower{{-626, -346}, {626, 150}};
    const Rect texts{{-626, -346}, {626, 0}};
    const Rect top{{-100, 200}, {0, 260}};
    const auto [across, acrossGuide] = place({.subject = top,
                                              .bubble = bubble,
                                              .portrait = portrait,
                                              .area = screen,
                                              .gap = 20,
                                              .content = {texts},
                                              .panels = {lower}});
    EXPECT_FALSE(across.Overlaps(texts));
    EXPECT_FALSE(acrossGuide.Overlaps(texts));
    EXPECT_FALSE(across.Overlaps(top));

    // Beside a tall list on the left, texts above and below leave a gap a little taller than the box and the portrait
    // together, away from the list's middle and from every place that the search tries first.
    const Rect list{{-440, -340}, {40, 260}};
    const Rect over{{60, 89}, {626, 282}};
    const Rect under{{60, -346}, {626, -83}};
    const auto [settled, settledGuide] = place(
        {.subject = list, .bubble = bubble, .portrait = portrait, .area = screen, .gap = 20, .content = {over, under}});
    for (const Rect& shown : {settled, settledGuide}) {
        EXPECT_FALSE(shown.Overlaps(over));
        EXPECT_FALSE(shown.Overlaps(under));
        EXPECT_FALSE(shown.Overlaps(list));
    }
}

// Under a row of tabs across the top, beside a panel of texts on the right and a column of icons below the tabs, as on
// the rune screen: wherever the box goes it hides some texts, and it hides them whole; of such places it takes one
// right under the tabs, from which its short tail plainly points at them, rather than one further down the panel, from
// which the tail points at the tabs across an empty stretch.
TEST(SpeechMove, PointsFromNearWhereEveryPlaceHidesTexts) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-180, -41}, {180, 41}};
    const Rect portrait{{177, -20}, {307, 110}};
    const Rect tabs{{-627, 210}, {203, 286}};
    const Rect column{{-298, -273}, {-134, 163}};
    const std::vector<Rect> lines{{{288, 117}, {395, 169}},  {{288, 91}, {354, 137}},   {{204, 54}, {371, 98}},
                                  {{204, 6}, {259, 50}},     {{204, -18}, {371, 26}},   {{204, -94}, {259, -50}},
                                  {{204, -118}, {371, -74}}, {{248, -170}, {313, -126}}};
    const Vec2 move = SpeechMove({.subject = tabs,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .area = screen,
                                  .gap = 22,
                                  .cornerRoom = 34,
                                  // The column's icons are buttons, which count twice.
                                  .content = {column, column, {{204, 82}, {300, 178}}},
                                  .lines = lines,
                                  .panels = {{{-620, -340}, {188, 182}}, {{200, -340}, {620, 182}}},
                                  .margin = 14});
    const Rect box{bubble.min + move, bubble.max + move};
    const Rect guide{portrait.min + move, portrait.max + move};
    EXPECT_LE(tabs.min.y - box.max.y, 2 * 22) << "right under the tabs";
    EXPECT_FALSE(box.Overlaps(column));
    EXPECT_FALSE(guide.Overlaps(column));
    EXPECT_FALSE(box.Overlaps(tabs));
    EXPECT_FALSE(guide.Overlaps(tabs));
    // The lines are given with room around the text for the sprite's edge, which lies outside the frame: what shows is
    // the text under the sprite, less a sliver as thin as the search's last step, which a letter's box has to spare.
    const auto drawn = [](const Rect& rect, float by) { return rect.Inset({by, by, by, by}); };
    for (const Rect& given : lines) {
        const Rect line = drawn(given, 12 + 2);
        const Rect hidden = line.Intersection(drawn(box, -12));
        const Rect behind = line.Intersection(guide);
        const float area = (hidden.Empty() ? 0 : hidden.Size().x * hidden.Size().y) +
                           (behind.Empty() ? 0 : behind.Size().x * behind.Size().y);
        const float whole = line.Size().x * line.Size().y;
        EXPECT_TRUE(area == 0 || area >= whole - 1) << "a piece of the line at " << line.min.y << " shows";
    }
}

// Beside a control with the screen's content far behind the box, level with neither, the tail leaves the box straight
// towards the control: what lies behind its base is not ahead of it.
TEST(SpeechMove, StandsLevelWithAControlBesideItWhateverLiesBehind) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-161, -38}, {161, 38}};
    const Rect portrait{{-291, -20}, {-161, 110}};
    const Rect control{{558, 68}, {622, 132}};
    for (const std::vector<Rect>& content : {std::vector<Rect>{}, {{{-600, -300}, {-500, -250}}}}) {
        const Vec2 move = SpeechMove({.subject = control,
                                      .bubble = bubble,
                                      .portrait = portrait,
                                      .portraitOnRight = false,
                                      .area = screen,
                                      .gap = 22,
                                      .cornerRoom = 34,
                                      .content = content});
        const Rect box{bubble.min + move, bubble.max + move};
        EXPECT_NEAR(box.Center().y, control.Center().y, 0.5f) << content.size() << " things behind";
        EXPECT_NEAR(control.min.x - box.max.x, 22, 0.5f) << content.size() << " things behind";
    }
}

// The hero in the world weighs more than any other content. In a strip with the control at one end and a little of the
// hero at the other, under the place beside the control, the box stands over half the control to keep off him unless
// the control is given a least weight above his.
TEST(SpeechMove, KeepsOffTheControlBeforeTheHero) {
    const Rect strip{{0, -38}, {408, 38}};
    const Rect bubble{{-161, -38}, {161, 38}};
    const Rect portrait{{150, -10}, {160, 0}};
    const Rect control{{0, -32}, {64, 32}};
    const Rect hero{{344, -12}, {408, 12}};
    for (const float least : {0.0f, 17.0f}) {
        const Vec2 move = SpeechMove({.subject = control,
                                      .bubble = bubble,
                                      .portrait = portrait,
                                      .area = strip,
                                      .gap = 22,
                                      .cornerRoom = 34,
                                      .content = std::vector<Rect>(16, hero),
                                      .leastControlWeight = least});
        const Rect box{bubble.min + move, bubble.max + move};
        EXPECT_EQ(!box.Intersection(control).Empty(), least == 0)
            << "the control's least weight " << least << " box " << box.min.x << "-" << box.max.x;
    }
}

// Over the world, where the HUD's buttons crowd round the control and the hero stands beside them, the box stands on
// open ground away from the control rather than over the hero or the buttons.
TEST(SpeechMove, StandsOnOpenGroundFarOffRatherThanOverTheHero) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-190, -300}, {190, -216}};
    const Rect portrait{{170, -280}, {300, -150}};
    const Rect control{{400, -340}, {480, -260}};
    const Rect hero{{-40, -140}, {40, 30}};
    const Rect buttons{{200, -346}, {626, 40}};
    std::vector<Rect> content(16, hero);
    content.insert(content.end(), 2, buttons);
    const Vec2 move = SpeechMove({.subject = control,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .area = screen,
                                  .gap = 22,
                                  .cornerRoom = 34,
                                  .content = content,
                                  .leastControlWeight = 17,
                                  .hero = hero});
    for (const Rect& part : {Moved(bubble, move), Moved(portrait, move)}) {
        EXPECT_FALSE(part.Overlaps(hero)) << part.min.x << "," << part.min.y;
        EXPECT_FALSE(part.Overlaps(buttons)) << part.min.x << "," << part.min.y;
    }
}

// The rows of a list are plates that the box and the portrait cover whole or keep off: a portrait hanging a little
// over a row's edge shows a piece of its frame cut off.
TEST(SpeechMove, KeepsOffTheEdgeOfARow) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-130, -100}, {210, 0}};
    const Rect portrait{{-240, -60}, {-110, 70}};
    const Rect control{{240, -200}, {600, 200}};
    const Rect row{{-250, 60}, {220, 160}};
    const Vec2 move = SpeechMove({.subject = control,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .portraitOnRight = false,
                                  .area = screen,
                                  .gap = 22,
                                  .cornerRoom = 34,
                                  .plates = {row}});
    EXPECT_FALSE(Moved(portrait, move).Overlaps(row)) << Moved(portrait, move).max.y;
    EXPECT_FALSE(Moved(bubble, move).Overlaps(row));
}

// Beside a control as tall as the screen, with content behind the box that it hides less of the nearer it stands to
// the control, the box still leaves its tail the room between them rather than stand against the control's edge.
TEST(SpeechMove, LeavesTheTailItsRoomOffTheControl) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-150, -40}, {150, 40}};
    const Rect portrait{{-270, -20}, {-140, 110}};
    const Rect control{{300, -340}, {600, 276}};
    const float gap = 22;
    const Vec2 move = SpeechMove({.subject = control,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .portraitOnRight = false,
                                  .area = screen,
                                  .gap = gap,
                                  .cornerRoom = 34,
                                  .content = {Rect{{-626, -346}, {0, 282}}}});
    const Rect box = Moved(bubble, move);
    EXPECT_LE(box.max.x, control.min.x - gap + 0.5f) << box.max.x;
    EXPECT_FALSE(Moved(portrait, move).Overlaps(control));
}

// Where keeping off the control costs more than lying over the edge of it, the box still keeps off it: over the
// control's edge it would show no tail and point at nothing. Beside a panel, with the screen full above, below and on
// the far side, as beside the guardian book's cards.
TEST(SpeechMove, KeepsOffTheControlsEdgeRatherThanPointNowhere) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-220, -60}, {220, 60}};
    const Rect portrait{{-355, -20}, {-225, 110}};
    const Rect panel{{200, -60}, {600, 60}};
    std::vector<Rect> content(20, Rect{{-626, -346}, {-300, 282}});
    content.insert(content.end(), 20, Rect{{-300, 80}, {626, 282}});
    content.insert(content.end(), 20, Rect{{-300, -346}, {626, -80}});
    const Vec2 move = SpeechMove({.subject = panel,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .portraitOnRight = false,
                                  .area = screen,
                                  .gap = 20,
                                  .cornerRoom = 34,
                                  .content = content});
    const Rect box{bubble.min + move, bubble.max + move};
    EXPECT_TRUE(!box.Overlaps(panel) || box.Contains(panel.Center())) << box.min.x << " to " << box.max.x;
}

// A frame around a whole screen of cards leaves the box no room beside it: the box lies wholly over the frame, from
// where its tail points in, and of what stands on the cards it hides pictures or descriptions rather than the short
// counts along their foot, which say all they have to say in a few letters.
TEST(SpeechMove, LiesOverASubjectThatFillsTheScreenOffItsShortTexts) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-200, -55}, {200, 55}};
    const Rect portrait{{197, -20}, {327, 110}};
    const Rect cards{{-608, -317}, {608, 257}};
    // Four cards a row, with the frame's inset around each text as the page gives them: a picture, a title, three lines
    // of description, a line of rewards, and the entries left under their caption.
    const auto row = [](float width, float bottom, float top, float aside = 0) {
        std::vector<Rect> row;
        for (const float middle : {-456.0f + aside, -152.0f + aside, 152.0f + aside, 456.0f + aside}) {
            row.push_back({{middle - width / 2, bottom}, {middle + width / 2, top}});
        }
        return row;
    };
    const std::vector<Rect> pictures = row(286, 40, 248);
    std::vector<Rect> descriptions = row(148, -12, 50);
    for (const float middle : {-26.0f, -56.0f, -86.0f}) {
        std::ranges::copy(row(216, middle - 25, middle + 24), std::back_inserter(descriptions));
    }
    std::ranges::copy(row(90, -170, -122, -90), std::back_inserter(descriptions));
    std::ranges::copy(row(90, -170, -122, 90), std::back_inserter(descriptions));
    const std::vector<Rect> rewards = row(68, -180, -112);
    const std::vector<Rect> captions = row(88, -256, -210);
    const std::vector<Rect> counts = row(74, -300, -246);
    struct Case {
        const char* name;
        bool hasPictures;
        bool portraitOnRight;
    };
    for (const Case& c : {Case{"cards with pictures", true, true}, Case{"cards of texts only", false, true},
                          Case{"the portrait on the left", true, false}}) {
        const Rect guide =
            c.portraitOnRight ? portrait : Rect{{-portrait.max.x, portrait.min.y}, {-portrait.min.x, portrait.max.y}};
        std::vector<Rect> content = rewards;
        if (c.hasPictures) {
            // Illustrations weigh twice, as buttons.
            for (const Rect& picture : pictures) content.insert(content.end(), 2, picture);
        }
        std::vector<Rect> lines = descriptions;
        lines.insert(lines.end(), captions.begin(), captions.end());
        lines.insert(lines.end(), counts.begin(), counts.end());
        const Vec2 move = SpeechMove({.subject = cards,
                                      .bubble = bubble,
                                      .portrait = guide,
                                      .portraitOnRight = c.portraitOnRight,
                                      .area = screen,
                                      .gap = 22,
                                      .cornerRoom = 34,
                                      .content = content,
                                      .lines = lines,
                                      .texts = lines,
                                      .textRoom = 10,
                                      // The frame's own sprite, drawn over the whole of it.
                                      .parts = {cards},
                                      // Each card is a panel, too narrow to hold the box.
                                      .panels = row(296, -310, 250),
                                      .margin = 14});
        const Rect box{bubble.min + move, bubble.max + move};
        const Rect shown{guide.min + move, guide.max + move};
        EXPECT_EQ(box.Intersection(cards), box) << c.name << ": wholly over the frame";
        for (const std::vector<Rect>* shortTexts : {&captions, &counts}) {
            for (const Rect& text : *shortTexts) {
                EXPECT_FALSE(box.Overlaps(text)) << c.name << ": the box over the text at " << text.min.x;
                EXPECT_FALSE(shown.Overlaps(text)) << c.name << ": the portrait over the text at " << text.min.x;
            }
        }
    }
}

// A control as large as a panel, as the skill screen's detail frame, with a list of buttons on its left and a line of
// points and a row of buttons below it: the box and the portrait stand over the frame's open ground, hiding none of its
// texts and nothing round it. Where its texts leave no such ground, they keep off the frame as off any control.
TEST(SpeechMove, StandsOverTheOpenGroundOfAControlAsLargeAsAPanel) {
    const Rect screen{{-626, -346}, {626, 282}};
    const Rect bubble{{-150, -41}, {150, 41}};
    const Rect portrait{{-280, -20}, {-150, 110}};
    const Rect detail{{-155, -155}, {620, 280}};
    // The icon, the name, the divider, two levels' lines and the condition, down the frame's left.
    const std::vector<Rect> parts{{{-140, 182}, {-60, 262}}, {{-40, 235}, {70, 260}},   {{-140, 164}, {600, 170}},
                                  {{-140, 130}, {-95, 150}}, {{-140, 98}, {5, 118}},    {{-140, -22}, {-95, 0}},
                                  {{-140, -53}, {5, -33}},   {{-140, -137}, {70, -118}}};
    // Five rows of the list, each an icon, a name, a level, a tick box and its caption, and a button; below the frame
    // the points, the cost and two buttons, and the slots. As the page gives them: buttons with room round them, texts
    // with the sprite's edge.
    const auto grown = [](Rect rect, float by) { return rect.Inset({-by, -by, -by, -by}); };
    std::vector<Rect> content;
    std::vector<Rect> lines{grown({{-155, -210}, {-40, -188}}, 12)};
    for (const float top : {200.0f, 102.0f, 4.0f, -94.0f, -192.0f}) {
        content.insert(content.end(), 2, grown({{-297, top - 50}, {-197, top}}, 22));
        content.push_back(grown({{-594, top - 70}, {-524, top + 10}}, 12));
        content.push_back(grown({{-412, top - 50}, {-388, top - 26}}, 12));
        for (const Rect& text : {Rect{{-510, top - 8}, {-420, top + 14}}, Rect{{-510, top - 50}, {-480, top - 30}},
                                 Rect{{-376, top - 50}, {-316, top - 28}}}) {
            lines.push_back(grown(text, 12));
        }
    }
    for (const Rect& button : {Rect{{310, -223}, {445, -173}}, Rect{{460, -223}, {618, -173}}}) {
        content.insert(content.end(), 2, grown(button, 22));
    }
    content.push_back(grown({{140, -215}, {295, -180}}, 12));
    for (float left = -105; left < 570; left += 86) {
        content.insert(content.end(), 2, grown({{left, -330}, {left + 75, -255}}, 22));
    }
    struct Case {
        const char* name;
        bool isFull;
    };
    for (const Case& c : {Case{"open ground on the right", false}, Case{"texts across the whole frame", true}}) {
        std::vector<Rect> shown = parts;
        if (c.isFull) {
            for (float top = 150; top > -150; top -= 30) shown.push_back({{20, top - 20}, {600, top}});
        }
        const Vec2 move = SpeechMove({.subject = detail,
                                      .bubble = bubble,
                                      .portrait = portrait,
                                      .portraitOnRight = false,
                                      .area = screen,
                                      .gap = 22,
                                      .cornerRoom = 34,
                                      .content = content,
                                      .lines = lines,
                                      .texts = lines,
                                      .textRoom = 10,
                                      .frameInset = 12,
                                      .parts = shown,
                                      .panels = {detail, {{-620, -340}, {-170, 225}}, {{-155, -340}, {620, -240}}},
                                      .margin = 14});
        const Rect box{bubble.min + move, bubble.max + move};
        const Rect guide{portrait.min + move, portrait.max + move};
        for (const Rect& part : shown) {
            EXPECT_FALSE(box.Overlaps(part)) << c.name << ": the box over the frame's part at " << part.min.y;
            EXPECT_FALSE(guide.Overlaps(part)) << c.name << ": the portrait over the frame's part at " << part.min.y;
        }
        if (!c.isFull) {
            EXPECT_EQ(box.Union(guide).Intersection(detail), box.Union(guide)) << c.name << ": over the frame";
            for (const std::vector<Rect>* things : {&std::as_const(content), &std::as_const(lines)}) {
                for (const Rect& thing : *things) {
                    EXPECT_FALSE(box.Overlaps(thing)) << c.name << ": the box over what lies at " << thing.min.x;
                    EXPECT_FALSE(guide.Overlaps(thing)) << c.name << ": the portrait over what lies at " << thing.min.x;
                }
            }
        } else {
            EXPECT_FALSE(box.Overlaps(detail)) << c.name << ": off the frame";
        }
    }
}

// Under a row of tabs across the screen's top, the rune screen's panel on the right holds a header (icon, name, level)
// right where the portrait stands beside the row's end, and the tree on the left its nodes. Wherever the box and the
// portrait stand, they hide a text whole or keep off it, never leaving a strip of its letters along their edge.
TEST(SpeechMove, LeavesNoStripOfLettersShowingAlongItsEdge) {
    const Rect tabs{{-627, 210}, {203, 286}};
    const Rect bubble{{-102, 112}, {278, 194}};
    const Rect portrait{{275, 132}, {405, 262}};
    // As the page gives them, grown by the frame's inset, buttons twice: the header's icon, two rules across the panel,
    // a tab, the tree's nodes and the marks on them, and the buttons at the tree's foot; the panel's lines of text.
    const Rect icon{{204, 82}, {300, 178}};
    std::vector<Rect> content = {
        icon, icon, {{204, 34}, {616, 70}}, {{204, -230}, {616, -194}}, {{-230, 194}, {14, 296}}};
    for (const float top : {163.0f, 27.0f, -109.0f})
        content.insert(content.end(), 2, Rect{{-298, top - 164}, {-134, top}});
    for (const Rect& mark :
         {Rect{{-288, 9}, {-144, 153}}, Rect{{-272, 25}, {-160, 137}}, Rect{{-247, 16}, {-185, 64}},
          Rect{{-230, -7}, {-202, 33}}, Rect{{-272, -111}, {-160, 1}}, Rect{{-247, -120}, {-185, -72}},
          Rect{{-230, -143}, {-202, -103}}, Rect{{-272, -247}, {-160, -135}}, Rect{{-6, -346}, {198, -248}},
          Rect{{14, -266}, {80, -200}}, Rect{{4, -274}, {188, -192}}}) {
        content.push_back(mark);
    }
    const std::vector<Rect> lines = {{{288, 117}, {395, 169}}, {{288, 91}, {354, 137}}, {{204, 54}, {372, 98}},
                                     {{204, 6}, {260, 50}},    {{204, -18}, {372, 26}}, {{204, -94}, {260, -50}},
                                     {{204, -118}, {372, -74}}};
    const float inset = 12;
    const Vec2 move = SpeechMove({.subject = tabs,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .area = {{-626, -346}, {626, 296}},
                                  .gap = 22,
                                  .cornerRoom = 34,
                                  .content = content,
                                  .lines = lines,
                                  .texts = lines,
                                  .textRoom = 10,
                                  .frameInset = inset,
                                  .parts = {tabs},
                                  .panels = {{{-620, -340}, {188, 182}}, {{200, -340}, {620, 182}}},
                                  .margin = 14});
    const Rect sprite = Rect{bubble.min + move, bubble.max + move}.Inset({-inset, -inset, -inset, -inset});
    const Rect guide{portrait.min + move, portrait.max + move};
    EXPECT_FALSE(guide.Overlaps(tabs));
    for (const Rect& line : lines) {
        const Rect letters = line.Inset({inset, inset, inset, inset});
        for (const Rect& over : {sprite, guide}) {
            const Rect hidden = over.Intersection(letters);
            EXPECT_TRUE(hidden.Empty() || hidden == letters)
                << "the letters at " << letters.min.x << ", " << letters.min.y;
        }
    }
}

// Beside a list, between a text above and one below with less room than the box keeps off texts: the portrait above
// and the box below stand as far off the one as off the other, rather than the narrow portrait going right up to its
// text.
TEST(SpeechMove, SharesTooLittleRoomBetweenTheTextsAboveAndBelow) {
    // A band of the screen with a text along either edge.
    const Rect screen{{-626, -100}, {626, 140}};
    const Rect bubble{{-161, -38}, {161, 38}};
    const Rect portrait{{164, -20}, {294, 110}};
    // Its middle, which the box would stand level with, lies nearer the text above than the one below.
    const Rect list{{-600, -292}, {-200, 268}};
    // As the page gives them: the texts with the frame's inset around them; the two leave 160 for the 148 of the box
    // and the portrait, where each would keep 10 off them.
    const Rect above{{-200, 100}, {500, 140}};
    const Rect below{{-200, -100}, {500, -60}};
    const Vec2 move = SpeechMove({.subject = list,
                                  .bubble = bubble,
                                  .portrait = portrait,
                                  .area = screen,
                                  .gap = 22,
                                  .cornerRoom = 34,
                                  .lines = {above, below},
                                  .texts = {above, below},
                                  .textRoom = 10});
    const Rect box{bubble.min + move, bubble.max + move};
    const Rect guide{portrait.min + move, portrait.max + move};
    const float overGuide = above.min.y - guide.max.y;
    const float underBox = box.min.y - below.max.y;
    EXPECT_GT(overGuide, 4);
    EXPECT_GT(underBox, 4);
    EXPECT_NEAR(overGuide, underBox, 1.5f);
}

// What the box shows of its text: the characters as drawn, in world space.
Rect DrawnText(Label& label) {
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int index = 0; index < label.CharacterCount(); ++index) {
        const Rect character = label.CharacterRect(index);
        if (character.Size().x > 0) drawn = drawn.Union(character.Transformed(label.GetNode().WorldMatrix()));
    }
    return drawn;
}

// The text stands inside the box's frame, level with its middle; the tap mark stands inside the frame, off the text and
// the portrait. On either side, for one line and for three, and with no mark.
TEST_F(TutorialTest, TheTextAndTheTapMarkStandInsideTheBoxApart) {
    struct Case {
        const char* name;
        int text;
        bool isRight;
        bool waitsForTouch;
    };
    const Case cases[] = {
        {"one line, right", 10212, true, true},    {"one line, left", 10212, false, true},
        {"three lines, right", 10119, true, true}, {"three lines, left", 10119, false, true},
        {"a long text, right", 10101, true, true}, {"three lines, no mark", 10119, false, false},
        {"one line, no mark", 10212, true, false},
    };
    std::string steps;
    for (const Case& c : cases) {
        steps += fmt::format(R"(<Item field="tutorialObjs" systemStrIndex="{}" isRight="{}" waitsForTouch="{}"/>)",
                             c.text, c.isRight, c.waitsForTouch);
    }
    const Ref<UITutorialBase> page = Open(steps);
    UITutorialTextBox& box = *page->textBox;
    for (const Case& c : cases) {
        Step();
        const Rect frame = box.Bg->WorldRect().Inset({12, 12, 12, 12});
        const Rect guide = box.npcIcon->WorldRect();
        const Rect text = DrawnText(*box.textLabel);
        EXPECT_NEAR(text.Center().y, frame.Center().y, 2) << c.name;
        EXPECT_EQ(frame.Intersection(text), text) << c.name;
        // Across, in the middle of what shows of the frame beside the portrait, the mark's room at the far end aside.
        const float shown = c.isRight ? (frame.min.x + guide.min.x) / 2 : (guide.max.x + frame.max.x) / 2;
        const float markRoom = !c.isRight && c.waitsForTouch ? 30.0f : 0.0f;
        EXPECT_NEAR(text.Center().x, shown - markRoom / 2, 2) << c.name;
        ASSERT_EQ(box.touchIcon->ActiveSelf(), c.waitsForTouch) << c.name;
        if (c.waitsForTouch) {
            const Rect mark = box.touchIcon->Get<Widget>()->WorldRect();
            EXPECT_EQ(frame.Intersection(mark), mark) << c.name << ": inside the frame";
            EXPECT_FALSE(mark.Overlaps(text)) << c.name;
            EXPECT_FALSE(mark.Overlaps(guide)) << c.name;
            // In the bottom right corner on either side, as the next mark stands in every box.
            EXPECT_GT(mark.min.x, text.Center().x) << c.name;
            EXPECT_LT(mark.Center().y, frame.Center().y) << c.name;
        }
        page->NextCall();
    }
}

// Every line of a guide's text, as the table breaks it, fits the bubble whole: the bubble never breaks one again,
// inside a phrase or before a last word that would stand alone.
TEST_F(TutorialTest, TheGuidesLinesFitTheBubbleAsTheTableBreaksThem) {
    std::vector<int> texts;
    for (const char* guide :
         {"UISkillTutorial", "UIPassiveSkillTutorial", "UIGuardianTutorial", "UIItemLevelUpTutorial",
          "UIItemEnchantTutorial", "UIItemGradeupTutorial", "UIItemComposeTutorial", "UIItemOptionChanageTutorial",
          "UICraftTutorial", "UITrainingTutorial", "UIChallengeTutorial", "UIBattleTutorial", "UIQuestHuntTutorial",
          "UIItemInheritanceTutorial", "UIRuneTutorial"}) {
        const Ref<Node> tutorial =
            Spawn(fmt::format(R"(<Include path="UI/IngameTutorial/{}"/>)", guide), menu->goMenuRoot);
        for (const IngameTutorialObj& step : tutorial->Get<UITutorialBase>()->tutorialObjs) {
            if (step.systemStrIndex != 0) texts.push_back(step.systemStrIndex);
        }
        tutorial->DestroyNow();
    }
    ASSERT_GT(texts.size(), 50u);
    const Ref<UITutorialBase> page = Open();
    Label& label = *page->textBox->textLabel;
    for (const int text : texts) {
        for (const bool isRight : {true, false}) {
            ASSERT_TRUE(page->textBox->SetText(text, isRight)) << text;
            const auto lines = std::ranges::count(label.Text(), '\n') + 1;
            EXPECT_EQ(label.LineCount(), lines) << text << ": " << label.Text();
        }
    }
}

// A short text has a smaller box than a long one, which fills the template's; either way the box's near end runs under
// the portrait, on either side, far enough that the frame's ornament at its upper corner lies wholly under the portrait
// and the one at its lower corner shows whole below it, and the text stays inside the box's frame.
TEST_F(TutorialTest, TheSpeechBoxIsSizedToItsText) {
    const Ref<UITutorialBase> page = Open(R"(
        <Item field="tutorialObjs" systemStrIndex="5004"/>
        <Item field="tutorialObjs" systemStrIndex="10101"/>
        <Item field="tutorialObjs" systemStrIndex="5004" isRight="false"/>
        <Item field="tutorialObjs" systemStrIndex="10101" isRight="false"/>)");
    const UITutorialTextBox& box = *page->textBox;
    std::vector<float> widths;
    for (const char* step : {"short, right", "long, right", "short, left", "long, left"}) {
        Step();
        const Rect bubble = box.Bg->WorldRect();
        const Rect guide = box.npcIcon->WorldRect();
        const Rect text = box.textLabel->WorldRect();
        widths.push_back(bubble.Size().x);
        const bool isRight = page->tutorialObjs[page->currStep].isRight;
        // The frame's corner ornaments are squares 15 across, their middles 15 inside the sprite's corners.
        const float nearX = isRight ? bubble.max.x - 15 : bubble.min.x + 15;
        const auto ornament = [&](float y) { return Rect{{nearX - 7.5f, y - 7.5f}, {nearX + 7.5f, y + 7.5f}}; };
        const Rect upper = ornament(bubble.max.y - 15);
        const Rect lower = ornament(bubble.min.y + 15);
        EXPECT_EQ(guide.Intersection(upper), upper) << step << ": the upper ornament lies wholly under the portrait";
        EXPECT_FALSE(guide.Overlaps(lower)) << step << ": the lower ornament shows whole below the portrait";
        EXPECT_EQ(bubble.Inset({12, 12, 12, 12}).Intersection(text), text) << step;
        page->Touch();
    }
    EXPECT_LT(widths[0], widths[1] - 100);
    // With the portrait on the left, the box runs on past the text by the tap mark's room.
    EXPECT_FLOAT_EQ(widths[0] + 30, widths[2]);
    EXPECT_FLOAT_EQ(widths[1] + 30, widths[3]);
    // The template's box ends 15 under the portrait; the box runs 15 further under it.
    EXPECT_GE(box.Bg->Size().x, 420 + 30 + 15) << "a long text all but fills the template's box";
    EXPECT_LE(box.Bg->Size().x, 474 + 30 + 15);
}

// A step that waits for a call shows no tap mark, and its box leaves no room for one: it is narrower, and the portrait
// still stands over its frame's end.
TEST_F(TutorialTest, ABoxWithoutTheTapMarkLeavesNoRoomForIt) {
    const Ref<UITutorialBase> page = Open(R"(
        <Item field="tutorialObjs" systemStrIndex="5004"/>
        <Item field="tutorialObjs" systemStrIndex="5004" waitsForTouch="false"/>)");
    const UITutorialTextBox& box = *page->textBox;
    Step();
    const float withMark = box.Bg->WorldRect().Size().x;
    page->Touch();
    Step();
    ASSERT_FALSE(box.touchIcon->ActiveSelf());
    const Rect bubble = box.Bg->WorldRect();
    const Rect text = box.textLabel->WorldRect();
    EXPECT_NEAR(bubble.Size().x, withMark - 30, 1);
    EXPECT_EQ(bubble.Inset({12, 12, 12, 12}).Intersection(text), text);
    EXPECT_NEAR(box.npcIcon->WorldRect().min.x - bubble.max.x, -30, 1) << "the box's end runs under the portrait";
}

// A panel's wide action button below the step's control keeps the box off, with room to spare, as a smaller button
// does.
TEST_F(TutorialTest, TheSpeechBoxKeepsOffAWideButtonWithRoomToSpare) {
    const Ref<Node> below = Spawn(R"(<Box size="1">
            <Tap name="Action" sprite="button" size="500 64" position="0 -30"/>
        </Box>)",
                                  menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Button" active="false" size="100 40" position="0 120"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Button"/>)");
    Step(3);
    const Rect sprite = page->textBox->Bg->WorldRect();
    const Rect action = below->FindInTree("Action")->Get<Widget>()->WorldRect();
    EXPECT_FALSE(sprite.Inset({-10, -10, -10, -10}).Overlaps(action));
}

// The ring lit round a button glows over whatever stands there: the box and the portrait stand clear of it as it
// draws, not only of the button, as beside the skill window's level-up button at the bottom right.
TEST_F(TutorialTest, TheSpeechBoxAndThePortraitKeepClearOfTheLitRing) {
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Button" active="false" size="176 70" position="540 -198"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Button" effectIndex="0" size="160 54"/>)");
    // The ring's art is wholly opaque out to nine tenths of its half width, at the largest it grows to as it pulses.
    float half = 0;
    Vec2 middle{0};
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (const Ref<ParticleEmitter>& particles :
             page->effectList.at(0)->GetNode().GetAllInTree<ParticleEmitter>(Node::Search::All)) {
            for (const ParticleQuad& quad : particles->Quads(Quat{1, 0, 0, 0})) {
                half = std::max(half, glm::distance(quad.corners[0], quad.corners[3]) / 2);
                middle = (Vec2(quad.corners[0]) + Vec2(quad.corners[2])) / 2.0f;
            }
        }
    }
    ASSERT_GT(half, 0) << "the ring shows";
    const float ring = 0.9f * half;
    const auto apart = [&](const Rect& rect) { return glm::distance(middle, glm::clamp(middle, rect.min, rect.max)); };
    EXPECT_GE(apart(page->textBox->Bg->WorldRect().Inset({12, 12, 12, 12})), ring) << "the box's frame";
    EXPECT_GE(apart(page->textBox->npcIcon->WorldRect()), ring) << "the portrait";
    EXPECT_TRUE(page->textBox->tail->GetNode().ActiveSelf()) << "and its tail points at the button";
}

// The box keeps off a text of the screen below, but not off one that is faded out and shows nothing.
TEST_F(TutorialTest, TheSpeechBoxKeepsOffTextsThatShow) {
    for (const float alpha : {1.0f, 0.0f}) {
        const Ref<Node> below = Spawn(fmt::format(R"(<Box size="1" alpha="{}">
                <Label text="가방에 빈 칸이 부족합니다." size="360 90" position="0 20"/>
            </Box>)",
                                                  alpha),
                                      menu->goMenuRoot);
        const Ref<UITutorialBase> page = Open(R"(
            <Box name="Button" active="false" size="100 40" position="0 120"/>
            <Item field="tutorialObjs" systemStrIndex="5001" obj="Button"/>)");
        Step(3);
        const Rect bubble = page->textBox->Bg->WorldRect();
        const Rect text = below->GetInTree<Label>(Node::Search::All)->WorldRect();
        const Rect button = page->tutorialObjs[0].obj->Get<Widget>()->WorldRect();
        if (alpha > 0) {
            EXPECT_FALSE(bubble.Overlaps(text)) << "a text that shows";
        } else {
            EXPECT_LT(bubble.max.y, button.min.y) << "below the button, over the faded text";
            EXPECT_NEAR(bubble.Center().x, button.Center().x, 1);
        }
        page->GetNode().Destroy();
        below->Destroy();
        Step();
    }
}

// Below a screen's title bar the box and the portrait may stand right under its line, where the screen's first row
// leaves them no more room, but never in the bar.
TEST_F(TutorialTest, TheSpeechBoxStandsRightUnderTheTitleBarWhereThatHidesNothing) {
    std::string icons;
    for (const int y : {60, -100, -260}) {
        for (const int x : {-20, 140, 300, 460}) {
            icons += fmt::format(R"(<Sprite sprite="icon_menu" size="140" position="{} {}"/>)", x, y);
        }
    }
    const Ref<Node> below = Spawn(fmt::format(R"(<Box size="1">{}</Box>)", icons), menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="List" active="false" size="520 620" position="-360 -30"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="List"/>)");
    Step(3);
    const float barLine = page->GetNode().Get<Widget>()->WorldRect().max.y - 64;
    const Rect bubble = page->textBox->Bg->WorldRect();
    const Rect portrait = page->textBox->npcIcon->WorldRect();
    EXPECT_LE(std::max(bubble.max.y, portrait.max.y), barLine + 0.5f);
    for (const Ref<Sprite>& icon : below->GetAllInTree<Sprite>()) {
        EXPECT_FALSE(bubble.Overlaps(icon->WorldRect()));
        EXPECT_FALSE(portrait.Overlaps(icon->WorldRect()));
    }
    EXPECT_TRUE(page->textBox->tail->GetNode().ActiveSelf()) << "and points at the list beside it";
}

// An illustration or a model of the screen below is what the player has to see: the box keeps off it. A picture that
// a screen's buttons or texts stand on is their backdrop, which the box may lie over. A picture drawn from a texture
// weighs as one from the atlases.
TEST_F(TutorialTest, TheSpeechBoxKeepsOffIllustrationsAndModelsButNotBackdrops) {
    struct Case {
        const char* name;
        const char* below;
        bool keepsOff;
    };
    const Case cases[] = {
        {"an illustration", R"(<Sprite name="Picture" sprite="battle_arena" size="360 200" position="0 -20"/>)", true},
        {"a model", R"(<ModelView name="Picture" size="360 200" position="0 -20" camera="Eye">
                          <Camera name="Eye" background="Color" backgroundColor="00000000"/>
                        </ModelView>)",
         true},
        {"a backdrop with a button on it",
         R"(<Sprite name="Picture" sprite="battle_arena" size="360 200" position="0 -20"/>
            <Tap sprite="button" size="60" position="-150 -90"/>)",
         false},
        {"an illustration of a texture", R"(<Picture name="Picture" size="360 200" position="0 -20"/>)", true},
    };
    for (const Case& c : cases) {
        const Ref<Node> below = Spawn(fmt::format(R"(<Box size="1">{}</Box>)", c.below), menu->goMenuRoot);
        if (const Ref<Picture> picture = below->FindInTree("Picture")->Get<Picture>()) {
            picture->SetTexture(std::make_shared<Texture>(Image(4, 4, Pixel(255))));
        }
        const Ref<UITutorialBase> page = Open(R"(
            <Box name="Button" active="false" size="100 40" position="0 120"/>
            <Item field="tutorialObjs" systemStrIndex="5001" obj="Button"/>)");
        Step(3);
        const Rect bubble = page->textBox->Bg->WorldRect();
        const Rect guide = page->textBox->npcIcon->WorldRect();
        const Rect picture = below->FindInTree("Picture")->Get<Widget>()->WorldRect();
        const Rect button = page->tutorialObjs[0].obj->Get<Widget>()->WorldRect();
        if (c.keepsOff) {
            EXPECT_FALSE(bubble.Overlaps(picture)) << c.name;
            EXPECT_FALSE(guide.Overlaps(picture)) << c.name;
        } else {
            EXPECT_LT(bubble.max.y, button.min.y) << c.name << ": below the button, over the backdrop";
            EXPECT_NEAR(bubble.Center().x, button.Center().x, 1) << c.name;
        }
        page->GetNode().Destroy();
        below->Destroy();
        Step();
    }
}

// A text that would lie just beside the portrait: the box and the portrait keep the room from it that they keep from a
// button, rather than stand against it, the box's frame beyond its sprite's edge and the portrait from its own.
TEST_F(TutorialTest, TheSpeechBoxAndThePortraitKeepRoomFromATextBesideThem) {
    constexpr std::string_view steps = R"(
        <Box name="Button" active="false" size="100 40" position="0 120"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Button"/>)";
    Ref<UITutorialBase> page = Open(steps);
    Step(3);
    const Rect alone = page->textBox->npcIcon->WorldRect();
    page->GetNode().DestroyNow();
    Step();

    const Ref<Node> below = Spawn(R"(<Box size="1"><Label text="골드가 부족합니다."/></Box>)", menu->goMenuRoot);
    Label& label = *below->GetInTree<Label>(Node::Search::All);
    Step();
    const Rect drawn = DrawnText(label);
    const Vec2 by{alone.max.x + 4 - drawn.min.x, alone.Center().y - drawn.Center().y};
    label.GetNode().SetPosition(label.GetNode().Position() + Vec3(by, 0));
    page = Open(steps);
    Step(3);
    const Rect text = DrawnText(label);
    const Rect guide = page->textBox->npcIcon->WorldRect();
    const Rect bubble = page->textBox->Bg->WorldRect().Inset({12, 12, 12, 12});
    const auto apart = [](const Rect& a, const Rect& b) {
        const Vec2 gap = glm::max(a.min - b.max, b.min - a.max);
        return std::max(gap.x, gap.y);
    };
    EXPECT_GE(apart(text, guide), 9) << "the portrait";
    EXPECT_GE(apart(text, bubble), 21) << "the box's frame";
    below->Destroy();
}

// The tail leaves the edge that faces the step's control, points at it, and goes with a step that shows none.
TEST_F(TutorialTest, TheBubblesTailPointsAtTheStepsControl) {
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Above" active="false" size="64" position="500 300"/>
        <Box name="Below" active="false" size="64" position="-400 -320"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Above"/>
        <Item field="tutorialObjs" systemStrIndex="5002" obj="Below" isTop="true"/>
        <Item field="tutorialObjs" systemStrIndex="5001"/>)");
    const UITutorialTextBox& box = *page->textBox;
    ASSERT_TRUE(box.tail);
    for (const char* step : {"above", "below"}) {
        Step();
        const Rect bubble = box.Bg->WorldRect();
        const Rect tail = box.tail->WorldRect();
        const Vec2 target = page->tutorialObjs[page->currStep].obj->Get<Widget>()->WorldRect().Center();
        ASSERT_TRUE(box.tail->GetNode().Active()) << step;
        const bool isAbove = target.y > bubble.max.y;
        EXPECT_TRUE(isAbove ? tail.max.y > bubble.max.y : tail.min.y < bubble.min.y) << step << ": beyond its edge";
        EXPECT_TRUE(tail.Center().x > bubble.min.x && tail.Center().x < bubble.max.x) << step;
        EXPECT_LE(glm::abs(target.x - tail.Center().x), glm::abs(target.x - bubble.Center().x))
            << step << ": on the side of the bubble nearer the control";
        page->Touch();
    }
    Step();
    EXPECT_FALSE(box.tail->GetNode().Active()) << "a step without a control";
}

// A frame that fills the screen: the box lies over it, off its middle, and its tail points in towards that.
TEST_F(TutorialTest, TheTailPointsIntoAFrameThatFillsTheScreen) {
    const Ref<Node> below = Spawn(R"(<Box size="1">
            <Label text="가방에 빈 칸이 부족합니다." size="900 60" position="0 0"/>
        </Box>)",
                                  menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Whole" active="false" size="1216 574" position="0 -30">
            <Sprite sprite="selection" size="fill"/>
        </Box>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Whole"/>)");
    Step(3);
    const UITutorialTextBox& box = *page->textBox;
    const Rect whole = page->tutorialObjs[0].obj->Get<Widget>()->WorldRect();
    const Rect bubble = box.Bg->WorldRect();
    EXPECT_EQ(bubble.Intersection(whole), bubble);
    EXPECT_FALSE(bubble.Contains(whole.Center()));
    ASSERT_TRUE(box.tail->GetNode().Active());
    const Vec3 tip = box.tail->GetNode().Rotation() * Vec3{0, -1, 0};
    const Vec2 towards = whole.Center() - box.tail->WorldRect().Center();
    EXPECT_GT(glm::dot(Vec2(tip), glm::normalize(towards)), std::cos(glm::radians(46.0f)))
        << "the tail points at " << tip.x << ", " << tip.y;
    below->Destroy();
}

// Where the screen leaves the box room only well aside from its control, the tail still turns far enough to point at
// it.
TEST_F(TutorialTest, TheTailTurnsToAControlFarAside) {
    const Ref<Node> below = Spawn(R"(<Box size="1">
            <Label text="가방에 빈 칸이 부족합니다." size="360 150" position="440 170"/>
        </Box>)",
                                  menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Corner" active="false" size="64" position="590 300"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Corner"/>)");
    Step(3);
    const UITutorialTextBox& box = *page->textBox;
    ASSERT_TRUE(box.tail->GetNode().Active());
    const Rect corner = page->tutorialObjs[0].obj->Get<Widget>()->WorldRect();
    const Vec3 tip = box.tail->GetNode().Rotation() * Vec3{0, -1, 0};
    const Vec2 from = box.tail->WorldRect().Center();
    bool hits = false;
    for (float along = 0; along < 1000 && !hits; along += 1) hits = corner.Contains(from + Vec2(tip) * along);
    EXPECT_TRUE(hits) << "the tail points at " << tip.x << ", " << tip.y;
    below->Destroy();
}

// A control at the right edge, between a column of texts above it and one under it, the portrait on the left: the box
// stands beside it in the gap between the columns, and its tail leaves its side, from which it turns least.
TEST_F(TutorialTest, TheTailLeavesTheBoxsSideForAControlAside) {
    const Ref<Node> below = Spawn(R"(<Box size="1">
            <Label text="가방에 빈 칸이 부족합니다." size="240 210" position="520 255"/>
            <Label text="가방에 빈 칸이 부족합니다." size="240 410" position="520 -155"/>
        </Box>)",
                                  menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Corner" active="false" size="64" position="590 100"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Corner" isRight="false"/>)");
    Step(3);
    const UITutorialTextBox& box = *page->textBox;
    ASSERT_TRUE(box.tail->GetNode().Active());
    const Rect corner = page->tutorialObjs[0].obj->Get<Widget>()->WorldRect();
    const Rect bubble = box.Bg->WorldRect();
    const Rect tail = box.tail->WorldRect();
    const Vec2 from = tail.Center();
    EXPECT_TRUE(bubble.min.y >= 49.5f && bubble.max.y <= 150.5f)
        << "in the gap, " << bubble.min.y << " to " << bubble.max.y;
    EXPECT_GT(tail.max.x, bubble.max.x) << "beyond the box's side";
    EXPECT_TRUE(from.y > bubble.min.y && from.y < bubble.max.y) << from.y;
    const Vec3 tip = box.tail->GetNode().Rotation() * Vec3{0, -1, 0};
    bool hits = false;
    for (float along = 0; along < 1000 && !hits; along += 1) hits = corner.Contains(from + Vec2(tip) * along);
    EXPECT_TRUE(hits) << "the tail points at " << tip.x << ", " << tip.y;
    below->Destroy();
}

// Whether the page is dimmed is each step's to say: shown, hidden, dimming or clear as the step begins, and as the step
// before left it when the step says nothing; the first step too, and a step that shows the shade again after hiding
// it dims as the template does.
TEST_F(TutorialTest, EachStepDimsThePageAsItsDataSays) {
    struct Case {
        const char* background;
        bool isShown;
        bool dims;
    };
    const Case cases[] = {
        {"Keep", true, true},   {"Hide", false, false}, {"Keep", false, false}, {"Show", true, true},
        {"Clear", true, false}, {"Keep", true, false},  {"Opaque", true, true},
    };
    std::string steps;
    for (const Case& c : cases) {
        steps += fmt::format(R"(<Item field="tutorialObjs" systemStrIndex="5001" background="{}"/>)", c.background);
    }
    const Ref<UITutorialBase> page = Open(steps);
    const float authored = page->Bg->GetColor().a;
    ASSERT_GT(authored, 0);
    ASSERT_LT(authored, 1);
    for (size_t step = 0; step < std::size(cases); ++step) {
        Step();
        ASSERT_EQ(page->currStep, static_cast<int>(step));
        const Case& c = cases[step];
        EXPECT_EQ(page->Bg->GetNode().ActiveSelf(), c.isShown) << "step " << step << ", " << c.background;
        if (c.isShown) {
            EXPECT_FLOAT_EQ(page->Bg->GetColor().a, c.dims ? authored : 0) << "step " << step << ", " << c.background;
        }
        page->Touch();
    }
}

// A frame ends short of a button that it would cut through, on the side that keeps the most of it; buttons it takes in
// whole, lies inside or misses leave it be, and a cut that leaves one of those half out goes on to that one.
TEST(FrameOffControls, EndsShortOfAButtonItWouldCutThrough) {
    const Rect frame{{30, 65}, {460, 575}};
    struct Case {
        const char* name;
        std::vector<Rect> controls;
        Rect fit;
    };
    const Case cases[] = {
        {"a button across the bottom edge", {{{332, 30}, {458, 70}}}, {{30, 76}, {460, 575}}},
        {"a button across the right edge", {{{440, 300}, {520, 340}}}, {{30, 65}, {434, 575}}},
        {"a button across the top left corner, cut on its shorter side",
         {{{10, 560}, {100, 600}}},
         {{30, 65}, {460, 554}}},
        {"cells inside, a button outside, the page behind",
         {{{50, 400}, {150, 500}}, {{500, 100}, {600, 140}}, {{0, 0}, {1280, 720}}},
         frame},
        {"a button just touching the frame", {{{100, 575}, {200, 620}}}, frame},
        {"a cut that leaves a cell inside half out, which is cut off in turn",
         {{{332, 30}, {458, 70}}, {{300, 68}, {320, 100}}},
         {{30, 106}, {460, 575}}},
    };
    for (const Case& c : cases) {
        const Rect fit = FrameOffControls(frame, c.controls, 6);
        EXPECT_EQ(fit, c.fit) << c.name;
    }
}

// The shade dims everything but the frame that the step shows. A step that shows a copy of a control, which paints over
// the shade, or nothing, is dimmed all over.
TEST_F(TutorialTest, TheShadeLeavesTheStepsFrameBright) {
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="Frame" active="false" size="300 100" position="200 100"/>
        <Tap name="Copy" active="false" sprite="white" size="64" position="-200 100"/>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Frame"/>
        <Item field="tutorialObjs" systemStrIndex="5002" obj="Copy"/>
        <Item field="tutorialObjs" systemStrIndex="5001"/>)");
    const Ref<UITutorialShade> shade = page->Bg->GetNode().Get<UITutorialShade>();
    ASSERT_TRUE(shade);
    const auto area = [](const std::vector<Rect>& pieces) {
        float sum = 0;
        for (const Rect& piece : pieces) sum += piece.Size().x * piece.Size().y;
        return sum;
    };
    const Rect whole = shade->LocalRect();
    Step();
    const Rect control =
        page->tutorialObjs[0].obj->Get<Widget>()->WorldRect().Transformed(glm::inverse(shade->GetNode().WorldMatrix()));
    const std::vector<Rect> pieces = shade->Pieces();
    for (const Rect& piece : pieces) EXPECT_FALSE(piece.Overlaps(control));
    EXPECT_FLOAT_EQ(area(pieces), area({whole}) - area({control})) << "the rest of the window stays dimmed";

    for (const char* step : {"a copy", "no object"}) {
        page->Touch();
        Step();
        ASSERT_EQ(shade->Pieces().size(), 1u) << step;
        EXPECT_EQ(shade->Pieces().front().Size(), whole.Size()) << step;
    }
}

// A step's copy of a control is drawn over the shade, under which the control's own marks lie: the copy shows those
// that it lacks, in their places, while the control shows them, and no longer once the step is over.
TEST_F(TutorialTest, ACopyOfAControlShowsTheControlsMarks) {
    const Ref<Node> below = Spawn(R"(<Box size="1">
            <Tap name="Menu" sprite="button_round" size="64" position="300 200">
                <Sprite sprite="icon_menu"/>
                <Badge offset="-1 -1"/>
                <Tap name="Inner" sprite="badge" size="10"/>
            </Tap>
            <Tap name="Elsewhere" sprite="button_round" size="64" position="-300 200"><Badge/></Tap>
        </Box>)",
                                  menu->goMenuRoot);
    const Ref<UITutorialBase> page = Open(R"(
        <Tap name="Copy" active="false" sprite="button_round" size="64" position="300 200">
            <Sprite sprite="icon_menu"/>
        </Tap>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="Copy"/>
        <Item field="tutorialObjs" systemStrIndex="5002"/>)");
    Step();
    const auto shown = [&](std::string_view sprite) {
        std::vector<Rect> rects;
        for (const Ref<Sprite>& part : page->GetNode().GetAllInTree<Sprite>()) {
            if (part->SpriteName() == sprite) rects.push_back(part->WorldRect());
        }
        return rects;
    };
    const Ref<Node> badge = below->FindInTree("Menu")->FindInTree("new");
    ASSERT_TRUE(badge);
    ASSERT_EQ(shown("badge").size(), 1u) << "only the mark of the control under the copy";
    const Rect mark = badge->Get<Widget>()->WorldRect();
    EXPECT_NEAR(glm::distance(shown("badge").front().min, mark.min), 0, 0.5f);
    EXPECT_NEAR(glm::distance(shown("badge").front().max, mark.max), 0, 0.5f);
    EXPECT_EQ(shown("icon_menu").size(), 1u) << "the copy's own icon is not taken twice";

    badge->SetActive(false);
    Step();
    EXPECT_TRUE(shown("badge").empty()) << "the news is read";
    badge->SetActive(true);
    Step();
    EXPECT_EQ(shown("badge").size(), 1u);
    below->SetActive(false);
    Step();
    EXPECT_TRUE(shown("badge").empty()) << "the control's screen is hidden";
    below->SetActive(true);
    badge->DestroyNow();
    Step();
    EXPECT_TRUE(shown("badge").empty()) << "the mark is gone";

    page->Touch();
    Step();
    EXPECT_TRUE(shown("badge").empty()) << "the step is over";
}

// Holes that overlap each other or the edge leave no piece twice and nothing of them dimmed.
TEST(TutorialShade, CutsOverlappingHolesOutOfTheRectangle) {
    const Rect whole{{0, 0}, {100, 50}};
    const std::vector<Rect> holes{{{10, 10}, {40, 30}}, {{30, 20}, {60, 40}}, {{90, -10}, {120, 60}}};
    const std::vector<Rect> pieces = CutHoles(whole, holes);
    float area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        area += pieces[i].Size().x * pieces[i].Size().y;
        for (const Rect& hole : holes) EXPECT_FALSE(pieces[i].Overlaps(hole)) << i;
        for (size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << i << " " << j;
    }
    // 5000 less the two holes (600 + 600, sharing 100) and the strip at the right edge (10 x 50).
    EXPECT_FLOAT_EQ(area, 5000 - 1100 - 500);
}

// Each of these would leave a page that takes every touch and never ends.
TEST_F(TutorialTest, AStepThatCannotBeShownClosesTheTutorialAndGivesTheCameraBack) {
    struct Case {
        std::string name;
        std::string steps;
    };
    const std::vector<Case> cases{
        {"a text that the table lacks", R"(<Item field="tutorialObjs" systemStrIndex="5001"/>
                                          <Item field="tutorialObjs" systemStrIndex="99999"/>)"},
        {"a screen without a template", R"(<Item field="tutorialObjs" systemStrIndex="5001" openScreen="14"/>)"},
        {"no steps at all", ""},
    };
    for (const Case& test : cases) {
        const Ref<Camera> camera = TalkCamera();
        const Ref<UITutorialBase> page = Open(test.steps);
        Step();
        if (page) page->Touch();
        Step(2);
        EXPECT_FALSE(UITutorialBase::instance) << test.name;
        EXPECT_EQ(camera->depth, 100) << test.name;
    }
}

TEST_F(TutorialTest, CancellingTheSkipQuestionShowsItOnTheLeftAndClosesAtTheNextTap) {
    const Ref<Camera> camera = TalkCamera();
    const Ref<UITutorialBase> page = Open(kSteps, "");
    Step();
    EXPECT_EQ(camera->depth, -1);
    ASSERT_TRUE(Sees("취소")) << "the question is asked";
    Tap("취소");
    Step();
    EXPECT_TRUE(page->isSkip);
    EXPECT_EQ(Text(*page), CommonUtil::GetSystemStr(kSkipQuestion));
    EXPECT_LT(page->textBox->GetNode().LocalPosition().x, 0) << "on the left";
    EXPECT_FALSE(page->tutorialObjs[0].obj->ActiveSelf()) << "no step is shown";

    page->Touch();
    Step(2);
    EXPECT_FALSE(UITutorialBase::instance);
    EXPECT_EQ(camera->depth, 100);
}

TEST_F(TutorialTest, ConfirmingTheSkipQuestionPlaysTheSteps) {
    const Ref<UITutorialBase> page = Open(kSteps, "");
    Step();
    Tap("확인");
    Step();
    EXPECT_EQ(Text(*page), CommonUtil::GetSystemStr(5001));
    page->Touch();
    Step();
    EXPECT_EQ(page->currStep, 1);
}

TEST_F(TutorialTest, AHookWorksOnItsStepAndATutorialMayBeginFurtherIn) {
    const Ref<UITutorialBase> page = Open(R"(
        <Box name="First" active="false"/>
        <Box name="Note" active="false"><Label name="Text"/></Box>
        <Item field="tutorialObjs" systemStrIndex="5001" obj="First"/>
        <Item field="tutorialObjs" systemStrIndex="5002" obj="Note" onBegin="Mark"/>)",
                                          R"(script="HookedTutorial" startsAt="1" skipMode="false")");
    Step();
    EXPECT_EQ(page->currStep, 1);
    EXPECT_FALSE(page->tutorialObjs[0].obj->ActiveSelf()) << "the steps before the start are never shown";
    EXPECT_EQ(Text(*page), CommonUtil::GetSystemStr(5002));
    EXPECT_EQ(page->tutorialObjs[1].obj->GetInTree<Label>()->Text(), "marked");
    page->Touch();
    Step(2);
    EXPECT_FALSE(UITutorialBase::instance);
}

// Each leaves no page behind to block the touches, and the talk scenes get their camera back.
TEST_F(TutorialTest, AHookThatGivesUpAndAStepWhoseScreenIsLeftCloseTheTutorial) {
    struct Case {
        std::string name;
        std::string steps;
    };
    const std::vector<Case> cases{
        {"a hook that gives up", R"(<Item field="tutorialObjs" systemStrIndex="5001"/>
                                    <Item field="tutorialObjs" systemStrIndex="5002" onBegin="GiveUp"/>
                                    <Item field="tutorialObjs" systemStrIndex="5003"/>)"},
        {"a screen that is not open", R"(<Item field="tutorialObjs" systemStrIndex="5001"/>
                                         <Item field="tutorialObjs" systemStrIndex="5002" closesWithout="4"
                                               waitsForTouch="false"/>
                                         <Item field="tutorialObjs" systemStrIndex="5003"/>)"},
    };
    for (const Case& test : cases) {
        const Ref<Camera> camera = TalkCamera();
        const Ref<UITutorialBase> page = Open(test.steps, R"(script="HookedTutorial" skipMode="false")");
        Step();
        EXPECT_TRUE(UITutorialBase::instance) << test.name;
        page->Touch();
        Step(3);
        EXPECT_FALSE(UITutorialBase::instance) << test.name;
        EXPECT_EQ(camera->depth, 100) << test.name;
    }
}

}  // namespace
}  // namespace halcyra::test
