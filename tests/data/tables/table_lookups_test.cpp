/*
 * Checks what tables work out from their rows after binding: derived fields, indexes, merged
 * values and filtered lists. Completed parses rows without symbols and then calls Complete, after
 * which the tests query the finished table. Several cases pin down what a lookup gives for a
 * missing, doubled or disabled row, which differs from table to table.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/xml.h"
#include "data/tables/achievement_table.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/item_table.h"
#include "data/tables/map_tables.h"
#include "data/tables/skill_table.h"
#include "data/tables/store_table.h"
#include "data/tables/talk_table.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

// Complete has to follow SetValue, as it works on the rows that SetValue bound.
template <class T>
std::unique_ptr<T> Completed(const std::string& rows) {
    auto table = std::make_unique<T>();
    table->SetValue(ParseXml("<root>" + rows + "</root>", "test.xml"), nullptr);
    table->Complete();
    return table;
}

// Keeps the order of the rows, so the tests check sorting as well as content. Each row is
// dereferenced and must not be empty.
template <class T>
std::vector<int> Indexes(const std::vector<Row<T>>& rows) {
    std::vector<int> indexes;
    indexes.reserve(rows.size());
    for (const auto& row : rows) indexes.push_back(row->index);
    return indexes;
}

TEST(TableLookups, ItemsDeriveTheirClassAndTheFirstOfAnIndexWins) {
    std::vector<std::string> log;
    const LogListener listener([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    const auto table = Completed<XML_Item_Table>(R"(
        <item index="1" use_class="all"/><item index="2" use_class="Lancer" userclass="9"/>
        <item index="1" use_class="gunner"/><item index="3" use_class="edgewalker"/>)");

    // "all" gives 6 and "edgewalker" 2, but a userclass written in the row wins over the derived
    // one, so item 2 keeps its 9.
    EXPECT_EQ(table->Find(1)->userclass, 6);
    EXPECT_EQ(table->Find(2)->userclass, 9);
    EXPECT_EQ(table->Find(3)->userclass, 2);
    EXPECT_FALSE(table->Find(4));
    // The doubled index is 1; the 2 fits the position of the later row, counted from 0.
    EXPECT_THAT(log, ElementsAre("Error Add = 2"));
}

// A table searched in list order can never reach the second row of a key, so loading it says which.
TEST(TableLookups, ATableSearchedInOrderWarnsOfADoubledKey) {
    std::vector<std::string> log;
    const LogListener listener([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    // The rows with key 1 are not neighbours, so comparing each row with the one before it would
    // miss them.
    const auto maps =
        Completed<XML_Map_Table>(R"(<smap index="1" name="a"/><smap index="3"/><smap index="1" name="b"/>)");
    EXPECT_EQ(maps->Find(1)->name, "a");
    EXPECT_THAT(log, ElementsAre("Two rows of TXGameTable::XML_Map have the key 1; the first is used"));
}

TEST(TableLookups, SkillsIndexTheirLevels) {
    const auto table = Completed<XML_Skill_Table>(R"(
        <skill index="1" class="all"/>
        <skill index="2" class="souleater"><level_info>
          <level level="1"><sk_effect><se_damage><skill_target_info radius="30"/></se_damage></sk_effect></level>
          <level level="3" spend_value="8"><sk_effect><se_damage/></sk_effect></level>
        </level_info></skill>)");

    // For skills "all" means 255, not the 6 that items use.
    EXPECT_EQ(table->Find(1)->class_type, 255);
    EXPECT_EQ(table->Find(1)->attacktype, "physical");
    const auto skill = table->Find(2);
    EXPECT_EQ(skill->class_type, 4);
    // Takes a level, not a position: level 3 is the second element, and the gap at 2 gives an
    // empty result.
    EXPECT_EQ(skill->getLevelInfo(3)->spend_value, 8);
    EXPECT_FALSE(skill->getLevelInfo(2));
    // Keyed by level too. Level 3 has an se_damage without skill_target_info and therefore no
    // entry.
    EXPECT_EQ(skill->attack_rangeList.Find(1)->radius, 30);
    EXPECT_FALSE(skill->attack_rangeList.Find(3));
}

TEST(TableLookups, ClassesAddTheirLevelToTheirBase) {
    const auto table = Completed<XML_ClassDataTable>(R"(
        <classdata class="lancer" pc_class="1" move_speed_base_run="1000" move_speed="10000" attack_speed="9000"
                   max_hp="100" get_Rage="3">
          <level_up_inc><data level="2" move_speed="500" attack_speed="2000" max_hp="20"/></level_up_inc>
        </classdata>)");

    // Adds the level's row to the base, 100 + 20 for max_hp. Not every field is carried over:
    // get_Rage is 3 in the base and 0 here.
    const XML_ClassData status = table->getStatus(1, 2);
    EXPECT_EQ(status.max_hp, 120);
    EXPECT_EQ(status.move_speed_base_run, 1000);
    EXPECT_EQ(status.get_Rage, 0);
    // Without a row for the level the status is blank; it does not fall back to the base.
    EXPECT_EQ(table->getStatus(1, 3).move_speed_base_run, 0);
    // The speeds do fall back to the base. Movement is (10000 + 500) / 100 = 105 at level 2 and
    // 10000 / 100 at level 3; attack is (9000 + 2000) / 10000 = 1.1 and then 0.9.
    EXPECT_FLOAT_EQ(table->getMoveSpeed(1, 2), 105);
    EXPECT_FLOAT_EQ(table->getMoveSpeed(1, 3), 100);
    EXPECT_FLOAT_EQ(table->getAttackSpeed(1, 2), 1.1f);
    EXPECT_FLOAT_EQ(table->getAttackSpeed(1, 3), 0.9f);
    // No row has class 0, and the two methods answer differently: 1 from the base speed, 0 from
    // the speed at a level.
    EXPECT_EQ(table->getAttackSpeed_Base(0), 1);
    EXPECT_EQ(table->getAttackSpeed(0, 2), 0);
}

TEST(TableLookups, StoresWithdrawDisabledGoods) {
    const auto table = Completed<XML_Store_Table>(R"(
        <store index="1"><goods_list>
          <goods index="1"/><goods index="2" Disable="2"/><goods index="3" Disable="1"/>
        </goods_list></store>
        <store index="2"/>
        <store index="3"><goods_list><goods index="4" Disable="1"/><goods index="5"/></goods_list></store>)");

    // Only Disable="1" withdraws goods; a 2 leaves them on sale. Stores come in order, but the
    // goods of store 1 come last to first, so 2 stands before 1.
    EXPECT_THAT(Indexes(table->AllGoodsList), ElementsAre(2, 1, 5));
    EXPECT_EQ(table->Find(1)->Goods().size(), 2u);
    // A store without a goods_list gives an empty list instead of failing.
    EXPECT_TRUE(table->Find(2)->Goods().empty());
}

TEST(TableLookups, AchievementsAreCountedAndSortedIntoLists) {
    const auto table = Completed<XML_Achievement_Table>(R"(
        <achievement index="3" hunt="1" main_type="amt_daily"/><achievement index="9" hunt="1"/>
        <achievement index="4" hunt="2" main_type="amt_monthly"/><achievement index="5" hunt="2"/>
        <achievement index="6" main_type="amt_daily" non_active="1"/>)");

    EXPECT_THAT(Indexes(table->huntQuest), ElementsAre(3, 9));
    // Achievement 4 is written before 5, so this list does not keep the order of the rows, whereas
    // 3 and 9 above come as written.
    EXPECT_THAT(Indexes(table->christmasEventList), ElementsAre(5, 4));
    // Achievement 6 is daily as well but not active, so it is neither counted here nor found
    // below.
    EXPECT_THAT((std::array{table->DailyMaxCount, table->WeeklyMaxCount, table->MonthlyMaxCount}),
                ElementsAre(1, 0, 1));
    // A row without main_type gets 1.
    EXPECT_EQ(table->Find(9)->maintype, 1);
    EXPECT_FALSE(table->Find(6));
}

TEST(TableLookups, GameDataCollectsEventsAndCollectionBonuses) {
    const auto table = Completed<XML_GameData_Table>(R"(<tabledata>
        <system_guide><system_guide index="1"/><system_guide index="2" event_code="EVENT_OPEN"/></system_guide>
        <system_guide><system_guide index="3" event_code="EVENT_OPEN"/></system_guide>
        <guardian_collection_info>
          <guardian_collect_info attr_type_1="a_max_hp" attr_type_3="a_dodge"/>
          <guardian_collect_info attr_type_1="a_curhp" attr_type_2="a_stun" attr_type_3="a_ac"/>
        </guardian_collection_info></tabledata>)");

    // Guide 1 has no event code. Guide 3 repeats the code of guide 2 from a second block and is
    // left out.
    EXPECT_THAT(Indexes(table->eventDataList), ElementsAre(2));
    // The first row skips attr_type_2, and its third attribute is not listed either. In the second
    // row a_stun yields 0, which is a real entry and must not be taken for an empty slot.
    EXPECT_THAT(table->GuardianCollections().at(0).optionindexList, ElementsAre(20));
    EXPECT_THAT(table->GuardianCollections().at(1).optionindexList, ElementsAre(254, 0, 66));
    EXPECT_TRUE(table->Castles().empty());
}

TEST(TableLookups, ATalkSceneEndsAtAGapOrAfterItsHundred) {
    std::string rows = R"(<talk index="7"/><talk index="8"/><talk index="10"/>)";
    // 106 rows without a gap, running past the end of the hundred.
    for (int index = 1205; index <= 1310; ++index) rows += Format(R"(<talk index="{0}"/>)", index);
    const auto table = Completed<XML_GameTalk_Table>(rows);

    EXPECT_THAT(Indexes(table->SceneLines(7)), ElementsAre(7, 8));
    // The limit is the hundred that the index lies in, not a hundred lines: from 1205 the scene
    // stops at 1299, after 95 lines, although 1300 exists.
    EXPECT_EQ(table->SceneLines(1205).back()->index, 1299);
}

}  // namespace
}  // namespace halcyra::test
