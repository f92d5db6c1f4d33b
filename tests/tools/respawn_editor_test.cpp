/*
 * Drives the respawn editor against files in a temporary folder: loading, editing, saving and
 * converting to the binary tables. The editor keeps one working set, monsterRespList, which the
 * field table and the dungeon table both load into and save from. In memory places are whole
 * units, in the files tenths, and many of the numbers here show how one becomes the other. Convert
 * works from the file on disk, so an edit must be saved before it can reach the binary table.
 */
#include "tools/respawn/respawn_editor.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "data/tables/spawn_tables.h"
#include "support/core/paths.h"
#include "tools/respawn/respawn_file.h"
#include "tools/respawn/respawn_panel.h"

namespace halcyra::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TXGameTable::XML_Respawn_Table;
using TXGameTable::XML_Single_Dungeon_Table;

// Map 3 stands before map 1 to show that the file's order is kept, and map 1 is empty. The first
// area names no shape; the second is a circle that also carries a "top".
constexpr std::string_view kTables = R"(<root>
  <respawn map="3">
    <resp area_num="1" top="55" right="120" bottom="-15" left="-9" dir="90" moverange="4" cycle="30" isarea="1"
          max="3" min="1" npc="12"/>
    <resp area_num="2" resp_type="respt_circle" circle_pos_x="420" circle_pos_y="470" circle_radius="27" top="80"
          dir="180" moverange="0" cycle="60" isarea="0" max="1" min="1" npc="Key_Npc_Wolf" wave="2" floor="1"
          difficulty="1" dayofweek="3" classtype="2" desc="by the gate"/>
  </respawn>
  <respawn map="1"/>
</root>)";

// The arguments run left, top, right, bottom. The monster is a plain number, so that the area can
// be converted without a key table.
respData Rectangle(int left, int top, int right, int bottom) {
    return {.resp_type = std::string(kRectangleArea),
            .left = left,
            .top = top,
            .right = right,
            .bottom = bottom,
            .npc = "7"};
}

class RespawnEditorTest : public testing::Test {
protected:
    std::filesystem::path FieldFile() const { return editor.FileOf(RespawnEditor::kFieldFile); }
    std::filesystem::path DungeonFile() const { return editor.FileOf(RespawnEditor::kDungeonFile); }

    // The reference points into written, so it holds only until the next call. A file without an
    // area makes at() throw, which fails the test.
    const XmlElement& OnlyArea(const std::filesystem::path& file) const {
        written = ReadXmlFile(file);
        return written.children.at(0).children.at(0);
    }
    // Joins the attributes in the order of the file, each followed by a space, so that a
    // comparison covers order as well as values.
    static std::string Attributes(const XmlElement& element) {
        std::string names;
        for (const XmlAttribute& attribute : element.attributes) names += attribute.name + "=" + attribute.value + " ";
        return names;
    }

    TempDir folder;
    // Declared after folder, from which it takes its path.
    RespawnEditor editor{folder.Path()};
    mutable XmlElement written;
};

TEST_F(RespawnEditorTest, LoadsWholeUnitsAndDefaults) {
    WriteTextFile(FieldFile(), kTables);
    editor.LoadResp();

    ASSERT_EQ(editor.monsterRespList.size(), 2u);
    // Map 3 comes first as in the file; the list is not sorted by number.
    EXPECT_EQ(editor.monsterRespList.begin()->first, 3);
    const std::vector<respData>& areas = *editor.monsterRespList.Find(3);
    ASSERT_EQ(areas.size(), 2u);
    // Tenths are cut toward zero; an area without a shape is a rectangle.
    EXPECT_EQ(areas[0], (respData{.area_num = 1,
                                  .resp_type = "respt_rectangle",
                                  .left = 0,
                                  .top = 5,
                                  .right = 12,
                                  .bottom = -1,
                                  .dir = 90,
                                  .cycle = 30,
                                  .npc = "12",
                                  .moveRange = 4,
                                  .isarea = 1,
                                  .max = 3,
                                  .min = 1}));
    // The radius 27 in the file is 2.7 units and is cut to whole units like the places.
    EXPECT_EQ(areas[1].circle_radius, 2.0f);
    EXPECT_EQ(areas[1].top, 8) << "the other shape's attributes are read too";
    EXPECT_EQ(areas[1].npc, "Key_Npc_Wolf");
    EXPECT_EQ(areas[1].desc, "by the gate");
    EXPECT_EQ(areas[1].classtype, 2);
    // Find gives a pointer, so this asks for two things: map 1 is known, and it has no areas.
    EXPECT_TRUE(editor.monsterRespList.Find(1)->empty());
}

// The tables that the game ships are the editor's to open.
TEST_F(RespawnEditorTest, TheGamesOwnTablesLoad) {
    editor.SetDataFolder(SourceDir() / "content/tables");
    editor.LoadResp();
    EXPECT_TRUE(editor.monsterRespList.Find(1));
    // Emptied first, so that what is found afterwards can only come from the dungeon table.
    editor.monsterRespList = {};
    editor.LoadRespSingle();
    EXPECT_FALSE(editor.monsterRespList.empty());
}

TEST_F(RespawnEditorTest, SavesTheFileFormInItsOrder) {
    // Carries a top of 9, which a circle must not write, and a radius of 2.7, which is cut to 2
    // before it is turned into tenths: 20, not 27.
    respData circle{.area_num = 4,
                    .resp_type = std::string(kCircleArea),
                    .circle_pos_x = 42,
                    .circle_pos_y = -3,
                    .circle_radius = 2.7f,
                    .top = 9,
                    .dir = 15,
                    .cycle = 20,
                    .npc = "Key_Npc_Wolf",
                    .moveRange = 6,
                    .isarea = 1,
                    .max = 5,
                    .min = 2,
                    .wave = 1,
                    .floor = 2,
                    .difficulty = 3,
                    .dayofweek = 4,
                    .classtype = 5};
    editor.monsterRespList[8] = {circle};
    editor.SaveRespSingle();
    EXPECT_EQ(Attributes(OnlyArea(DungeonFile())),
              "area_num=4 resp_type=respt_circle circle_pos_x=420 circle_pos_y=-30 circle_radius=20 dir=15 "
              "moverange=6 cycle=20 isarea=1 max=5 min=2 npc=Key_Npc_Wolf floor=2 wave=1 difficulty=3 dayofweek=4 "
              "classtype=5 ");
    // Still reads the tree that OnlyArea kept in written.
    EXPECT_EQ(written.children.at(0).Get("map"), "8");

    editor.monsterRespList[8][0].desc = "note";
    // With the shape changed, the top of 9 that was held in memory now appears as 90, and the
    // circle's own attributes are gone.
    editor.monsterRespList[8][0].resp_type = std::string(kRectangleArea);
    editor.SaveRespSingle();
    EXPECT_THAT(Attributes(OnlyArea(DungeonFile())),
                HasSubstr("resp_type=respt_rectangle top=90 right=0 bottom=0 left=0 dir=15 "));
    EXPECT_EQ(OnlyArea(DungeonFile()).attributes.back().name, "desc");

    // An empty working set still writes a file with its root, which can be loaded again.
    editor.monsterRespList = {};
    editor.SaveResp();
    EXPECT_EQ(ReadXmlFile(FieldFile()).name, "root");
    EXPECT_TRUE(ReadXmlFile(FieldFile()).children.empty());
}

TEST_F(RespawnEditorTest, TheFieldTablePutsRectanglesInOrder) {
    editor.monsterRespList[1] = {Rectangle(10, 2, 4, 8)};
    // The dungeon table is saved first because it writes the rectangle as it stands. SaveResp
    // afterwards swaps the sides in the working set itself: left 10 and right 4 become 4 and 10,
    // top 2 and bottom 8 become 8 and 2.
    editor.SaveRespSingle();
    EXPECT_THAT(Attributes(OnlyArea(DungeonFile())), HasSubstr("top=20 right=40 bottom=80 left=100 "));
    EXPECT_EQ(editor.monsterRespList[1][0], Rectangle(10, 2, 4, 8));

    editor.SaveResp();
    EXPECT_THAT(Attributes(OnlyArea(FieldFile())), HasSubstr("top=80 right=100 bottom=20 left=40 "));
    EXPECT_EQ(editor.monsterRespList[1][0], Rectangle(4, 8, 10, 2)) << "the working set is put in order too";
}

TEST_F(RespawnEditorTest, ADamagedFileChangesNothing) {
    // Pairs a part of the expected message with a damaged text. "no root" is only a label; the
    // message is then searched for "root". The last text breaks off, and its error must name the
    // file.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"no root", R"(<table><respawn map="1"/></table>)"},
        {"needs the attribute 'map'", R"(<root><respawn/></root>)"},
        {"needs the attribute 'cycle'",
         R"(<root><respawn map="1"><resp dir="0" moverange="0" isarea="0" max="1" min="1" npc="1"/></respawn></root>)"},
        {"is no", R"(<root><respawn map="1"><resp dir="east" moverange="0" cycle="1" isarea="0" max="1" min="1"
                     npc="1"/></respawn></root>)"},
        {"is written twice", R"(<root><respawn map="1"/><respawn map="2"/><respawn map="1"/></root>)"},
        {"Table_Respawn.xml", R"(<root><respawn map="1">)"},
    };
    for (const auto& [reason, text] : damaged) {
        SCOPED_TRACE(reason);
        WriteTextFile(FieldFile(), kTables);
        editor.LoadResp();
        const MonsterRespList before = editor.monsterRespList;
        // An edit that is in no loaded file, so that finding 45 after the failed load proves that
        // the working set was neither replaced nor reset.
        editor.monsterRespList[3][0].dir = 45;
        editor.SaveResp();
        const std::string saved = ReadTextFile(FieldFile());
        // Stands for an earlier conversion; a failed Convert must leave it untouched.
        WriteTextFile(folder / "Table/Byte/Table_Respawn.bytes", "old");

        WriteTextFile(FieldFile(), text);
        EXPECT_THAT([&] { editor.LoadResp(); }, ThrowsMessage<Error>(HasSubstr(reason == "no root" ? "root" : reason)));
        const std::vector<respData>* kept = editor.monsterRespList.Find(3);
        ASSERT_TRUE(kept && !kept->empty()) << "the working set is kept";
        EXPECT_EQ(kept->front().dir, 45);
        EXPECT_EQ(editor.monsterRespList.size(), before.size());
        EXPECT_THROW(editor.Convert(RespawnEditor::kFieldFile), Error);
        EXPECT_EQ(ReadTextFile(folder / "Table/Byte/Table_Respawn.bytes"), "old");
        EXPECT_EQ(ReadTextFile(FieldFile()), text) << "a failed load writes nothing";
        // The kept working set must still be good enough to write the same file as before the
        // damage.
        editor.SaveResp();
        EXPECT_EQ(ReadTextFile(FieldFile()), saved);
    }
    // A missing file is refused in the same way as a damaged one.
    std::filesystem::remove(FieldFile());
    EXPECT_THROW(editor.LoadResp(), Error);
    EXPECT_FALSE(editor.monsterRespList.empty());
}

// Compares converted rows with the editor's areas, one by one and in order. The rows hold tenths
// as whole numbers, so the areas' places are multiplied by 10. A rectangle is judged by its left
// side and top, a circle by its x and radius. The areas' monsters must be numbers in text form,
// since a symbol would not equal the row's number.
template <class Row>
void ExpectRowsAre(const std::vector<Row>& rows, const std::vector<respData>& areas) {
    ASSERT_EQ(rows.size(), areas.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const respData& area = areas[i];
        EXPECT_EQ(row.area_num, area.area_num);
        EXPECT_EQ(row.resp_type, area.resp_type);
        EXPECT_EQ(row.IsRectangle() ? row.left : row.circle_pos_x,
                  10 * (area.IsRectangle() ? area.left : area.circle_pos_x));
        EXPECT_EQ(row.top, area.IsRectangle() ? 10 * area.top : 0);
        // The cast comes before the multiplication, as in the file: 2.7 gives 2 and then 20.
        EXPECT_EQ(row.circle_radius, area.IsRectangle() ? 0 : 10 * static_cast<int>(area.circle_radius));
        EXPECT_EQ(std::to_string(row.npc), area.npc);
        EXPECT_EQ(std::tie(row.dir, row.moverange, row.cycle, row.isarea, row.max, row.min),
                  std::tie(area.dir, area.moveRange, area.cycle, area.isarea, area.max, area.min));
        // Only dungeon rows have these fields. The test is made while compiling, so the same
        // helper also builds for field rows.
        if constexpr (requires { row.wave; }) {
            EXPECT_EQ(std::tie(row.wave, row.floor, row.difficulty, row.dayofweek, row.classtype),
                      std::tie(area.wave, area.floor, area.difficulty, area.dayofweek, area.classtype));
        }
    }
}

TEST_F(RespawnEditorTest, EditedTablesConvertAndReadBackEqual) {
    WriteTextFile(FieldFile(), kTables);
    editor.LoadResp();
    // A reference into the working set. After SaveResp has put the rectangles in order, the
    // comparison below sees the new order: the right side of -20 has become the left one.
    std::vector<respData>& areas = editor.monsterRespList[3];
    SetRespField(areas[0], "right", "-20");
    // Replaces the symbol by a number, as no key table is there to resolve it.
    SetRespField(areas[1], "npc", "31");
    SetRespField(areas[1], "circle_radius", "6");
    // A circle keeps its rectangle in memory only.
    SetRespField(areas[1], "top", "0");
    // A value that is no number and a field that does not exist are both refused, and the areas
    // compared later do not include them.
    EXPECT_THROW(SetRespField(areas[1], "max", "many"), Error);
    EXPECT_THROW(SetRespField(areas[1], "colour", "red"), Error);
    areas.push_back(Rectangle(1, 2, 3, 4));
    editor.SaveResp();
    editor.Convert(RespawnEditor::kFieldFile);

    const auto field = XML_Base::DeSerializeBinary(folder / "Table/Byte/Table_Respawn.bytes");
    const auto& respawns = dynamic_cast<const XML_Respawn_Table&>(*field).respawn;
    ASSERT_EQ(respawns.size(), 2u);
    EXPECT_EQ(respawns[0].map, 3);
    ExpectRowsAre(respawns[0].resp, areas);
    // A copy, because the next load replaces the working set.
    const MonsterRespList saved = editor.monsterRespList;
    editor.LoadResp();
    EXPECT_EQ(*editor.monsterRespList.Find(3), *saved.Find(3));

    // Set only now, because the binary field rows do not hold them; the dungeon table must carry
    // them both ways.
    editor.monsterRespList[3][0].wave = 4;
    editor.monsterRespList[3][1].classtype = 1;
    editor.SaveRespSingle();
    editor.Convert(RespawnEditor::kDungeonFile);
    const auto dungeon = XML_Base::DeSerializeBinary(folder / "Table/Byte/Table_Single_Dungeon.bytes");
    const auto& waves = dynamic_cast<const XML_Single_Dungeon_Table&>(*dungeon).respawn;
    ASSERT_EQ(waves.size(), 2u);
    ExpectRowsAre(waves[0].resp, editor.monsterRespList[3]);
    editor.LoadRespSingle();
    EXPECT_EQ(editor.monsterRespList[3][0].wave, 4);
}

TEST_F(RespawnEditorTest, AMonsterSymbolConvertsThroughTheKeyTableOrFails) {
    WriteTextFile(FieldFile(), kTables);
    // Reads the file anew at each call, so it shows the result of the latest conversion. The
    // circle is the second row of the first map.
    const auto npcOfCircle = [&] {
        const auto table = XML_Base::DeSerializeBinary(folder / "Table/Byte/Table_Respawn.bytes");
        return dynamic_cast<const XML_Respawn_Table&>(*table).respawn.at(0).resp.at(1).npc;
    };
    // Without a key table the symbol would become monster 0.
    EXPECT_THAT([&] { editor.Convert(RespawnEditor::kFieldFile); },
                ThrowsMessage<Error>(HasSubstr("map 3 row 1: the monster \"Key_Npc_Wolf\"")));
    EXPECT_FALSE(std::filesystem::exists(folder / "Table/Byte/Table_Respawn.bytes"));

    // The converter's own key table, below the data folder.
    WriteTextFile(folder / "Table/XML/Table_StringToIndex.xml",
                  R"(<root><stringtoindex index_table_type="npc" index_num="31" index_string="Key_Npc_Wolf"/></root>)");
    editor.Convert(RespawnEditor::kFieldFile);
    EXPECT_EQ(npcOfCircle(), 31);

    // Or the one given, such as that of the test scene's last run.
    XML_StringToIndex_Table keys;
    // The table on disk still says 31, so 44 shows that the given one takes precedence.
    keys.indexList = {{"Key_Npc_Wolf", 44}};
    editor.Convert(RespawnEditor::kFieldFile, &keys);
    EXPECT_EQ(npcOfCircle(), 44);
    // The given table lacks the wolf, and the one on disk is not asked instead, although it has
    // it.
    keys.indexList = {{"Key_Npc_Bear", 45}};
    EXPECT_THROW(editor.Convert(RespawnEditor::kFieldFile, &keys), Error);
}

TEST_F(RespawnEditorTest, ANumberTooLargeForTheFileIsRefusedAndTheFileKept) {
    WriteTextFile(FieldFile(), kTables);
    editor.LoadResp();
    const std::string before = ReadTextFile(FieldFile());
    // In tenths, 214748365 becomes 2147483650, past the greatest 32-bit number of 2147483647. The
    // negative value passes the lower end in the same way, and the radius is far beyond it.
    for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
             {"right", "214748365"}, {"bottom", "-214748365"}, {"circle_radius", "3e9"}}) {
        SCOPED_TRACE(field);
        // Drops the value refused in the round before, which would otherwise make the next save
        // fail too.
        editor.LoadResp();
        // The radius is set on the circle, the second area; the sides are set on the rectangle.
        SetRespField(editor.monsterRespList[3][field == "circle_radius" ? 1 : 0], field, value);
        EXPECT_THAT([&] { editor.SaveResp(); }, ThrowsMessage<Error>(HasSubstr(field + " ")));
        EXPECT_EQ(ReadTextFile(FieldFile()), before);
    }
    editor.LoadResp();
    // The greatest side that still fits: ten times it is 2147483640.
    SetRespField(editor.monsterRespList[3][0], "right", "214748364");
    editor.SaveResp();
    EXPECT_THAT(ReadTextFile(FieldFile()), HasSubstr("right=\"2147483640\""));
}

TEST_F(RespawnEditorTest, DungeonRowsTellTheirWave) {
    const respData area{.resp_type = std::string(kRectangleArea), .npc = "7", .wave = 2, .floor = 3, .difficulty = 1};
    // The same area is described twice, so the difference can only come from the kind of file.
    EXPECT_THAT(DescribeArea(area, RespawnEditor::kDungeonFile), HasSubstr("wave 2 floor 3 difficulty 1"));
    EXPECT_THAT(DescribeArea(area, RespawnEditor::kFieldFile), testing::Not(HasSubstr("wave")));
}

}  // namespace
}  // namespace halcyra::test
