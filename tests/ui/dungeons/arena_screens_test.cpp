/*
 * Tests the duel window with its ranking popup and buff boxes, and the window with the result of a
 * duel, on records written straight into the registry and the player. Rankings and opponents are
 * put in before the window opens, because it builds its lists from them. A test that replaces the
 * ranking later calls the window's handler or sends the ranking message, so that the list is read
 * again. Shared ranks are worked out by the screens from the scores, not by the helpers here.
 */
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/util/message_names.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/dungeon_battle_solo_player.h"
#include "ui/screens/dungeons/ui_battle_rank.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/screens/dungeons/ui_pvp_result.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

class ArenaScreens : public ScreenTest {
protected:
    // A ranking entry as the ranking answer makes it.
    void Rank(int pid, int rank, int score) {
        auto entry = MakeShared<PlayerData>();
        entry->nPID = pid;
        entry->szName = Format("P{0}", pid);
        entry->objectData = MakeShared<ObjectData>();
        entry->objectData->status.pvp_rank = rank;
        entry->objectData->status.pvp_score = score;
        registry->pvpRankList.Set(pid, entry);
    }

    void Offer(int pid) {
        // The opponent gets a name and a number but no rank or score, so the entries differ in
        // little more than their order in the list.
        auto opponent = MakeShared<PlayerData>();
        opponent->nPID = pid;
        opponent->szName = Format("P{0}", pid);
        opponent->objectData = MakeShared<ObjectData>();
        player->playerListByPVP.push_back(opponent);
    }

    Ref<UIBattleSolo> Open(int redDiamonds = 0) {
        // The money entry is added even for zero diamonds, and before the window opens, so the
        // window finds the amount held when a buff is ticked.
        auto money = MakeShared<ItemData>(14002);
        money->itemCount = redDiamonds;
        player->MoneyList.push_back(money);
        const Ref<UIBattleSolo> window = menu->OpenMenu(UI_TYPE::BATTLE_SOLO)->Get<UIBattleSolo>();
        Step(2);
        return window;
    }

    // Collects the rank text of each opponent row, in the order of the rows in the tree.
    std::vector<std::string> RowRanks(const UIBattleSolo& window) {
        std::vector<std::string> ranks;
        for (const auto& row : window.playerList->GetNode().GetAllInTree<DungeonBattleSolo_Player>()) {
            ranks.push_back(row->rankLabel->Text());
        }
        return ranks;
    }
};

TEST_F(ArenaScreens, EqualScoresShareARankAndEachPassStartsAfresh) {
    Rank(7, 1, 900);
    Rank(8, 2, 900);
    Rank(9, 3, 850);
    for (int pid : {8, 9, 5, 6, 4}) Offer(pid);
    const Ref<UIBattleSolo> window = Open();
    // The two scores of 900 share rank 1, and the 850 takes its own rank 3, so rank 2 is left out.
    EXPECT_EQ(window->rankList, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(RowRanks(*window)[0], "1 위");
    std::vector<int> grades;
    for (const Shared<PlayerData>& opponent : player->playerListByPVP) grades.push_back(opponent->grade);
    // Grades follow the place in the offered list: the first opponent stands alone, the next two
    // share grade 1 and the last two grade 2.
    EXPECT_EQ(grades, (std::vector<int>{0, 1, 1, 2, 2}));

    // A later pass whose first score matches the last pass's running score still starts from its own first rank.
    registry->pvpRankList = {};
    Rank(10, 4, 850);
    Rank(11, 5, 800);
    window->OnRecvPlayerListByPVP();
    // The first pass ended on a score of 850 at rank 3. Had that been carried over, the new entry
    // with 850 would count as a tie and get 3; its own rank is 4.
    EXPECT_EQ(window->rankList, (std::vector<int>{4, 5}));
}

TEST_F(ArenaScreens, TheRankingPopupShowsMedalsForSharedTopRanks) {
    Rank(7, 1, 1200);
    Rank(8, 2, 1200);
    Rank(9, 3, 1100);
    Rank(kLocalID, 4, 1000);
    // The player's own standing is set in the status as well as in the ranking. The popup shows it
    // twice, pinned on top and in its place in the list, which makes five rows of four entries.
    player->objectData->status.pvp_rank = 4;
    player->objectData->status.pvp_score = 1000;
    const Ref<UIBattleSolo> window = Open();
    window->OnClickRankBtn();
    Step(2);
    const auto rows = window->rankPopup->GetAllInTree<UIBattleRankItem>();
    ASSERT_EQ(rows.size(), 5u);  // the own row is pinned on top as well
    std::vector<std::string> shown;
    shown.reserve(rows.size());
    for (const auto& row : rows) {
        // A row shows either a medal or a number, so the active one of the two is collected. Two
        // players share the first medal, and the next has the third, so rank_2 does not occur.
        shown.push_back(row->rankSpr->GetNode().ActiveSelf() ? row->rankSpr->SpriteName() : row->rankLabel->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4위", "rank_1", "rank_1", "rank_3", "4위"}));
}

// A fresh ranking whose first score is the one the last pass ended on still starts from its own first rank.
TEST_F(ArenaScreens, EachRankingPassOfThePopupStartsAfresh) {
    Rank(7, 1, 1200);
    Rank(8, 2, 1000);
    const Ref<UIBattleSolo> window = Open();
    window->OnClickRankBtn();
    Step(2);
    // The earlier pass ended on 1000 at rank 2. The same score now comes first with rank 1, and a
    // score kept from that pass would make it a tie and deny it the first medal.
    registry->pvpRankList = {};
    Rank(8, 1, 1000);
    CommonUtil::SendMSGObject(Messages::OnRecvPvPRankInfo);
    const auto rows = window->rankPopup->GetAllInTree<UIBattleRankItem>();
    // The rows of the former ranking have to be gone as well; only the one new entry is left.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->rankSpr->GetNode().ActiveSelf());
    EXPECT_EQ(rows[0]->rankSpr->SpriteName(), "rank_1");
}

TEST_F(ArenaScreens, BuffsAreTickedWithinTheRedDiamondsHeld) {
    const Ref<UIBattleSolo> window = Open(70);
    ASSERT_EQ(window->prices, (std::vector<int>{30, 40, 50, 60, 80}));
    window->OnclickBuff("0");
    // A buff taken is framed over its whole cell, with its tick inside the cell's border.
    const Ref<UITabBase> taken = window->BuffCheckBox[0];
    ASSERT_TRUE(taken->IsChecked());
    const Rect cell = taken->GetNode().Get<Widget>()->WorldRect();
    EXPECT_EQ(taken->CheckImage->WorldRect(), cell);
    const Rect tick = taken->CheckImage->GetNode().Children().front()->Get<Widget>()->WorldRect();
    // The intersection equals the tick only if the tick lies wholly inside the cell.
    EXPECT_EQ(tick.Intersection(cell), tick) << "the tick lies across the cell's border";
    window->OnclickBuff("1");
    // The first two buffs cost 30 and 40, exactly the 70 held, so a total equal to the purse is
    // accepted. The third would bring it to 120 and is refused, which leaves its buff at 0.
    EXPECT_EQ(window->totalPrice, 70);
    window->OnclickBuff("2");
    EXPECT_EQ(player->pvpBuffs[2], 0) << "refused: 120 > 70";
    window->OnclickBuff("1");
    // One buff is still ticked, so the tooltip keeps a text. It empties when the last one is taken
    // off and the total is back at 0.
    EXPECT_NE(window->buffTooltipLabel->Text(), "");
    window->OnclickBuff("0");
    EXPECT_EQ(window->buffTooltipLabel->Text(), "");
    EXPECT_EQ(window->totalPrice, 0);
    // There are five buffs, so 9 names none of them and must change nothing.
    window->OnclickBuff("9");
    EXPECT_EQ(player->pvpBuffs, (std::array<uint8_t, 5>{}));
}

// The battle button centres its caption, or the gem and the price beside it once the free entries are spent.
TEST_F(ArenaScreens, TheBattleButtonCentresItsCaptionOrItsPriceBehindTheGem) {
    Offer(8);
    HalcyraManager::instance->gameData.pvp_dungeon_count = 5;
    // Of five free entries, four used leave one and the caption stands alone; five used leave none
    // and the button shows the gem with its price. The count is set before the window opens, as
    // the rows are built then.
    for (int used : {4, 5}) {
        SCOPED_TRACE(Format("{0} entries used", used));
        player->objectData->status.pvp_dungeon_entrance_times.Set(used);
        const Ref<UIBattleSolo> window = Open();
        const auto rows = window->playerList->GetNode().GetAllInTree<DungeonBattleSolo_Player>();
        ASSERT_EQ(rows.size(), 1u);
        const DungeonBattleSolo_Player& row = *rows.front();
        const Rect button = row.enterBtn->WorldRect();
        const Rect caption = row.payLabel->WorldRect();
        Rect content = caption;
        if (used == 5) {
            EXPECT_EQ(row.payLabel->Text(), "x50");
            ASSERT_TRUE(row.paySpriteObj->ActiveSelf());
            const Rect gem = row.paySpriteObj->Get<Widget>()->WorldRect();
            EXPECT_GE(caption.min.x - gem.max.x, 4.0f) << "the gem runs into the price";
            // Stretches the measured area to the left edge of the gem, so that gem and price are
            // centred as one. With a gem from 10 to 20 and a price from 24 to 50, the centre is
            // 30, not the 37 of the price alone.
            content.min.x = gem.min.x;
        } else {
            EXPECT_EQ(row.payLabel->Text(), "결투시작");
            EXPECT_FALSE(row.paySpriteObj->ActiveSelf());
        }
        EXPECT_NEAR(content.Center().x, button.Center().x, 1.0f);
        // The window has to be gone before the next round, which opens a new one with another
        // number of used entries.
        window->GetNode().Destroy();
        Step(1);
    }
}

// The change column of a won duel: the places climbed, the places lost when the place fell, nothing when it
// held; a defeat shows no change, and no heading over the empty column.
TEST_F(ArenaScreens, TheResultShowsTheChangeOfRankAfterAWin) {
    struct Case {
        int rankBefore;
        int rankAfter;
        uint8_t winCheck;
        const char* change;  // null: the column stays blank
    };
    // A climb from 6 to 5 reads as an arrow with 1, and from 12 to 3 as an arrow with 9. A fall
    // from 5 to 6 shows the bare number 1. An unchanged place leaves the column blank, and so does
    // a defeat, even when the two ranks differ.
    for (const Case& c : {Case{6, 5, 1, "▲1"}, Case{12, 3, 1, "▲9"}, Case{5, 6, 1, "1"}, Case{6, 6, 1, nullptr},
                          Case{6, 5, 0, nullptr}}) {
        SCOPED_TRACE(Format("{0} to {1}, won {2}", c.rankBefore, c.rankAfter, c.winCheck));
        // The old rank comes from the player's status and the new one from the duel info, so the
        // status must hold the old one before SetPvpInfo works out the difference.
        player->objectData->status.pvp_rank = c.rankBefore;
        player->objectData->status.pvp_score = 1'000;
        const Ref<UIPvpResult> result = menu->Open(UI_TYPE::PVPRESULT)->Get<UIPvpResult>();
        ASSERT_TRUE(result);
        auto info = MakeShared<PvpInfo>();
        info->winCheck = c.winCheck;
        info->rank = c.rankAfter;
        info->score = 1'077;
        result->SetPvpInfo(info);
        EXPECT_EQ(result->RankLabel->Text(), Format("{0}", c.rankAfter));
        EXPECT_EQ(result->ChangeRankLabel->GetNode().ActiveSelf(), c.change != nullptr);
        if (c.change) EXPECT_EQ(result->ChangeRankLabel->Text(), c.change);
        // The heading depends on the win alone. On the win from 6 to 6 the rank column is blank,
        // but the heading stays for the score, which went from 1000 to 1077.
        EXPECT_EQ(result->changeHeading->GetNode().ActiveSelf(), c.winCheck == 1) << "the score rose on every win";
        result->GetNode().Destroy();
        Step(1);
    }
}

}  // namespace
}  // namespace halcyra::test
