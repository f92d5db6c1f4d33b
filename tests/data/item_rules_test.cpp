/*
 * Checks the rules for items and guardians: how a table row is copied into a record, how enchant,
 * level and decomposition limits are looked up, how the inventory is sorted and how player-killing
 * points become a grade. Each test first loads the small tables that it needs and then compares
 * single results. Bonuses are cut to whole numbers rather than rounded, which several of the
 * expected values depend on.
 */
#include "data/util/item_rules.h"

#include "data/records/guardian_data.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using ItemRulesTest = WorldTest;

TEST_F(ItemRulesTest, OnlyAChangedIndexCopiesTheRow) {
    UseTable<XML_Item_Table>(R"(
        <item index="1" name="Ring" main_type="ic_Accessory" slot_type="st_ring" main_02="a_dodge" value_02="4"/>
        <item index="2" name="Typo" main_type="ic_armor"/>)");
    ItemData item(1);
    EXPECT_EQ(item.slotType, ITEM_EQUIP_SLOT::RING1);
    EXPECT_EQ(item.mainStats[1].key, "a_dodge");

    item.itemLevel = 9;
    item.sockets[0] = 5;
    // The index is unchanged, so the row is not copied again and level 9 survives. A clone takes
    // over the level but not the sockets.
    item.SetIndex(1);
    const auto clone = item.CreateCloneData();
    EXPECT_EQ(clone->itemLevel, 9);
    EXPECT_EQ(clone->sockets[0], 0);

    // There is no row 404, so the item keeps the data of the ring.
    item.SetIndex(404);
    EXPECT_EQ(item.item_name, "Ring");
    item.SetIndex(2);
    EXPECT_EQ(item.itemLevel, 1);
    // The text ic_armor matches no type name, and such an item ends up as a weapon.
    EXPECT_EQ(item.maintype, INVEN_TAB_TYPE::WEAPON);
}

TEST_F(ItemRulesTest, BonusesAndLimitsComeFromTheGameData) {
    UseGameData(R"(
        <item_enchant_info>
          <item_enchant_info enchant_level="3" main_attr_up_per_by_armor="1500" main_attr_up_per_by_weapon="7"/>
        </item_enchant_info>
        <item_grade_info><item_grade_info grade="4" levelup_max_level="30" enchant_max_level="12"/></item_grade_info>
        <item_decomposition_info><item_decomposition item_grade="0" item_level="0" enchant_07="21"/></item_decomposition_info>)");
    // 15 percent of 333 is 49.95, cut to 49. A costume has no enchant bonus.
    EXPECT_EQ(CommonUtil::GetItemEnchantLvStat_Add(3, 333, INVEN_TAB_TYPE::ARMOR), 49);
    EXPECT_EQ(CommonUtil::GetItemEnchantLvStat_Add(3, 333, INVEN_TAB_TYPE::COSTUME), 0);
    // The rate is divided first, in single precision: 7 / 10000 is a little less than 0.0007.
    EXPECT_EQ(CommonUtil::GetItemEnchantLvStat_Add(3, 10000, INVEN_TAB_TYPE::WEAPON), 6);

    game->gameData.transcend_limit_count = 5;
    game->gameData.transcend_level = 2;
    game->gameData.transcend_upper_level = 3;
    // Up to the limit of 5 each transcend step adds 2 levels: 30 + 5 * 2 = 40. Each step beyond it
    // adds 3: 30 + 10 + 2 * 3 = 46.
    EXPECT_EQ(CommonUtil::GetItemLevel_Max(4, 5), 40);
    EXPECT_EQ(CommonUtil::GetItemLevel_Max(4, 7), 46);
    EXPECT_EQ(CommonUtil::GetItemEnchant_Max(1), 12);  // by position
    EXPECT_EQ(CommonUtil::GetItemEnchant_Max(4), 0);

    ItemData item;
    item.itemEnchat_Level = 7;
    EXPECT_EQ(CommonUtil::GetItemDecompositionItemMaxCount(item), 21);
    // No column exists for level 200, so the count is 0.
    item.itemEnchat_Level = 200;
    EXPECT_EQ(CommonUtil::GetItemDecompositionItemMaxCount(item), 0);
}

TEST_F(ItemRulesTest, SortPutsWornAndOwnClassFirstInEitherDirection) {
    AddLocalPlayer()->charType.byClass = PC_LANCER;
    ItemList items;
    const auto add = [&](const char* name, INVEN_TYPE place, PC_CLASS pcClass, int grade) {
        const auto item = items.emplace_back(MakeShared<ItemData>());
        item->item_name = name;
        item->SetInventory(place);
        item->userclass = pcClass;
        item->grade = grade;
    };
    // The gunner item has the highest grade and would lead a descending sort by grade alone. It
    // stays last because class is compared before grade.
    add("gunner ", IT_BASE, PC_GUNNER, 6);
    add("poor ", IT_BASE, PC_LANCER, 1);
    add("any ", IT_BASE, PC_ALL, 1);
    add("fine ", IT_BASE, PC_LANCER, 5);
    add("worn ", IT_WEAR, PC_LANCER, 3);

    const auto sorted = [&](int ascending) {
        // The sort works in place, so the second call starts from the order that the first one
        // left.
        CommonUtil::ItemListSort(items, ascending);
        std::string names;
        for (const auto& item : items) names += item->item_name;
        return names;
    };
    EXPECT_EQ(sorted(1), "worn poor fine any gunner ");
    EXPECT_EQ(sorted(0), "worn fine poor any gunner ");
}

TEST_F(ItemRulesTest, GuardianLevels) {
    UseTable<XML_Guardian_Table>(R"(<guardian index="7" grade="2" main_01="a_max_hp" value_01="333"/>)");
    // The first row has the same level but another grade, and shows that both are matched: its
    // 9000 would give 632 instead of 382.
    UseGameData(R"(<guardian_levelup_info>
        <guardian_levelup_info grade="1" level="2" exp="7" main_attr_up_per="9000"/>
        <guardian_levelup_info grade="2" level="1" exp="100"/>
        <guardian_levelup_info grade="2" level="2" exp="300" main_attr_up_per="1500"/>
      </guardian_levelup_info>)");
    GuardianData guardian;
    ASSERT_TRUE(guardian.SetGuardianIndex(7));
    guardian.SetLevel(2);
    guardian.exp = 50;
    EXPECT_EQ(guardian.mainStats[0].value, 382);
    // The exp values in the table are running totals, so level 2 spans 300 - 100 = 200, and 50 of
    // that is a quarter.
    EXPECT_FLOAT_EQ(CommonUtil::GetGuardianExpRatio(guardian), 0.25f);
}

TEST_F(ItemRulesTest, PlayerKillingGradeNeedsMoreThanEachThreshold) {
    UseGameData(R"(<general_const_value>
        <const_value const_type="gct_general_1" value_10="10" value_11="20" value_12="30" value_13="40"/>
      </general_const_value>)");
    // A threshold itself still belongs to the lower grade: 10 points are grade 2 and 11 are grade
    // 3, 40 are grade 5 and 41 are grade 6.
    for (const auto [points, grade] : {std::pair{1, 1}, {2, 2}, {10, 2}, {11, 3}, {21, 4}, {40, 5}, {41, 6}}) {
        EXPECT_EQ(CommonUtil::GetPkpGrade(points), grade) << points;
    }
}

}  // namespace
}  // namespace halcyra::test
