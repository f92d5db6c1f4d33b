/*
 * Checks the damage roll, the hit chance, the sum of a player's status and the battle timer of a
 * monster. The fixture's local player is the attacker, and each test adds its own targets. The
 * formula test repeats the calculation with a copy of the random source, so it depends on the
 * order of the draws; the hit chance is measured over many rolls instead. Tables must be in place
 * before the status, buff or damage that reads them.
 */
#include "data/tables/class_table.h"
#include "data/tables/item_table.h"
#include "data/tables/skill_table.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class DamageTest : public WorldTest {
protected:
    DamageTest() {
        UseTable<XML_Skill_Table>(R"(
            <skill index="1" attacktype="magic"><level_info><level level="1">
              <sk_effect><se_damage damage="4000"/></sk_effect>
            </level></level_info></skill>
            <skill index="2" default="4"><level_info><level level="1">
              <sk_passive_effect><se_passive attr_type_2="A_Dodge" value_2="11"/></sk_passive_effect>
            </level></level_info></skill>)");
        UseTable<XML_ClassDataTable>(R"(
            <classdata class="exiless" damage_critical_coefficient="2000" physical_dmg="50" max_hp="1000" move_speed="10000"
                       move_speed_base_run="60">
              <level_up_inc><data level="10" physical_dmg="5"/></level_up_inc>
            </classdata>)");
        attacker.status.level = 10;
        attacker.status.base = {.physical_dmg = 500, .magic_dmg = 900, .accuracy = 20000};
    }

    // The share of many hits that end with that code.
    double ShareOf(int code, const ObjectData& target) {
        // With 5000 rolls a share near 0.9 or 0.3 scatters by less than 0.007, so the tolerance of
        // 0.02 leaves about three times that.
        constexpr int kHits = 5000;
        int count = 0;
        for (int i = 0; i < kHits; ++i) count += registry->GetDamage(attacker, target, 0, 1).code == code;
        return static_cast<double>(count) / kHits;
    }

    PlayerData& player = *AddLocalPlayer();
    ObjectData& attacker = *player.objectData;
};

TEST_F(DamageTest, FollowsTheFormulaForEachKindOfHit) {
    const struct {
        int skill;
        bool isPvp, isCritical;
    } cases[] = {{1, false, false}, {1, false, true}, {0, false, false}, {0, true, true}};
    for (const auto& c : cases) {
        ObjectData& target = c.isPvp ? *AddPlayer(7)->objectData : *AddMonster(6);
        target.status.level = 12;
        target.status.base = {.physical_ac = 100, .magic_ac = 200, .dmg_all_reduced_per = 1000};
        attacker.status.base.critical_prob = c.isCritical ? 10000 : 1;

        // A copy, so drawing from it does not advance the real source, and GetDamage will meet the
        // same numbers afterwards.
        RandomSource dice = Random();
        // GetDamage uses up one number before those for the damage; without this draw the copy
        // would be one behind.
        dice.Float();
        const bool isMagic = c.skill == 1;
        const double attack = isMagic ? 900 : 500;
        // Base, bonus and expected are separate statements so that their draws come in a fixed
        // order, the one GetDamage follows.
        const double base = attack * dice.Float(70, 110) / 1000 * 430 / 420;
        const double bonus = (25000. / (isMagic ? 13800 : 14500) + 252 * attack / (isMagic ? 185 : 200)) /
                             (isMagic ? 115 : 135) * dice.Float(35, 70) * 11000 / 12600;
        // The 4000 is the damage of skill 1 in the table; a plain hit, skill 0, adds nothing
        // there.
        double expected = base + ((isMagic ? 4000 : 0) + 12 * dice.Float(150, 250)) *
                                     ((isMagic ? 2300 : 1300) + bonus) / (isMagic ? 21500 : 22500);
        if (c.isPvp) expected *= 10000. / 53781;
        if (c.isCritical) expected *= 12000. / (isMagic ? 10400 : 10700);

        const DamageRoll roll = registry->GetDamage(attacker, target, c.skill, 1);
        EXPECT_EQ(roll.code, c.isCritical ? DamageRoll::kCritical : DamageRoll::kHit);
        // The result never falls below the base part, and its fraction is cut off, not rounded.
        EXPECT_EQ(roll.damage, static_cast<int>(std::max(expected, base))) << c.skill << c.isPvp << c.isCritical;
    }
}

TEST_F(DamageTest, HitChanceHasAFloorAndFallsAtAWideLevelGap) {
    ObjectData& target = *AddMonster(6);
    attacker.status.base.accuracy = 0;
    // Even without accuracy one hit in ten lands.
    EXPECT_NEAR(ShareOf(DamageRoll::kNoHit, target), 0.9, 0.02);

    attacker.status.base.accuracy = 10000;
    // The attacker has level 10. A gap of 14 costs nothing, a gap of 15 makes three hits in ten
    // miss.
    target.status.level = 24;
    EXPECT_EQ(ShareOf(DamageRoll::kNoHit, target), 0);
    target.status.level = 25;
    EXPECT_NEAR(ShareOf(DamageRoll::kNoHit, target), 0.3, 0.02);

    UseTable<XML_Buff_Table>(R"(<buff index="1" char_state_type="cst_bs"/>)");
    target.AddBuff(1, 10, 1);
    // The state this buff gives outweighs the full accuracy: no hit lands.
    EXPECT_EQ(ShareOf(DamageRoll::kNoHit, target), 1);
}

TEST_F(DamageTest, StatusSumsClassItemsAndPassivesButACopyHasNoPassives) {
    UseTable<XML_Item_Table>(R"(<item index="1" main_type="ic_Weapon" main_01="a_physical_dmg" value_01="200"/>)");
    UseGameData(
        R"(<item_enchant_info><item_enchant_info enchant_level="5" main_attr_up_per_by_weapon="1000"/></item_enchant_info>)");
    // Item 404 has no row in the table, yet the option set on it must still count.
    player.activeItemList = {MakeShared<ItemData>(1), MakeShared<ItemData>(404)};
    player.activeItemList[0]->itemEnchat_Level = 5;
    player.activeItemList[1]->options[4] = {A_MAX_HP_PER, 2500};
    player.AddToMySkillList(2, 1);

    ObjectManager::ApplyStatusPlayer(player);
    // Class 50, level 10 adds 5, the weapon 200 and its enchantment 10 % of that, 20. The 500 set
    // by the fixture is gone, so applying the status replaces the base values rather than adding
    // to them.
    EXPECT_EQ(attacker.status.physical_dmg(), 50 + 5 + 200 + 20);
    // The class's 1000 HP raised by 2500 ten-thousandths, filled up to the new maximum.
    EXPECT_EQ(attacker.status.cur_hp, 1250);
    EXPECT_EQ(attacker.status.dodge(), 11);
    EXPECT_FLOAT_EQ(attacker.runSpeed, 6);

    const auto copy = ObjectManager::ClonPlayer(player);
    // The copy's object must lead back to the copy, not to the player it was made from.
    EXPECT_EQ(copy->objectData->playerData(), copy);
    EXPECT_EQ(copy->objectData->status.physical_dmg(), 275);
    EXPECT_EQ(copy->objectData->status.dodge(), 0);
}

// The bar over a monster shows while the player fights it: each of his hits holds it up for another five seconds.
TEST_F(DamageTest, APlayersHitsKeepAMonsterInBattleUntilFiveSecondsAfterTheLast) {
    ObjectData& monster = *AddMonster(6);
    ObjectData& stranger = *AddPlayer(7)->objectData;
    const auto hitBy = [&](const ObjectData& who) {
        monster.Damage({.target = 6, .damage = 1, .attacker = who.nOID}, false);
    };
    // Moves the monster's timer forward directly, so no frames have to run.
    const auto waitOut = [&](float seconds) { monster.SetGageBarCoolTime(monster.gageBarCoolTime() + seconds); };

    hitBy(stranger);
    EXPECT_FALSE(monster.isPlayerVsMonsterBattle()) << "another's hit";
    hitBy(attacker);
    waitOut(4);
    hitBy(attacker);
    waitOut(4);
    // Eight seconds have passed since the first hit; only a timer restarted by the second one
    // still holds here.
    EXPECT_TRUE(monster.isPlayerVsMonsterBattle()) << "four seconds after the second hit";
    waitOut(1);
    EXPECT_FALSE(monster.isPlayerVsMonsterBattle()) << "five seconds after it";

    monster.status.cur_hp = 0;
    hitBy(attacker);
    EXPECT_FALSE(monster.isPlayerVsMonsterBattle()) << "a dead monster";
}

}  // namespace
}  // namespace halcyra::test
