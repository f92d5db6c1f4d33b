/*
 * Nodes are built from XML texts, and the tests check how fields and actions are bound, what a
 * clone shares, how faults are reported and how scenes replace each other. Switch fires an action
 * and Board writes down what it hears, so a test flips a switch and reads `heard` to see which
 * board was reached. Includes and scenes come from the table in Files, which the fixture installs
 * as the global template source.
 */
#include "engine/scene/template.h"

#include "engine/scene/action.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/core/logged_errors.h"

namespace halcyra::test {

HALCYRA_COMPONENT(Probe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Switch : public Component {
public:
    static void Describe(Type<Switch>& type) {
        type.Field("caption", &Switch::caption);
        type.Field("onFlip", &Switch::onFlip);
    }
    // The node passed here is what `node` and `name` stand for in an action's text, so
    // "OnName(name)" on the switch Main hears "Main".
    void Flip() { onFlip.Fire(GetNode()); }

    std::string caption;
    Action onFlip;
};
HALCYRA_COMPONENT(Switch);

class Board : public Component {
public:
    struct Line {
        static void Describe(Type<Line>& type) {
            type.Field("toggle", &Line::toggle);
            type.Field("weight", &Line::weight);
        }
        Ref<Switch> toggle;
        int weight = 0;
    };

    static void Describe(Type<Board>& type) {
        type.Field("main", &Board::main);
        // A listed reference that stays empty is a fault unless it is optional. The boards in the
        // fault cases leave `outside` unset and are still reported for `main` or a toggle.
        type.Field("outside", &Board::outside).Optional();
        type.Field("lines", &Board::lines);
        type.Method("OnNumber", &Board::OnNumber);
        type.Method("OnSwitch", &Board::OnSwitch);
        type.Method("OnName", &Board::OnName);
    }
    void OnNumber(int number) { heard += std::to_string(number); }
    // The action passes a node; the parameter's type makes it arrive as the Switch on that node.
    void OnSwitch(Ref<Switch> sender) { heard += sender->caption; }
    void OnName(const std::string& name) { heard += name; }

    Ref<Switch> main;
    Ref<Node> outside;
    std::vector<Line> lines;
    std::string heard;
};
HALCYRA_COMPONENT(Board);

class Files : public TemplateSource {
    XmlElement ReadScene(std::string_view path) override {
        const std::map<std::string_view, const char*> files{
            {"row", R"(<Node><Param name="text" default="none"/><Switch caption="${text}"/><Slot/><Node/></Node>)"},
            {"loop", R"(<Node><Include path="loop"/></Node>)"},
            {"Scenes/Town", R"(<Scene><Probe name="town"/></Scene>)"},
            {"Scenes/Field", R"(<Scene><Probe name="field"/></Scene>)"},
        };
        // The message begins with the path asked for, and an include puts its own place in front:
        // "test.xml:2: gone: not found".
        if (!files.contains(path)) throw Error::In(path, "not found");
        return ParseXml(files.at(path), path);
    }
    XmlElement ReadInclude(std::string_view path, const XmlElement&) override { return ReadScene(path); }
    Ref<Node> LoadTemplate(std::string_view path) override { return BuildTemplate(ReadScene(path)); }
};

class Templates : public EngineTest {
protected:
    Templates() { Global<TemplateSource>::Install(std::make_unique<Files>()); }
};

// The Item makes lines[0] with weight 5. "lines.toggle" has no index, so each switch takes the
// first free toggle: Line01 goes to lines[0], and Line02 adds lines[1]. The raw string needs the
// delimiter `xml` because the text itself contains a bracket followed by a quote, which would end
// a plain one.
constexpr const char* kBoard = R"xml(
    <Board outside="@row">
      <Item field="lines" weight="5"/>
      <Switch name="Main" bind="main" caption="M" onFlip="OnSwitch(node); OnName(name)"/>
      <Repeat count="2" from="1">
        <Switch name="Line${i:D2}" bind="lines.toggle" onFlip="OnNumber(${i})"/>
      </Repeat>
    </Board>)xml";

TEST_F(Templates, BindFieldsAndActions) {
    const Ref<Board> board = Spawn(kBoard)->Get<Board>();
    ASSERT_EQ(board->lines.size(), 2U);
    EXPECT_EQ(board->lines[0].weight, 5);
    EXPECT_EQ(board->lines[1].toggle->GetNode().Name(), "Line02");
    EXPECT_FALSE(board->outside->Active()) << "a template is never active";
    board->main->Flip();
    board->lines[1].toggle->Flip();
    // Main adds its caption "M" and its name "Main", and the second line adds its number 2, all
    // without separators.
    EXPECT_EQ(board->heard, "MMain2");
}

TEST_F(Templates, ACloneHasItsOwnInnerLinksAndSharesOuterOnes) {
    const Ref<Board> original = Spawn(kBoard)->Get<Board>();
    original->main->caption = "changed";
    // A handler added in code is not cloned: the copy's flip leaves the original's `heard` empty.
    // The changed caption is.
    original->main->onFlip.Add(original, [&] { original->heard += "handler"; });
    const Ref<Board> copy = Instantiate(original->GetNode())->Get<Board>();
    copy->main->Flip();
    EXPECT_EQ(copy->heard, "changedMain");
    EXPECT_EQ(original->heard, "");
    EXPECT_EQ(copy->outside, original->outside);

    // The board lies outside the cloned switch, so the clone's action still calls the original
    // board, with the 1 of the first line.
    Instantiate(original->lines[0].toggle->GetNode())->Get<Switch>()->Flip();
    EXPECT_EQ(original->heard, "1");
}

TEST_F(Templates, IncludesTakeParametersAttributesAndContent) {
    const Ref<Node> root = Spawn(R"(
        <Node>
          <Repeat each="a|one, b|two" as="id word">
            <Include path="row" name="${id}" text="${word}"><Node name="Content"/></Include>
          </Repeat>
        </Node>)");
    EXPECT_EQ(root->Find("b/Switch")->Get<Switch>()->caption, "two");
    // The content takes the place of the Slot, between the row's Switch at 0 and its Node at 2.
    EXPECT_EQ(root->Find("a/Content")->SiblingIndex(), 1);
}

TEST_F(Templates, FaultsNameFileAndLine) {
    // Each text is paired with a part of the message it must give. The line number is that of the
    // faulty element, so most texts break the line before it. Binding lines[1] alone leaves
    // lines[0] there with an empty toggle, and the nested repeats ask for nearly 100 million
    // nodes, which has to be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Swich/></Node>", "test.xml:2: there is no component 'Swich'"},
        {"<Node>\n<Switch captoin='x'/></Node>", "test.xml:2: <Switch> has no field 'captoin'"},
        {"<Node>\n<Switch onFlip='OnNothing'/></Node>", "test.xml:2: no component here or above lists the method"},
        {"<Node>\n<Board/></Node>", "test.xml:2: test::Board.main is not bound"},
        {"<Board>\n<Node bind='main'/></Board>", "test.xml:2: no component here or above has a free field 'main'"},
        {"<Board><Switch bind='main lines[1].toggle'/></Board>",
         "test.xml:1: test::Board.lines[0].toggle is not bound"},
        {"<Board main='Missing'/>", "test.xml:1: there is no node 'Missing'"},
        {"<Node position='1 2'/>", "test.xml:1: position=\"1 2\""},
        {"<Node>\n<Include path='gone'/></Node>", "test.xml:2: gone: not found"},
        {"<Include path='loop'/>", "loop:1: nested too deep"},
        {"<Node><Repeat count='9999'><Repeat count='9999'><Node/></Repeat></Repeat></Node>", "test.xml:1"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Spawn(xml); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(Templates, ScenesChangeBetweenFramesAndKeptNodesSurvive) {
    Probe::Make("kept")->KeepAcrossScenes();
    Probe::Make("old");
    Step();
    Probe::Journal();

    Scenes::Load("Scenes/Town");
    // Load only asks for the change; the next Step removes the old scene's nodes and then creates
    // the new ones.
    EXPECT_EQ(Probe::Journal(), "");
    Step();
    EXPECT_EQ(Probe::Journal(), "old.hide old.destroy town.create town.show");

    const auto load = Scenes::LoadAsync("Scenes/Field", SceneMode::Additive);
    // While held, the load stops at kReadyProgress however many frames pass, and it finishes in
    // the first Step after the release.
    load->hold = true;
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    load->hold = false;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::ActiveName(), "Town");

    // The scene was loaded as "Scenes/Field"; its name is the last part of the path, matched
    // without regard to case.
    Scenes::Unload("field");
    Step();
    EXPECT_THAT(Scenes::AllRoots(), ElementsAre(Scenes::FindNode("kept"), Scenes::FindNode("town")));
}

TEST_F(Templates, ASceneThatCannotBeReadLeavesTheOldOne) {
    LoggedErrors errors;
    const Ref<Node> old = Node::Create("old");
    const auto load = Scenes::LoadAsync("Scenes/Nowhere");
    Step();
    // A failed load counts as done too, so code that waits for `done` has to look at `failed` as
    // well.
    EXPECT_TRUE(load->done && load->failed && old);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Scenes/Nowhere")));
}

}  // namespace
}  // namespace halcyra::test
