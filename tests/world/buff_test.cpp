/*
 * Puts buffs on one monster in single mode, steps time frame by frame and reads back its status,
 * its buff list and its state flags. The fixture fills small buff and skill tables whose rows each
 * stand for one behaviour, and the tests pick a row by its index. An effect reaches the status
 * through AddBuff or through later updates, and must leave it again when the buff expires, is
 * removed or is cleared. Time has to pass through Live, because a plain Step does not age the
 * monster's buffs.
 */
#include "data/tables/skill_table.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class BuffTest : public WorldTest {
protected:
    // The values are the indexes of the rows in the buff table below, counting up from 1, so a new
    // name must keep its place in step with its row.
    enum { kOnce = 1, kEachSecond, kSaved, kPoison, kGuardian, kChariot, kBooster };

    BuffTest() {
        UseTable<XML_Buff_Table>(R"(
            <buff index="1"/> <buff index="2" refresh_type="1"/> <buff index="3" save="1"/>
            <buff index="4" buff_class="bc_dot" refresh_type="1"/>
            <buff index="5" special_effect="1"/> <buff index="6" special_effect="5"/> <buff index="7" special_effect="11"/>)");
        UseTable<XML_Skill_Table>(R"(
            <skill index="100" default="2"/>
            <skill index="101" default="4" parent_skill_index="100"><level_info><level level="1"><sk_passive_effect>
              <se_passive buff_time="2" attr_type_1="a_dodge" value_1="7" buffindex_1="1"/>
              <se_passive buff_time="3" attr_type_1="a_accuracy" value_1="9" buffindex_1="2"/>
            </sk_passive_effect></level></level_info></skill>)");
        dodge.buff_attr_type[0] = "a_dodge";
        dodge.buff_attr_value[0] = 100;
        // In single mode the game itself ends buffs and applies their stats; the online test
        // switches this off again.
        registry->isSingleMode = true;
    }

    // The monster has no body here, so its buffs are stepped by hand.
    void Live(double seconds) {
        // The cast drops a part of a frame, so slightly less than the asked time may pass; the
        // tests keep a margin around each deadline.
        for (int frames = static_cast<int>(seconds / kFrameSeconds); frames > 0; --frames) {
            Step();
            monster.UpdateBuffTime();
        }
    }

    ObjectData& monster = *AddMonster(5);
    XML_Skill_Effect dodge;
};

TEST_F(BuffTest, RefreshReplacesTheTimeButAppliesNothingAgain) {
    monster.AddBuff(kOnce, 10, 1, {.effect = &dodge});
    monster.AddBuff(kOnce, 2, 1, {.effect = &dodge});
    // The second call cut the remaining time from 10 to 2 seconds. At 1.5 the buff still holds
    // with 100, not 200; at 2.2 it is gone.
    Live(1.5);
    EXPECT_EQ(monster.status.dodge(), 100);
    Live(0.7);
    EXPECT_FALSE(monster.isHaveBuff(kOnce));
    EXPECT_EQ(monster.status.dodge(), 0);
}

TEST_F(BuffTest, OnlineTheServerEndsBuffsAndComputesStats) {
    registry->isSingleMode = false;
    monster.AddBuff(kOnce, 1, 1, {.effect = &dodge});
    Live(3);
    EXPECT_TRUE(monster.isHaveBuff(kOnce));
    EXPECT_EQ(monster.status.dodge(), 0);
}

TEST_F(BuffTest, RemovalTakesBackExactlyWhatWasApplied) {
    // This buff applies its 100 once a second: nothing after half a second, 2 x 100 after 2.5.
    // Removal has to undo the sum of the ticks, not a single one.
    for (const auto [seconds, applied] : {std::pair{0.5, 0}, {2.5, 200}}) {
        monster.AddBuff(kEachSecond, 10, 1, {.effect = &dodge});
        Live(seconds);
        EXPECT_EQ(monster.status.dodge(), applied);
        monster.RemoveBuff(kEachSecond);
        EXPECT_EQ(monster.status.dodge(), 0);
    }

    monster.AddBuff(kSaved, 10, 1, {.effect = &dodge});
    monster.AddBuff(kOnce, 10, 1, {.effect = &dodge});
    // ClearBuff spares the row with save="1", whose effect must still be removable afterwards.
    monster.ClearBuff();
    EXPECT_TRUE(monster.isHaveBuff(kSaved));
    EXPECT_FALSE(monster.isHaveBuff(kOnce));
    monster.RemoveBuff(kSaved);
    EXPECT_EQ(monster.status.dodge(), 0);
}

TEST_F(BuffTest, CastersPassivesLengthenAndStrengthenAlsoThroughASummon) {
    AddLocalPlayer()->AddToMySkillList(101, 1);
    const auto summon = AddMonster(-5);
    summon->SetOwnerID(kLocalID);

    monster.AddBuff(kOnce, 10, 1, {.effect = &dodge, .attacker = summon, .skillID = 100});
    // Both passives lengthen the buff, 10 + 2 + 3, but an attribute counts only for the buff its
    // buffindex names: dodge gets 100 + 7, while the 9 accuracy belongs to buff 2.
    EXPECT_EQ(monster.getBuffInfo(kOnce)->buff_time, 15);
    EXPECT_EQ(monster.status.dodge(), 107);
    EXPECT_EQ(monster.status.accuracy(), 0);
}

TEST_F(BuffTest, PoisonKillsAndTheDeadDoNotRegenerate) {
    XML_Skill_Effect poison;
    poison.buff_dot_per = 6000;
    monster.status.base.hp_recovery = 10;
    monster.waitState = CGSF_DEAD;
    monster.AddBuff(kPoison, 10, 1,
                    {.effect = &poison, .attacker = AddMonster(6), .effectType = SE_DOT_BY_TARGET_HP_PER});

    Live(1.1);
    // 60 % of 100 HP, times 1.20 to 1.29, times 12000 / 15600.
    EXPECT_THAT(100 - monster.status.cur_hp, testing::AllOf(testing::Ge(55), testing::Le(59)));
    // This carries the time past the fifth second, when a living monster would regain 10 HP; a
    // dead one has to stay at 0.
    Live(5);
    EXPECT_TRUE(monster.isDead());
    EXPECT_EQ(monster.status.cur_hp, 0);
    EXPECT_EQ(monster.waitState, 0u);
}

TEST_F(BuffTest, RegeneratesEveryFiveSeconds) {
    monster.status.base.hp_recovery = 50;
    monster.status.cur_hp = 30;
    Live(5.1);
    EXPECT_EQ(monster.status.cur_hp, 80);
    // Another 50 would make 130, so the result stops at the maximum of 100.
    Live(5.1);
    EXPECT_EQ(monster.status.cur_hp, 100);
}

TEST_F(BuffTest, VehicleOutlastsTheGuardianFormAndBoostersStayOffTheList) {
    for (const int buff : {kGuardian, kChariot, kBooster}) monster.AddBuff(buff, 10, 1);
    EXPECT_EQ(monster.getBuffList().size(), 2u);
    EXPECT_TRUE(monster.getQuestBoosterBuff());

    monster.RemoveBuff(kGuardian);
    // Both forms share BSF_TRANSFORM, so ending one must not clear the flag while the other still
    // needs it.
    EXPECT_EQ(monster.buff_state(), BSF_TRANSFORM | BSF_TRANSFORM_CHARIOT);
    monster.RemoveBuff(kChariot);
    EXPECT_EQ(monster.buff_state(), 0);
}

}  // namespace
}  // namespace halcyra::test
