/*
 * Checks rules over the game's records in a test world: constants filled from inline tables, the
 * siege week's date, slots saved to Settings and read back, and the refusal of names. The slot
 * tests name the local player before they touch Settings, because the stored keys contain that
 * name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/character_select/name_rules.h"
#include "data/records/guardian_data.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/platform/settings.h"
#include "support/world_test.h"
#include "ui/screens/social/bwf_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using GameFlow = WorldTest;

TEST_F(GameFlow, ConstantsComeFromTheLastRowOfTheirKeyAndStrayDifficultiesAreLeftOut) {
    UseGameData(R"(
        <general_const_value><const_value const_type="gct_general_1" value_9="10" value_18="7"/>
                 <const_value const_type="gct_general_1" value_9="30" value_18="50" value_20="5"/>
                 <const_value const_type="gct_gold_dungeon" value_1="3"/></general_const_value>
        <gold_dungeon_info><gold_dungeon difficulty="2" reward_clear_gold="900"/><gold_dungeon difficulty="11"/><gold_dungeon difficulty="0"/>
        </gold_dungeon_info>)");
    GameDataInfo& constants = game->gameData;
    // The later gct_general_1 row wins, so value_9 reads 30 and not 10. A dungeon reward sits at
    // its difficulty less one: 2 fills index 1, while 0 and 11 fill nothing.
    constants.Fill(*GetTable<XML_GameData_Table>(), *GetTable<XML_ClassDataTable>());

    EXPECT_EQ(constants.PkLimitLevel(), 30);
    EXPECT_EQ(constants.AllChatCooltime, 5);
    EXPECT_EQ(constants.RevivalPrice(2500), 37);
    EXPECT_EQ(constants.gold_dungeon_reward[1].value().reward_clear_gold, 900);
    EXPECT_EQ(std::ranges::count(constants.gold_dungeon_reward, true, &std::optional<Dungeon_Reward>::has_value), 1);
}

TEST_F(GameFlow, TheSiegeWeekFollowsTheServersDay) {
    // This is a Saturday, and the result lies seven days back. The hour of TimeGap makes it Sunday
    // 00:30 on the server, and the result then lies fourteen days back.
    clock.SetLocalNow(DateTime(2025, 6, 14, 23, 30));
    EXPECT_EQ(game->GetServerCastleDateTime(), DateTime(2025, 6, 7, 23, 30));
    game->TimeGap = 3600;
    EXPECT_EQ(game->serverDay(), 0);
    EXPECT_EQ(game->GetServerCastleDateTime(), DateTime(2025, 6, 1, 0, 30));
}

TEST_F(GameFlow, StoredSkillSlotsSurviveASaveBeforeTheSkillList) {
    const Shared<PlayerData> player = AddLocalPlayer();
    player->szName = "Aria";
    Settings::instance->SetInt("USE_SKILL_Aria0", 11);
    Settings::instance->SetInt("USE_SKILL_Aria1", 12);
    // ActiveSkillList is still empty here. A save that wrote the slots now would lose the stored
    // 12 before the load could check it against the list.
    HalcyraManager::SaveUsedSkill();

    player->ActiveSkillList.Set(12, MakeShared<PlayerData::ActiveSkillInfo>());
    HalcyraManager::LoadUsedSkill();
    EXPECT_THAT(player->UseSkillList, ElementsAre(0, 12, 0, 0, 0, 0, 0, 0)) << "an unknown skill is dropped";
    player->UseSkillList[7] = 12;
    HalcyraManager::SaveUsedSkill();
    EXPECT_EQ(Settings::instance->GetInt("USE_SKILL_Aria7"), 12);
}

TEST_F(GameFlow, AGuardianInTheWrongHalfOfTheSlotsIsTakenOutForGood) {
    const Shared<PlayerData> player = AddLocalPlayer();
    player->szName = "Aria";
    for (const int type : {0, 1, 2}) {
        const auto guardian = MakeShared<GuardianData>();
        guardian->ui_skillicon_type = type;
        player->GuardianList.Set(100 + type, guardian);
    }
    // The first three slots keep types 0 and 2, the last three keep type 1 but not 2. So 101
    // leaves slot 1 but stays in slot 3, 102 leaves slot 4, and 999 matches no guardian.
    player->UseGuardianList = {100, 101, 102, 101, 102, 999};
    HalcyraManager::SaveUsedGuardian();
    HalcyraManager::LoadUsedGuardian();
    EXPECT_THAT(player->UseGuardianList, ElementsAre(100, 0, 102, 101, 0, 0));
    EXPECT_EQ(Settings::instance->GetInt("Aria_guardianSlot_1"), 0);
}

TEST_F(GameFlow, ANameIsRefusedByTheFirstRuleItBreaks) {
    BWFManager::instance->setWord("", "운영자");
    // The order shows in "a! b", which breaks two rules: the one about the space answers before
    // the one about the sign. Ten letters pass and eleven do not.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {"abc", "가나", "a1", "abcdefghij"}},
        {"사용할 수 없는 닉네임입니다.", {"가 나", "ㄱㄴㄷ", "勇士", "a! b"}},
        {"한글, 영문, 숫자만 입력 가능합니다.", {"abc!", "a_b", "ab😀"}},
        {"사용할 수 없는 단어입니다.", {"운영자1"}},
        {"캐릭터 명은 한글2자 영문3자 이상 입력해야 합니다.", {"", "ab", "가"}},
        {"10자를 넘어가는 아이디는 사용할 수 없습니다.", {"abcdefghijk"}},
    };
    for (const auto& [text, names] : cases) {
        for (const std::string_view name : names) {
            // An accepted name yields no refusal, so a default one takes its place and the same
            // comparison serves all rows.
            EXPECT_EQ(CheckCharacterName(name).value_or(NameRefusal{}).text, text) << name;
        }
    }
}

}  // namespace
}  // namespace halcyra::test
