/*
 * Builds small described types and checks what one Describe list serves: binding XML, finding a
 * field by column name and calling a method by name. Enum names are checked beside it, and XML
 * faults must name the file and line.
 */
#include "base/describe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/xml.h"

namespace halcyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Grade : int { None = -1, Rare = 3, Legend = 255 };
// SLOT_LAST is the highest value of uint8_t, where a counter of that type would wrap to 0.
enum Slot : uint8_t { SLOT_HEAD, SLOT_LAST = 255 };

// Comes before Named in Item, so Named does not start at Item's own address and its fields need an
// adjusted pointer.
struct Padding {
    double unused = 0;
};

struct Named {
    static void Describe(Type<Named>& type) {
        type.Field("name", &Named::name);
        type.Method("Rename", &Named::Rename);
    }
    void Rename(const std::string& text) { name = text; }

    std::string name;
};

struct Item : Padding, Named {
    static void Describe(Type<Item>& type) {
        type.Base<Named>();
        type.Field("grade", &Item::grade);
        // Counts from 1 with two digits: value_01 is values[0] and value_02 is values[1].
        type.Numbered("value_{0:D2}", &Item::values, 1);
        type.Field("piece", &Item::pieces);
        type.Method("SetGrade", &Item::SetGrade);
    }
    void SetGrade(Grade value) { grade = value; }

    Grade grade = Grade::None;
    std::array<int, 2> values{};
    std::vector<Item> pieces;
};

TEST(Describe, KnowsTheNamesOfEnumMembers) {
    EXPECT_EQ(EnumOf<Grade>().Members().size(), 3U);
    EXPECT_EQ(EnumName(Grade::None), "None");
    EXPECT_EQ(EnumName(static_cast<Grade>(4)), "");
    EXPECT_EQ(ParseEnum<Grade>("LEGEND"), Grade::Legend);
    EXPECT_EQ(EnumOf<Slot>().Members().size(), 2U);
    EXPECT_EQ(ParseEnum<Slot>("slot_last"), SLOT_LAST);
}

TEST(Describe, OneListBindsXmlAndReadsColumnsByName) {
    const auto item =
        BindXml<Item>(ParseXml(R"(<Item name="칼" grade="rare" value_02="7"><Piece name="날"/></Item>)", "a.xml"));
    EXPECT_EQ(item.name, "칼");
    EXPECT_EQ(item.grade, Grade::Rare);
    EXPECT_THAT(item.values, ElementsAre(0, 7));
    EXPECT_EQ(item.pieces.at(0).name, "날");
    EXPECT_EQ(FieldValue<int>(item, "value_02"), &item.values[1]);
    // The type asked for must be the field's own; an int is not converted.
    EXPECT_EQ(FieldValue<float>(item, "value_02"), nullptr);
}

TEST(Describe, CallsByNameConvertTheirArgument) {
    Item item;
    TypeOf<Item>().FindMethod("Rename")->Call(&item, "창");
    EXPECT_EQ(item.name, "창");
    const MethodInfo& setGrade = *TypeOf<Item>().FindMethod("SetGrade");
    for (const Argument& argument : {Argument(Grade::Rare), Argument(3), Argument("Rare")}) {
        // Reset each time, so a call that does nothing cannot pass on the earlier result.
        item.grade = Grade::None;
        setGrade.Call(&item, argument);
        EXPECT_EQ(item.grade, Grade::Rare);
    }
    EXPECT_THROW(setGrade.Call(&item, {}), Error);
    EXPECT_THROW(setGrade.Call(&item, Vec3()), Error);
}

TEST(Xml, FaultsNameFileAndLine) {
    std::string deep;
    // Opens 50,000 elements inside each other and closes them again; such depth must end in an
    // error, not in an exhausted stack. Moving the string lets each round append to it instead of
    // copying it.
    for (int i = 0; i < 100'000; ++i) deep = i < 50'000 ? std::move(deep) + "<Piece>" : std::move(deep) + "</Piece>";
    const std::pair<std::string, const char*> cases[] = {
        {"<Item>\n<Piece>\n</Item>", "a.xml:3"},
        {"", "a.xml:1"},
        {"<Item>\n\n<Piece colour='red'/></Item>", "a.xml:3: Item has no field 'colour'"},
        {"<Item>\n<Piece value_01='x'/></Item>", "a.xml:2: value_01=\"x\" is no int"},
        {deep, "a.xml:1: elements are nested too deep"},
    };
    for (const auto& [text, message] : cases) {
        // Parsing and binding both sit inside the call, as a fault can come from either.
        EXPECT_THAT([&] { BindXml<Item>(ParseXml(text, "a.xml")); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace halcyra
