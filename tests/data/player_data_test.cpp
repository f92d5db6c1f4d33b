/*
 * Exercises one local player's item, skill, friend and enemy records, with small tables written
 * inline where a test needs them. The fixture adds that player to the test world, and Give puts
 * stacks straight into its item list, so each test starts from state it set up itself. The account
 * test at the end needs no world and runs without the fixture.
 */
#include "data/records/player_data.h"

#include "data/records/account_manager.h"
#include "data/tables/item_table.h"
#include "data/tables/skill_table.h"
#include "engine/platform/settings.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

class PlayerDataTest : public WorldTest {
protected:
    Shared<ItemData> Give(int index, int count) {
        auto item = MakeShared<ItemData>(index);
        // One past the list's size: the first item gets 1, and numbers stay distinct only while
        // nothing is removed from the list.
        item->itemUID = static_cast<int64_t>(player.itemList.size()) + 1;
        item->itemCount = count;
        player.itemList.Set(item->itemUID, item);
        return item;
    }

    PlayerData& player = *AddLocalPlayer();
};

TEST_F(PlayerDataTest, CountsOnlyFreeStacks) {
    Give(9, 5);
    Give(9, 7);
    Give(8, 1);
    const auto locked = Give(9, 3);
    locked->itemBit = IB_LOCKED;
    Give(9, 3)->SetInventory(IT_WEAR);
    // 5 + 7 = 12: the locked 3 and the worn 3 are left out, as is the other item's stack.
    EXPECT_EQ(player.GetItemTotalCount(9), 12);
    // Unlike the total, the search for the smallest stack does accept a locked one; the worn stack
    // of 3 is not returned.
    EXPECT_EQ(player.GetMinCountItem(9), locked);
}

TEST_F(PlayerDataTest, SlotNumbersOutOfRangeAreIgnored) {
    player.RemoveBaseSlot(uint16_t{1});
    player.itemBaseSlot = {11, 12, 13};
    player.RemoveBaseSlot(uint16_t{0});
    player.RemoveBaseSlot(uint16_t{4});
    EXPECT_EQ(player.GetEmptySlotNum(), PlayerData::kNoEmptySlot);
    // Slots are numbered from 1 for removal but reported from 0, so emptying slot 3 yields 2.
    player.RemoveBaseSlot(uint16_t{3});
    EXPECT_EQ(player.GetEmptySlotNum(), 2);

    // The skill list has eight places, numbered from 1, so 0 and 9 lie just outside either end.
    player.SetMyUseSkill(0, 5);
    player.SetMyUseSkill(9, 5);
    EXPECT_FALSE(player.IsUsedSkill(5));
}

TEST_F(PlayerDataTest, QuickSlotTakesTheWeakerPotionThenTheSmallerStack) {
    UseTable<XML_Item_Table>(R"(
        <item index="1"><use_effect><iut_potion_hp_pt value_01="300"/></use_effect></item>
        <item index="2"><use_effect><iut_potion_hp_pt value_01="900"/></use_effect></item>)");
    // The first offer fills the empty slot. Item 1 restores 300 against 900 and replaces it; a
    // single item 2 is then refused, because strength counts before stack size. Among equals, 11
    // loses to 10, and another stack of 10 wins the tie.
    const struct {
        int index, count;
        bool isTaken;
    } offers[] = {{2, 10, true}, {1, 10, true}, {2, 1, false}, {1, 11, false}, {1, 10, true}};
    for (const auto& offer : offers) {
        const auto potion = Give(offer.index, offer.count);
        player.SetHpPotionItem(potion);
        EXPECT_EQ(player.ActiveHPPotionItem_IID == potion->itemUID, offer.isTaken) << potion->itemUID;
    }
}

TEST_F(PlayerDataTest, LearnsSkills) {
    UseTable<XML_Skill_Table>(R"(
        <skill index="10" default="2" cool_time="8"><level_info>
          <level level="1" spend_type="st_mp" spend_value="30"/> <level level="2" spend_type="st_hp" spend_value="40"/>
        </level_info></skill>
        <skill index="11" default="2" guardian_skill="1"/>
        <skill index="20" default="4"><level_info><level level="1"><sk_passive_effect>
          <se_passive attr_type_1="a_target_count_inc" value_1="2" casting_time="5"/>
          <se_passive attr_type_1="a_target_count_inc" value_1="3"/>
        </sk_passive_effect></level></level_info></skill>)");
    player.szName = "Ari";
    // The key ends in the player's name and the skill's index, so the name has to be set before
    // the skill is learnt.
    Settings::instance->SetInt("AUTO_LOCK_SKILL_Ari10", 1);
    // With the first place occupied, skill 10 has to go into the second.
    player.UseSkillList[0] = 99;

    // The level 0 update comes after level 2 and must not lower it. Skills 11 and 20 are learnt
    // too, but take no place in the list.
    for (const auto [index, level] : {std::pair{10, 1}, {10, 2}, {10, 0}, {11, 1}, {20, 1}})
        player.UpdateMySkill(index, level);
    EXPECT_THAT(player.UseSkillList, ElementsAre(99, 10, 0, 0, 0, 0, 0, 0));
    const auto skill = player.ActiveSkillList.Get(10);
    // Level 2 spends health instead of mana, so the 30 mana of level 1 must be gone, not kept
    // beside the 40.
    EXPECT_EQ(std::tuple(skill->level, skill->mp_spend, skill->hp_spend, skill->coolTime), std::tuple(2, 0, 40, 8));
    EXPECT_TRUE(skill->autoLock);
    // The two passive rows give 2 and 3; they do not add up to 5.
    EXPECT_EQ(player.target_count_inc, 3);
    EXPECT_EQ(player.skill_cast_time_decrease, 50);

    player.RemovePassiveSkill(20);
    EXPECT_TRUE(player.PassiveSkillList.empty());
    EXPECT_EQ(player.target_count_inc, 0);

    // So little is left that one step must bring it to exactly 0, not below.
    skill->time = 0.01f;
    Step();
    player.UpdateSkillCoolTime();
    EXPECT_EQ(skill->time, 0);
}

TEST_F(PlayerDataTest, FriendsSortByPresenceLevelAndInitial) {
    for (const auto& [name, isOnline, level] :
         {std::tuple{"Bo", true, 30}, {"Al", false, 50}, {"Ari", true, 30}, {"", true, 30}, {"Zed", true, 31}}) {
        const auto member = player.FriendList.emplace_back(MakeShared<FriendMember>());
        member->Name = name;
        member->isConnect = isOnline;
        member->Level = level;
    }
    player.SortFriendList();

    std::vector<std::string> names;
    for (const auto& member : player.FriendList) names.push_back(member->Name);
    // Those online come first, then higher levels, then names in order, an empty one before the
    // rest. Al is last despite level 50, being offline.
    EXPECT_THAT(names, ElementsAre("Zed", "", "Ari", "Bo", "Al"));
}

TEST_F(PlayerDataTest, EnemiesFollowTheMode) {
    PlayerData& other = *AddPlayer(2);
    other.pkLevel = 2;
    player.SetPkModeTypeFlag(PMTF_ON | PMTF_MURDERER);
    EXPECT_FALSE(player.IsEnemyPlayer(2));
    player.SetPkModeTypeFlag(PMTF_ON | PMTF_OFFENDER);
    EXPECT_TRUE(player.IsEnemyPlayer(2));

    // The offender mode that made the other an enemy above no longer does once both share a GID.
    player.GID = other.GID = 4;
    EXPECT_FALSE(player.IsEnemyPlayer(2));
    player.SetPkModeTypeFlag(PMTF_GUILD | PMTF_ALL);
    EXPECT_TRUE(player.IsEnemyPlayer(2));
    // An unknown player number is simply no enemy, even in the widest mode.
    EXPECT_FALSE(player.IsEnemyPlayer(404));
}

TEST(AccountManagerTest, NamesTheChosenServer) {
    AccountManager account;
    EXPECT_EQ(account.currentGameServer(), "");
    // The lowest byte is written first: 0x0A gives 10 and the top byte 0xC8 gives 200. That top
    // byte also makes the int negative, so the case covers sign handling.
    account.gameserverList = {{.addr = static_cast<int>(0xC800000A), .port = 15101}};
    EXPECT_EQ(account.currentGameServer(), "10.0.0.200");
}

}  // namespace
}  // namespace halcyra::test
