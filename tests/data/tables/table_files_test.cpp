/*
 * Tests the two forms in which a table is stored, XML text and a binary object graph, and the
 * conversion from one to the other. The fixture parses rows into a table and collects what is
 * logged on the way, so a test can check both the values and the complaints. The binary tests
 * build their tables on the same path and hold them against bytes put together by hand. Odd values
 * are only logged, while worse input has to end in an Error.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/xml.h"
#include "data/tables/char_tables.h"
#include "data/tables/files/binary_form.h"
#include "data/tables/files/xml_convert.h"
#include "data/tables/item_table.h"
#include "data/tables/table_set.h"
#include "data/tables/talk_table.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableFiles : public testing::Test {
protected:
    // One key is the beginning of the other, so a replacement that ignored where a symbol ends
    // would turn Key_A1 into 31 instead of 7.
    TableFiles() { symbols.indexList = {{"Key_A", 3}, {"Key_A1", 7}}; }

    template <class T>
    T Bind(const std::string& rows, bool withSymbols = true) {
        T table;
        table.SetValue(ParseXml("<root>" + rows + "</root>", "test.xml"), withSymbols ? &symbols : nullptr);
        return table;
    }

    XML_StringToIndex_Table symbols;
    std::vector<std::string> log;
    // Stays below log: members are destroyed in reverse order, so the listener that writes to log
    // goes before it.
    LogListener listener{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(TableFiles, BindsColumnsAndNestedRowsAndPassesOverTheRest) {
    const auto table = Bind<XML_Item_Table>(R"(
        <item index="5" grade="none" name="" main_02="a_max_hp" value_02="-9" depth="9" colour="red"/>
        <group><item index="6"/></group>
        <item index="7"><use_effect><iut_potion_hp_pt attr_01="A_CURHP" value_01="40"/></use_effect></item>)");

    ASSERT_EQ(table.item.size(), 2u);
    EXPECT_EQ(table.item[0].main[1], "a_max_hp");
    EXPECT_EQ(table.item[0].value[1], -9);
    EXPECT_TRUE(table.item[0].use_effect.empty());
    const XML_Item_Effect_Attr& potion = table.item[1].use_effect.at(0).iut_potion_hp_pt.at(0);
    EXPECT_EQ(potion.attr[0], E_ITEM_ATTR_TYPE::a_curhp);
    // Depth counts the elements below the root: item is 1, use_effect 2, iut_potion_hp_pt 3. The
    // attribute depth="9" does not reach this field.
    EXPECT_EQ(*FieldValue<int>(table.item[0], "_depth"), 1);
    EXPECT_EQ(*FieldValue<int>(potion, "_depth"), 3);
    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(Bind<XML_DummyPlayer_Table>(R"(<pvpdummy class="gunner"/>)").pvpdummy.at(0)._class, E_CLASS::gunner);
}

TEST_F(TableFiles, ResolvesEachSymbolOnItsOwn) {
    const auto table =
        Bind<XML_Item_Table>(R"(<item index="Key_A1" name="Key_A,Key_A1" path1="Key_A,Key_B" path2="MyKey_A"/>)");
    const XML_Item& item = table.item.at(0);
    EXPECT_EQ(item.index, 7);
    EXPECT_EQ(item.name, "3,7");
    EXPECT_EQ(item.path1, "3,Key_B");
    EXPECT_EQ(item.path2, "MyKey_A");
    EXPECT_THAT(
        log, ElementsAre("TXGameTable.XML_Item테이블 컨버트 작업중 stringToIndex테이블에Key_B값이 존재하지 않습니다."));
}

TEST_F(TableFiles, LogsValuesOfTheWrongFormAndRefusesWorseFaults) {
    EXPECT_EQ(Bind<XML_Item_Table>(R"(<item index="None" grade="Key_A"/>)", false).item.at(0).grade, 0);
    EXPECT_THAT(log, ElementsAre("TXGameTable.XML_Item 테이블의 System.Int32형에 None을 넣을 수 없습니다.",
                                 HasSubstr("Key_A을")));

    for (const char* rows : {R"(<item trade="256"/>)", R"(<item index="2147483648"/>)", "<item><name/></item>",
                             R"(<item><use_effect><iut_potion_hp_pt attr_01="Key_A"/></use_effect></item>)"}) {
        EXPECT_THAT([&] { Bind<XML_Item_Table>(rows); }, ThrowsMessage<Error>(HasSubstr("test.xml:1"))) << rows;
    }
}

// Copies the four bytes as they lie in memory, which matches the little-endian format only on a
// little-endian machine.
std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The length counts UTF-8 bytes, so "안녕" gets 6. One byte is enough only below 128, as the format
// continues longer lengths in further bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

// A table of one quest string, put together by hand from the format's own definition; idShift moves every object's id.
std::string HandWrittenTable(const std::string& rowClass = "TXGameTable.XML_String", int rowId = 5, int idShift = 0) {
    // Objects are numbered 1 for the table, 3 for the list, 4 for its array, 5 for the row and 6
    // for the string. The 2 is the library's id; it is written with Int and does not shift.
    const auto id = [&](int32_t number) { return Int(number + idShift); };
    const std::string list = "System.Collections.Generic.List`1[[TXGameTable.XML_String, Halcyra]]";
    // The s suffix keeps the zero byte; a plain literal would end at it and lose the record's
    // type.
    const std::string header = "\0"s + id(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Text("Halcyra");
    // A class record gives the member names, then a type byte for each, then the extra details of
    // those types, and only then the library and the values. Here _depth is 0, and str is a
    // reference (9) to object 3, which follows later.
    const std::string root = "\x05" + id(1) + Text("TXGameTable.XML_String_Table") + Int(2) + Text("_depth") +
                             Text("str") + "\0\x03\x08"s + Text(list) + Int(2) + Int(0) + "\x09" + id(3);
    const std::string rows = "\x04" + id(3) + Text(list) + Int(3) + Text("_items") + Text("_size") + Text("_version") +
                             "\x04\0\0"s + Text("TXGameTable.XML_String[]") + Int(2) + "\x08\x08\x09" + id(4) + Int(1) +
                             Int(0);
    // The single slot refers to rowId. With 5 it reaches the row below; with 1 it points back at
    // the table that contains the array.
    const std::string array = "\x07" + id(4) + "\0"s + Int(1) + Int(1) + "\x04" + Text("TXGameTable.XML_String") +
                              Int(2) + "\x09" + id(rowId);
    const std::string row = "\x05" + id(5) + Text(rowClass) + Int(4) + Text("_depth") + Text("index") + Text("path") +
                            Text("sound") + "\0\0\x01\0\x08\x08\x08"s + Int(2) + Int(1) + Int(42) + "\x06" + id(6) +
                            Text("안녕") + Int(0);
    return header + root + rows + array + row + "\x0B";
}

TEST_F(TableFiles, WritesAndReadsTheRemotingFormat) {
    EXPECT_EQ(AsText(WriteBinaryTable(Bind<XML_String_Table>(R"(<str index="42" path="안녕"/>)"))), HandWrittenTable());

    // Our own files number their objects from 1; ids of any size, on either side of 0, read as well.
    for (const int idShift : {0, 20, 1'000'000'000, -1'000'000'000}) {
        const auto table =
            XML_Base::DeSerializeBinary(AsBytes(HandWrittenTable("TXGameTable.XML_String", 5, idShift)), "hand");
        EXPECT_EQ(dynamic_cast<XML_String_Table&>(*table).Find(42)->path, "안녕") << idShift;
    }
}

TEST_F(TableFiles, RefusesForeignAndCyclicGraphsByName) {
    const auto read = [](std::string bytes) {
        // Captures by value, because the returned callable runs after the parameter bytes is gone.
        return [=] { XML_Base::DeSerializeBinary(AsBytes(bytes), "bad.bytes"); };
    };
    EXPECT_THAT(read(HandWrittenTable("Evil.Launcher")),
                ThrowsMessage<Error>(AllOf(HasSubstr("bad.bytes"), HasSubstr("Evil"))));
    EXPECT_THAT(read(HandWrittenTable("TXGameTable.XML_String", 1)), ThrowsMessage<Error>(HasSubstr("bad reference")));

    const TableKind& items = KindOf(typeid(XML_Item_Table));
    // The bytes are a valid table, only of another kind than the one asked for.
    EXPECT_THAT([&] { TableSet().Load(items, AsBytes(HandWrittenTable()), "items.bytes"); },
                ThrowsMessage<Error>(HasSubstr("items.bytes: holds Table_StringQuest")));
}

TEST_F(TableFiles, SurvivesEveryCutAndEveryChangedByte) {
    const Bytes good =
        WriteBinaryTable(Bind<XML_GameTalk_Table>(R"(<talk index="1" npc_name="a"/><talk npc_name="a"/>)"));
    // Starts at no bytes at all and ends one byte short, so even a missing end record has to be
    // noticed.
    for (size_t i = 0; i < good.size(); ++i) {
        EXPECT_THROW(ReadBinaryTable(ByteView(good).first(i)), Error);
        for (const uint8_t flip : {0x01, 0x04, 0x7F, 0xFF}) {
            Bytes damaged = good;
            damaged[i] ^= flip;
            try {
                // A damaged count must not produce extra rows. Only Error is caught, so a failed
                // cast or a huge allocation would fail the test.
                EXPECT_LE(dynamic_cast<XML_GameTalk_Table&>(*ReadBinaryTable(damaged)).talk.size(), 2u);
            } catch (const Error& refusal) {
                // As good an outcome as a changed value, as long as it says what is wrong.
                EXPECT_STRNE(refusal.what(), "");
            }
        }
    }
}

TEST_F(TableFiles, AFailedConversionLeavesTheOldFile) {
    const TempDir folder;
    const TableKind& items = KindOf(typeid(XML_Item_Table));
    const XML_Convert converter(folder.Path(), folder.Path());
    WriteTextFile(folder / items.BinaryFile(), "old");

    EXPECT_THAT([&] { converter.XmlToByte(items); }, ThrowsMessage<Error>(HasSubstr("Table_Item.xml")));
    // The first row is good and the second is refused, so a converter that wrote rows as it read
    // them would already have spoilt the old file.
    WriteTextFile(folder / items.XmlFile(), R"(<root><item index="1"/><item trade="300"/></root>)");
    EXPECT_THROW(converter.XmlToByte(items), Error);
    EXPECT_EQ(ReadTextFile(folder / items.BinaryFile()), "old");
}

}  // namespace
}  // namespace halcyra::test
