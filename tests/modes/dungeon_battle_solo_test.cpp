#include "modes/dungeons/dungeon_battle_solo.h"

#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "net/network_send.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr int kDummyID = 100000001;

class DungeonBattleSoloTest : public WireTest {
protected:
    DungeonBattleSoloTest() {
        UseSampleContent();
        // Without the game flow the duel does not wait for a map.
        game->GetNode().DestroyNow();
        local->objectData->status.base.max_hp = local->objectData->status.cur_hp = 100;
        opponent->objectData = MakeShared<ObjectData>();
        opponent->objectData->SetPlayerData(opponent);
        opponent->objectData->status.base.max_hp = 200;
        opponent->nPID = kDummyID;
        opponent->charType.byClass = 1;
        opponent->grade = POG__MIDDLE;
        local->battlePlayer = opponent;
    }

    Ref<DungeonBattleSolo> Enter() {
        const Ref<DungeonBattleSolo> arena =
            Spawn(R"(<Node component="DungeonBattleSolo"/>)")->Get<DungeonBattleSolo>();
        RunFor(0.5);
        return arena;
    }

    // The result: clear, seconds left, the opponent and its grade, and the five buff bytes.
    static std::string Result(bool clear, const DungeonBattleSolo& arena) {
        return fmt::format("1300 19 26 {:02x} {:02x}000000 01e1f505 01 0000000000", clear ? 1 : 0,
                           static_cast<int>(arena.playTime));
    }

    Shared<PlayerData> local = AddLocalPlayer();
    Shared<PlayerData> opponent = MakeShared<PlayerData>();
};

TEST_F(DungeonBattleSoloTest, BeatingTheOpponentReportsAWinOnce) {
    const Ref<DungeonBattleSolo> arena = Enter();
    const Shared<ObjectData> copy = registry->GetObject(DungeonBattleSolo::kOpponentID);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->status.cur_hp, 200);
    EXPECT_TRUE(copy->isMonster);
    // The name over the copy's head stands where it stands over any lancer's, though the listed record holds no height.
    const auto lancer = GetTable<TXGameTable::XML_Char_Table>()->Find(opponent->charType.byClass, 0);
    ASSERT_TRUE(lancer);
    EXPECT_EQ(copy->objHeight, lancer->dmguiheight);
    RunFor(5);
    EXPECT_LT(arena->playTime, 60);
    EXPECT_TRUE(Sent(""));

    copy->status.cur_hp = 0;
    copy->SetGState(CGSF_DEAD);
    RunFor(1.5);
    EXPECT_TRUE(arena->isGameEnd);
    EXPECT_TRUE(Sent(Result(true, *arena)));
    CommonUtil::SendMSG(Messages::OnRecvPlayerDead);
    EXPECT_TRUE(Sent(""));
}

TEST_F(DungeonBattleSoloTest, TheClockRunningOutLosesAndTakesTheCopyAway) {
    const Ref<DungeonBattleSolo> arena = Enter();
    // The clock stands while the fighters wait at their marks for the duel's opening.
    RunFor(1.5);
    EXPECT_EQ(arena->playTime, DungeonBattleSolo::kDuelSeconds);
    RunFor(61.5);
    EXPECT_TRUE(arena->isTimeout);
    EXPECT_EQ(arena->playTime, 0);
    EXPECT_FALSE(registry->GetObject(DungeonBattleSolo::kOpponentID));
    EXPECT_TRUE(Sent(Result(false, *arena)));
}

TEST_F(DungeonBattleSoloTest, DyingReportsTheLossAtOnce) {
    const Ref<DungeonBattleSolo> arena = Enter();
    CommonUtil::SendMSG(Messages::OnRecvPlayerDead);
    EXPECT_TRUE(Sent(Result(false, *arena)));
    arena->CheckGameEnd();
    RunFor(1.5);
    EXPECT_TRUE(Sent(""));
}

TEST_F(DungeonBattleSoloTest, AnOpponentWithoutABodyIsAbandonedAsALoss) {
    opponent->charType.byClass = 9;
    const Ref<DungeonBattleSolo> arena = Enter();
    EXPECT_TRUE(arena->isGameEnd);
    EXPECT_TRUE(Sent(Result(false, *arena)));
    EXPECT_FALSE(registry->GetObject(DungeonBattleSolo::kOpponentID));
}

// The class has a body in the tables, but the content lacks its template.
TEST_F(DungeonBattleSoloTest, AnOpponentWhoseBodyIsNotInTheContentIsAbandonedAsALoss) {
    auto& rows = const_cast<TXGameTable::XML_Char_Table&>(*GetTable<TXGameTable::XML_Char_Table>()).character;
    for (TXGameTable::XML_Char& row : rows) {
        if (row.class_type == 1) row.path = "Assets/Nowhere/Lancer";
    }
    const Ref<DungeonBattleSolo> arena = Enter();
    RunFor(1);
    EXPECT_TRUE(arena->isGameEnd);
    EXPECT_TRUE(Sent(Result(false, *arena)));
    EXPECT_FALSE(registry->GetObject(DungeonBattleSolo::kOpponentID));
}

}  // namespace
}  // namespace halcyra::test
