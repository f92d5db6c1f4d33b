/*
 * Checks how a character's stats are computed from a server-sent base and from buffs, and how
 * battle points are weighed from stats, items and guardians. Rates are in ten-thousandths, so 500
 * means 5 percent. Many expected values differ by one or two from the exact result, because they
 * fix the point at which a value is divided, rounded or turned into a float. Reordering the
 * arithmetic behind them can therefore break a test even when the formula stays the same on paper.
 */
#include "data/records/character_status.h"

#include "data/records/guardian_data.h"
#include "data/util/attributes.h"
#include "data/util/battle_points.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using CharacterStatusTest = WorldTest;

TEST_F(CharacterStatusTest, PoolsCombineTheirParts) {
    const struct {
        // In the first row 900 already contains the rate of -10 percent: divided by 0.9 it is
        // 1000, and HP then applies the rate again to reach 900. In the third, 1000 + 100 raised
        // by 5 percent is 1155. A rate of -10000 makes the divisor zero, which has to end in 0 for
        // HP and INT_MAX for MP instead of an undefined conversion.
        int base, serverRate, added, buffRate, hp, mp;
    } cases[] = {
        {900, -1000, 0, 0, 900, 1000},  // only a negative server rate is taken out first
        {1000, 1000, 0, 0, 1100, 1000},
        {1000, 0, 100, 500, 1155, 1155},
        {500, 0, 0, 2000, 600, 500},  // MP takes rates only together with an added part
        {1000, -10000, 0, 0, 0, INT_MAX},
        {16777217, 0, 0, 0, 16777216, 16777217},  // HP passes through a float; MP without an added part does not
    };
    for (const auto& c : cases) {
        CharacterStatus status;
        status.base = {.max_hp = c.base, .max_hp_per = c.serverRate, .max_mp = c.base, .max_mp_per = c.serverRate};
        status.buff = {
            .max_hp_add = c.added, .max_hp_per_add = c.buffRate, .max_mp_add = c.added, .max_mp_per_add = c.buffRate};
        EXPECT_EQ(status.max_hp(), c.hp) << c.base << " " << c.serverRate;
        EXPECT_EQ(status.max_mp(), c.mp) << c.base << " " << c.serverRate;
    }
}

TEST_F(CharacterStatusTest, SingleModeComputesHpFromItsBase) {
    registry->isSingleMode = true;
    CharacterStatus status;
    status.base.max_hp = 700;
    status.buff.max_hp_per_add = 1000;
    EXPECT_EQ(status.max_hp(), 700);

    // Once hp_base is set it replaces the 700. The two rates are added before they are applied:
    // 1000 raised by 5 + 10 percent is 1150, whereas one after the other would give 1155.
    status.hp_base = 1000;
    status.hp_base_per = 500;
    EXPECT_EQ(status.max_hp(), 1150);
}

TEST_F(CharacterStatusTest, AttackAndDefenceRoundDifferently) {
    // 101 lowered by 15 percent is 85.85, which attack cuts to 85 and defence rounds to 86. The
    // rate of 10000 is first taken out and then put back: 25 / 2 = 12.5 goes to the even 12 and
    // doubles to 24, while 27 / 2 = 13.5 goes to 14 and doubles to 28.
    const struct {
        int base, serverRate, buffRate, attack, defence;
    } cases[] = {{101, 0, -1500, 85, 86}, {25, 10000, 0, 24, 24}, {27, 10000, 0, 28, 28}};
    for (const auto& c : cases) {
        CharacterStatus status;
        status.base = {
            .magic_dmg = c.base, .magic_dmg_per = c.serverRate, .magic_ac = c.base, .magic_ac_per = c.serverRate};
        status.buff = {.magic_dmg_per_add = c.buffRate, .magic_ac_per_add = c.buffRate};
        EXPECT_EQ(status.magic_dmg(), c.attack) << c.base;
        EXPECT_EQ(status.magic_ac(), c.defence) << c.base;
    }
}

TEST_F(CharacterStatusTest, ArenaTextsAndEntryLimit) {
    game->gameData.pvp_dungeon_count = 5;
    CharacterStatus status;
    EXPECT_EQ(status.ToStringPVPTotalRank(), "100%");

    // More entries than the limit of 5 leave 0, not a negative count. Rank 3 of 40 is 7.5 percent
    // and is cut to 7.
    status.pvp_dungeon_entrance_times.Set(200);
    status.pvp_rank = 3;
    status.pvp_rank_total_count = 40;
    status.pvp_score = 1234567;
    EXPECT_EQ(status.ToStringPVPCount(), "0/5");
    EXPECT_EQ(status.ToStringPVPTotalRank(), "7%");
    EXPECT_EQ(status.ToStringPVPTotalScore(), "1,234,567점");
}

TEST_F(CharacterStatusTest, AttributesRaiseStatsAndAreTakenBack) {
    ObjectData& object = *AddMonster(5);
    CharacterStatus& status = object.status;
    CommonUtil::AddAttribute(object, "a_dmg_per", 500);
    CommonUtil::AddAttribute(object, "a_max_hp", 100);
    EXPECT_EQ(status.physical_dmg_per(), 500);
    EXPECT_EQ(status.magic_dmg_per(), 500);

    // The two keys differ by one underscore but not only in spelling: after a_cur_hp the value is
    // 100, and a_curhp with 2600 then adds 52, which is 26 percent of 200.
    CommonUtil::AddAttribute(object, "a_cur_hp", 10000);
    EXPECT_EQ(status.cur_hp, 100);
    CommonUtil::AddAttribute(object, "a_curhp", 2600);
    EXPECT_EQ(status.cur_hp, 152);

    CommonUtil::RemoveAttribute(object, "a_dmg_per", 500);
    // Taking the added maximum back also pulls cur_hp down from 152 to 100.
    CommonUtil::RemoveAttribute(object, "a_max_hp", 100);
    EXPECT_EQ(status.magic_dmg_per(), 0);
    EXPECT_EQ(status.cur_hp, 100);
}

TEST_F(CharacterStatusTest, BattlePoints) {
    // Index 0 weighs physical damage and index 4 maximum HP, as the sums below show.
    UseGameData(R"(<status_combat>
        <combat_point index="0" combat_point="7"/> <combat_point index="1" combat_point="0"/>
        <combat_point index="2" combat_point="0"/> <combat_point index="3" combat_point="0"/>
        <combat_point index="4" combat_point="1"/>
      </status_combat>
      <item_enchant_info><item_enchant_info enchant_level="2" main_attr_up_per_by_weapon="1500"/></item_enchant_info>)");
    EXPECT_EQ(CommonUtil::GetPlayerBattlePoint(), 0u);
    AddLocalPlayer()->objectData->status.base.max_hp = 12345;
    // Without a player the result is 0. With one, the weighted sum is divided by ten and cut:
    // 12345 gives 1234.
    EXPECT_EQ(CommonUtil::GetPlayerBattlePoint(), 1234u);

    ItemData item;
    item.mainStats[0] = {"a_physical_dmg", 100};
    EXPECT_EQ(CommonUtil::GetItemBattlePoint(item), 70u);
    item.itemEnchat_Level = 2;
    item.options[0] = {A_PVP_DMG_INC, 10};  // weighted like physical damage
    item.options[1] = {A_MAX_HP, -500};
    // Enchant level 2 raises the main stat by 15 percent to 115. The option adds 10, the negative
    // HP adds nothing, and 125 * 7 / 10 is cut to 87.
    EXPECT_EQ(CommonUtil::GetItemBattlePoint(item), (115u + 10) * 7 / 10);

    GuardianData guardian;
    guardian.mainStats = {{{"a_max_hp", 30}, {"", 99}, {"a_physical_dmg", 2}, {"a_dodge", 99}}};
    // 30 * 1 + 2 * 7, without the division by ten that items and players get.
    EXPECT_EQ(guardian.battlePoint(), 44);
}

// Each partial sum becomes a float, and the floats are added in order: the last digits show which way it went.
TEST_F(CharacterStatusTest, BattlePointsRoundInSinglePrecision) {
    std::string weights = "<status_combat>";
    for (int position = 0; position < 25; ++position) {
        // Only the four stats set below count, each with weight 1, so the expected totals can be
        // worked out by hand.
        const bool weighted = position == 4 || position == 8 || position == 14 || position == 16;
        weights += Format(R"(<combat_point index="{0}" combat_point="{1}"/>)", position, weighted ? 1 : 0);
    }
    UseGameData(weights + "</status_combat>");
    CharacterStatus& status = AddLocalPlayer()->objectData->status;

    // From 134217728 upwards floats lie 16 apart. 134217743 becomes 134217744, whose tenth is
    // 13421774.4; a tenth in single precision is slightly more than 0.1, which is enough to reach
    // 13421775. Adding 8 lands halfway between two floats and falls back to the even one, three
    // times in a row.
    const struct {
        int maxHp, criticalProb, accuracy, goldInc;
        uint64_t battlePoint;
    } cases[] = {
        {134217743, 0, 0, 0, 13421775},  // the sum rounds up to a float, and a tenth of it rounds up again
        {134217728, 8, 8, 8, 13421773},  // each 8 is lost on its own; added up first they would count
    };
    for (const auto& c : cases) {
        status.base.max_hp = c.maxHp;
        status.base.critical_prob = c.criticalProb;
        status.base.accuracy = c.accuracy;
        status.base.gold_inc = c.goldInc;
        EXPECT_EQ(CommonUtil::GetPlayerBattlePoint(), c.battlePoint) << c.maxHp;
    }
}

}  // namespace
}  // namespace halcyra::test
