/*
 * Feeds texts to labels, lists, fields and a typewriter and reads back what they show, hold and
 * link to. Two tests call ParseMarkup directly; the rest build a small layout and find its widgets
 * by name. Held and shown text are compared apart, since cutting and composing make them differ.
 * Where a label's text has just been set, a Step runs before its ShownText is read.
 */
#include "engine/ui/input.h"
#include "engine/ui/text_list.h"
#include "engine/ui/typewriter.h"
#include "support/core/widget_test.h"

namespace halcyra::test {
namespace {

using Text = WidgetTest;

TEST(Markup, KnownTagsVanishAndAllOthersStand) {
    // A bracket is a tag by its content: two, six or eight hex digits, a hyphen or a link vanish,
    // so [FF00] with four digits stays as text. A [-] with nothing open vanishes too, an
    // unfinished tag stays whole, and a byte that is not valid UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"[FF0000]a[-][00ff0080]b[-][-][7F]c", "abc"},
        {"[Lv.30] [0] [] [FF00] [GG0000]", "[Lv.30] [0] [] [FF00] [GG0000]"},
        {"[url=item:1][검][/url]", "[검]"},
        {"[[FF0000]a]", "[a]"},
        {"[url=x", "[url=x"},
        {"a[", "a["},
        {"\xFF[-]", "\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(ParseMarkup(text).Plain(), plain) << text;
}

TEST(Markup, ColoursNestAndOpacityMultiplies) {
    // The last two of eight digits are opacity: 0x33 is 51, and 51 / 255 = 0.2. [-] goes back one
    // level, so c is red again and d has no colour of its own.
    const auto characters = ParseMarkup("[FF0000]a[00FF0033]b[-]c[-]d[00]e").characters;
    EXPECT_EQ(characters[1].color, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(characters[1].opacity, 0.2f);
    EXPECT_EQ(characters[2].color, Vec3(1, 0, 0));
    EXPECT_FALSE(characters[3].color);
    EXPECT_EQ(characters[4].opacity, 0);
}

TEST_F(Text, ALabelGrowsWrapsOrShrinks) {
    Show(R"(<Column align="top-left"><Label name="Free"/><Label name="Cell" width="100"/>
            <Label name="Wrapped" width="100" wrap="true"/></Column>)");
    const Rect before = Named<Label>("Free")->WorldRect();
    for (const char* name : {"Free", "Cell", "Wrapped"}) Named<Label>(name)->SetText("가나다 [FF0000]라마바[-] 사아");

    EXPECT_GT(Named<Label>("Free")->Width(), 150);
    EXPECT_EQ(Named<Label>("Free")->WorldRect().min.x, before.min.x);
    EXPECT_EQ(Named<Label>("Cell")->LineCount(), 1);
    EXPECT_LE(Named<Label>("Cell")->TextSize().x, 100);
    EXPECT_EQ(Named<Label>("Wrapped")->LineCount(), 2);
    EXPECT_EQ(Named<Label>("Wrapped")->Height(), 2 * Named<Label>("Wrapped")->LineHeight());
}

// Balanced, wrapped text breaks into as many lines as it would, but as even as its blanks allow; a count at the end
// takes the second line by itself when the words before it fit on the first.
TEST_F(Text, ABalancedLabelEvensItsLines) {
    Show(R"(<Column align="top-left"><Label name="Measure"/><Label name="Greedy" wrap="true"/>
            <Label name="Even" wrap="true" balance="true"/><Label name="Short" wrap="true" balance="true"/>
            <Label name="Counted" wrap="true" balance="true"/><Label name="CountTooFar" wrap="true" balance="true"/>
            <Label name="Fraction" wrap="true" balance="true"/><Label name="WordsAfter" wrap="true" balance="true"/>
            </Column>)");
    Named<Label>("Measure")->SetText("가나다 라마");
    // The room is measured from the text itself, so the expected breaks do not hang on the font's
    // exact widths: both words fit with 2 units to spare, and a further syllable does not.
    const float room = Named<Label>("Measure")->Width() + 2;
    const std::pair<const char*, const char*> texts[] = {
        {"Greedy", "가나다 라마 바"},      {"Even", "가나다 라마 바"},           {"Short", "가나 다"},
        {"Counted", "가나다 라마 5개"},    {"CountTooFar", "가나다 라마바 5개"}, {"Fraction", "가나다 라마 5 / 1"},
        {"WordsAfter", "가나다 라마 5 바"}};
    for (const auto& [name, text] : texts) {
        Named<Label>(name)->SetWidth(room);
        Named<Label>(name)->SetText(text);
    }
    Step();
    EXPECT_EQ(Named<Label>("Greedy")->ShownText(), "가나다 라마\n바");
    EXPECT_EQ(Named<Label>("Even")->ShownText(), "가나다\n라마 바");
    EXPECT_EQ(Named<Label>("Short")->ShownText(), "가나 다") << "a single line stays whole";
    EXPECT_EQ(Named<Label>("Counted")->ShownText(), "가나다 라마\n5개");
    EXPECT_EQ(Named<Label>("CountTooFar")->ShownText(), "가나다\n라마바 5개") << "the words before it do not fit";
    EXPECT_EQ(Named<Label>("Fraction")->ShownText(), "가나다 라마\n5 / 1") << "a count over a slash";
    EXPECT_EQ(Named<Label>("WordsAfter")->ShownText(), "가나다\n라마 5 바") << "a word after the number";

    // A count with a slash keeps together on the next line even where its first half would fit.
    Named<Label>("Measure")->SetText("가나다 라마 5 /");
    // This width has room up to the slash, so a break at the last blank would part the 5 from the
    // 1. The label does not balance, which shows that plain wrapping keeps a count whole too.
    Named<Label>("Greedy")->SetWidth(Named<Label>("Measure")->Width() + 2);
    Named<Label>("Greedy")->SetText("가나다 라마 5 / 1");
    Step();
    EXPECT_EQ(Named<Label>("Greedy")->ShownText(), "가나다 라마\n5 / 1");
}

TEST_F(Text, AListKeepsItsNewestLinesAndFindsTheirLinks) {
    const auto list =
        Show(R"(<TextList size="200 50" fontSize="20" limit="3" text="gone&#10;[url=a]first"/>)")->Get<TextList>();
    EXPECT_EQ(list->PlainText(), "gone\nfirst");
    for (const char* line : {"[url=b]second[/url]", "plain"}) list->Add(line);
    EXPECT_EQ(list->PlainText(), "first\nsecond\nplain");
    // Two of the three lines are in view and y runs upwards, so 0.75 is the upper line and 0.25
    // the lower. At rest that is second over plain; a wheel step of 1 goes back one line and
    // brings first to the top.
    const Vec2 topLine = list->WorldRect().At({0.05f, 0.75f});
    EXPECT_EQ(list->LinkAt(topLine), "b");
    EXPECT_EQ(list->LinkAt(list->WorldRect().At({0.05f, 0.25f})), "");
    list->OnWheel(1);
    EXPECT_EQ(list->LinkAt(topLine), "a");
}

// A cut line shows whole characters only; with an ellipsis it ends in "…" after its last whole word part, and a field
// shows its start so when it is left, and its end while the caret is there.
TEST_F(Text, ACutLineMayEndInAnEllipsis) {
    Show(R"(<Column align="top-left"><Label name="Cut" width="100" overflow="cut"/>
            <Label name="Dots" width="100" overflow="ellipsis"/><Label name="Short" width="100" overflow="ellipsis"/>
            <Input name="Field" width="160"/></Column>)");
    const std::string text = "가나다 라마바 사아자 차카타";
    Named<Label>("Cut")->SetText(text);
    Named<Label>("Dots")->SetText(text);
    Named<Label>("Short")->SetText("가나");
    Step();
    const std::string cut = Named<Label>("Cut")->ShownText();
    const std::string dots = Named<Label>("Dots")->ShownText();
    EXPECT_TRUE(text.starts_with(cut) && cut.size() < text.size()) << cut;
    ASSERT_TRUE(dots.ends_with("…")) << dots;
    // The ellipsis takes several bytes in UTF-8, so its whole string size comes off. Both
    // remainders are beginnings of the same text, which lets their byte sizes be compared.
    const std::string kept = dots.substr(0, dots.size() - std::string("…").size());
    EXPECT_TRUE(text.starts_with(kept) && !kept.empty() && !kept.ends_with(" ")) << dots;
    EXPECT_LE(kept.size(), cut.size());
    EXPECT_EQ(Named<Label>("Short")->ShownText(), "가나");
    EXPECT_EQ(Named<Label>("Dots")->Text(), text);

    const auto field = Named<Input>("Field");
    field->SetText(text);
    Step();
    const std::string left = field->GetLabel()->ShownText();
    EXPECT_TRUE(left.starts_with("가나") && left.ends_with("…")) << left;
    Tap("Field");
    Press(Key::End);
    const std::string editing = field->GetLabel()->ShownText();
    EXPECT_TRUE(editing.ends_with("차카타") && !editing.starts_with("가")) << editing;
    EXPECT_EQ(field->Text(), text);
}

TEST_F(Text, AnInputComposesHangulAndKeepsToItsRules) {
    Show(R"(<Column><Input name="Name" limit="3"/><Input name="Count" digits="true"/></Column>)");
    const auto name = Named<Input>("Name");
    Tap("Name");
    // True marks text still being composed: the second event replaces the first, and the syllable
    // is seen in the field but is not yet part of its text.
    UserInput::instance->Post(TextEvent{"ㅎ", true});
    UserInput::instance->Post(TextEvent{"하", true});
    Step();
    EXPECT_EQ(name->Text(), "");
    EXPECT_TRUE(Sees("하"));
    Type("한");
    Press(Key::Home);
    Type("대\n");
    Press(Key::End);
    // W must not steer while the field has the keyboard. The syllable after it is still being
    // composed when the other field is tapped, and leaving has to take it into the text.
    UserInput::instance->Post(KeyEvent{Key{'W'}, true});
    UserInput::instance->Post(TextEvent{"민", true});
    Step();
    EXPECT_EQ(UserInput::instance->SteeringAxes(), Vec2(0));

    Tap("Count");
    EXPECT_EQ(name->Text(), "대한민");
    Type("1a2");
    EXPECT_EQ(Named<Input>("Count")->Text(), "12");
    // An emoji weighs more than a syllable: three syllables fit the limit of 3, two emoji do not.
    // The text is cut between characters, never inside one.
    name->SetText("😀😀");
    EXPECT_EQ(name->Text(), "😀");
    Named<Input>("Count")->GetNode().DestroyNow();
    EXPECT_FALSE(UserInput::instance->IsTyping());
}

// The tap that brings the keyboard goes on after the text, wherever it lands; a tap in the field that has it moves the
// caret to the tapped place.
TEST_F(Text, AFieldsFirstTapTypesOnAfterItsText) {
    Show(R"(<Column><Input name="Name" width="200"/><Input name="Other" width="200"/></Column>)");
    const auto name = Named<Input>("Name");
    name->SetText("가나다");
    Step();
    // Worked out anew at each call, because typed text shifts the characters.
    const auto characterPlace = [&](int index) {
        const Ref<Label> label = name->GetLabel();
        return label->CharacterRect(index).Transformed(label->GetNode().WorldMatrix()).Center();
    };
    TapAt(characterPlace(1));
    Type("라");
    EXPECT_EQ(name->Text(), "가나다라");
    TapAt(characterPlace(0) - Vec2(4, 0));
    Type("마");
    EXPECT_EQ(name->Text(), "마가나다라");
    Tap("Other");
    TapAt(characterPlace(0));
    Type("바");
    EXPECT_EQ(name->Text(), "마가나다라바");
}

TEST_F(Text, ATypewriterTypesAtItsPace) {
    const auto typewriter =
        Show(R"(<Label text="[FF0000]0123456789[-]"><Typewriter charactersPerSecond="10"/></Label>)")
            ->Get<Typewriter>();
    // Ten characters at 10 a second take 1 second: at 0.9 it still types, at 1.1 it is done. The
    // tags have 11 characters more and would make it 2.1 seconds if they were typed too.
    Wait(0.9);
    EXPECT_TRUE(typewriter->IsTyping());
    Wait(0.2);
    EXPECT_FALSE(typewriter->IsTyping());
}

}  // namespace
}  // namespace halcyra::test
