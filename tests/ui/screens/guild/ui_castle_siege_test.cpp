// The siege's HUD panel, its board and its result, without a server.
#include "app/resources/resource_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "ui/screens/guild/ui_castle_playing_board.h"
#include "ui/screens/guild/ui_castle_result.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

class SiegeScreens : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    SiegeScreens() {
        UseSampleContent();
        own = AddLocalPlayer();
        own->GID = 7;
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"))->Get<UIGame>();
        guilds.Clear();
        castle = MakeShared<CastleData>(CastleData{.ID = 1,
                                                   .state = CASTLE_STATE_WAR_READY,
                                                   .owner_GID = 7,
                                                   .owner_GName = "Owners",
                                                   .owner_GMasterName = "Me",
                                                   .owner_GMark = 0x0101,
                                                   .Defense_GID = 7});
        guilds.AddCastleData(castle);
        SiegeScreens::Step();
        Sent("");
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    static Shared<Castle_War_ScoreData> Score(int gid, const std::string& name, int score) {
        return MakeShared<Castle_War_ScoreData>(
            Castle_War_ScoreData{.Castle_ID = 1, .GID = gid, .GName = name, .Score = score});
    }

    static Shared<Castle_ObjectData> Object(int index, const std::string& holder) {
        auto object = MakeShared<Castle_ObjectData>();
        object->castle_ID = 1;
        object->SetObjIndex(index);
        object->gName = holder;
        return object;
    }

    // The panel's rows from top to bottom, as name and score.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> rows;
        for (Node* row : panel()->warinfoGrid->GetNode().Children()) {
            const Ref<WarInfoItem> item = row->Get<WarInfoItem>();
            if (item && item->GID != 0) rows.push_back(item->GNameLabel->Text() + " " + item->ScoreLabel->Text());
        }
        return rows;
    }

    Ref<UICastleIngame> panel() const { return hud->ingameCastleUI; }

    GuildManager& guilds = *GuildManager::instance;
    Shared<PlayerData> own;
    Shared<CastleData> castle;
    Ref<UIGameMenu> menu;
    Ref<UIGame> hud;
};

TEST_F(SiegeScreens, ThePanelCountsDownThePhaseAndKeepsTheGuildsInScoreOrder) {
    // The sample castle's war gets ready until 20:00. It reads a frame later.
    clock.SetLocalNow(DateTime(2025, 6, 14, 19, 58, 30).AddSeconds(-1.5 * kFrameSeconds));
    guilds.Add_Castle_WarData(1, Score(7, "Owners", 900));
    guilds.Add_Castle_WarData(1, Score(8, "Raiders", 300));
    hud->OpenCastleUI(1);
    Step();
    EXPECT_EQ(panel()->stateLabel->Text(), UICastleIngame::kReadyText);
    EXPECT_EQ(panel()->timeLabel->Text(), "01 : 30");
    EXPECT_THAT(ShownRows(), ElementsAre("Owners 900", "Raiders 300"));
    EXPECT_EQ(panel()->warinfoList[0]->icon->SpriteName(), UICastleIngame::kDefenceMark);
    EXPECT_EQ(panel()->warinfoList[1]->icon->SpriteName(), UICastleIngame::kAttackMark);

    // A new guild's first score takes its place in the order, without a mark until the rows are drawn again.
    guilds.Add_Castle_WarData(1, Score(9, "Newcomers", 500));
    EXPECT_THAT(ShownRows(), ElementsAre("Owners 900", "Newcomers 500", "Raiders 300"));
    EXPECT_EQ(panel()->warinfoList[2]->icon->SpriteName(), " ");
    panel()->Refresh(9);
    EXPECT_THAT(ShownRows(), ElementsAre("Owners 900", "Newcomers 500", "Raiders 300"));
    EXPECT_EQ(panel()->warinfoList[1]->icon->SpriteName(), UICastleIngame::kAttackMark);

    // The main tower of the sample castle has 12,000 health.
    panel()->updateTowerHp(3000);
    EXPECT_FLOAT_EQ(panel()->TowerHpBar->FillAmount(), 0.25f);
    panel()->towerMaxHp = 0;  // as without the tower's row
    panel()->updateTowerHp(3000);
    EXPECT_FLOAT_EQ(panel()->TowerHpBar->FillAmount(), 0.0f);
    panel()->towerMaxHp = 12'000;

    clock.SetLocalNow(DateTime(2025, 6, 14, 20, 0, 0));
    Step();
    EXPECT_EQ(panel()->timeLabel->Text(), " ");
    EXPECT_EQ(panel()->stateLabel->Text(), " ");

    // During the war more than an hour can be left, all of it in minutes.
    castle->state = CASTLE_STATE_WAR;
    clock.SetLocalNow(DateTime(2025, 6, 14, 18, 24, 53).AddSeconds(-1.5 * kFrameSeconds));
    guilds.AddCastleData(castle);
    Step();
    EXPECT_EQ(panel()->stateLabel->Text(), UICastleIngame::kWarText);
    EXPECT_EQ(panel()->timeLabel->Text(), "125 : 07");

    hud->CloseCastleUI();
    EXPECT_FALSE(panel()->ActiveSelf());
    EXPECT_FALSE(guilds.isPlayingCastle);
}

TEST_F(SiegeScreens, TheBoardListsTheOwnerAndTheBestBiddersWithTheObjectsThatTheyHold) {
    for (int i = 1; i <= 4; ++i) {
        castle->BidList.push_back(
            {.GID = 10 + i, .gName = "Bidder" + std::to_string(i), .gMasterName = "M", .guild_Gold = 1000 - i});
    }
    guilds.AddCastle_ObjData(Object(5, "Bidder1"));     // an attack crystal
    guilds.AddCastle_ObjData(Object(8, "Owners"));      // a guard crystal
    guilds.AddCastle_ObjData(Object(2, "Owners"));      // a gate, which nobody's icon shows
    guilds.AddCastle_ObjData(Object(1, "Owners"));      // the main tower, likewise
    guilds.AddCastle_ObjData(Object(11, "Strangers"));  // a chariot of a guild that is not listed
    menu->OpenMenu(UI_TYPE::UICASTLE_PLAYINGBOARD);
    Step(2);
    ASSERT_TRUE(UICastlePlayingBoard::instance);

    const auto icons = [&] {
        std::vector<std::string> all;
        for (const auto& row : UICastlePlayingBoard::instance->itemList) {
            std::string line = row->gName + ":";
            for (Node* icon : row->iconGrid->GetNode().Children()) line += " " + icon->Get<Sprite>()->SpriteName();
            all.push_back(line);
        }
        return all;
    };
    EXPECT_THAT(icons(), ElementsAre("Owners: castle_4", "Bidder1: castle_3", "Bidder2:", "Bidder3:"));
    const Ref<UICastlePlayingBoard> board = UICastlePlayingBoard::instance;
    EXPECT_EQ(board->itemList[0]->att_def_icon->SpriteName(), UICastleIngame::kDefenceMark);
    EXPECT_EQ(board->itemList[1]->att_def_icon->SpriteName(), UICastleIngame::kAttackMark);
    EXPECT_EQ(board->itemList[0]->Mark1->SpriteName(), "guildmark_1");

    // Each answer draws the icons anew.
    guilds.GetCastle_cObjDataByType(5)->gName = "Bidder2";
    board->setobjinfo();
    board->setobjinfo();
    EXPECT_THAT(icons(), ElementsAre("Owners: castle_4", "Bidder1:", "Bidder2: castle_3", "Bidder3:"));

    Tap("Btn_Close");
    Step(2);
    EXPECT_FALSE(UICastlePlayingBoard::instance);

    // Without an owner, the objects that nobody holds show under no row.
    castle->owner_GID = 0;
    castle->owner_GName.clear();
    guilds.GetCastle_cObjDataByType(8)->gName.clear();
    menu->OpenMenu(UI_TYPE::UICASTLE_PLAYINGBOARD);
    Step(2);
    EXPECT_THAT(icons(), ElementsAre(" :", "Bidder1:", "Bidder2: castle_3", "Bidder3:"));
}

TEST_F(SiegeScreens, TheResultLetsThePlayerLeaveAfterTenSecondsAndLeavesOnceHoweverItCloses) {
    guilds.reward_Gold = 12'345;
    guilds.reward_Dia = 50;
    guilds.CastleResultDataList = {{.GID = 8, .GName = "Raiders", .Score = 1500, .GMark = 0x0202},
                                   {.GID = 7, .GName = "Owners", .Score = 900}};
    menu->OpenMenu(UI_TYPE::UICASTLE_RESULT);
    Step(2);
    const Ref<UICastleResult> result = Scenes::FindComponent<UICastleResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Reward_GoldLabel->Text(), "12,345");
    EXPECT_EQ(result->rankui[0]->GNameLabel->Text(), "Raiders");
    EXPECT_EQ(result->rankui[1]->ScoreLabel->Text(), "900");
    EXPECT_FALSE(result->rankui[2]->ActiveSelf());
    // The player's guild is marked on its own row only.
    EXPECT_FALSE(result->rankui[0]->ourGuildMark->ActiveSelf());
    EXPECT_TRUE(result->rankui[1]->ourGuildMark->ActiveSelf());
    EXPECT_FALSE(result->rankui[0]->ourGuildRow->ActiveSelf());
    EXPECT_TRUE(result->rankui[1]->ourGuildRow->ActiveSelf());
    // ... just after its name, not where the row's middle happens to be.
    const Rect name = result->rankui[1]->GNameLabel->WorldRect();
    const Rect tag = result->rankui[1]->ourGuildMark->Get<Widget>()->WorldRect();
    EXPECT_GT(tag.min.x, name.max.x);
    EXPECT_LT(tag.min.x, name.max.x + 20);
    EXPECT_FALSE(CanReach("Btn_Exit"));

    RunFor(9.5);
    EXPECT_FALSE(CanReach("Btn_Exit"));
    RunFor(1);
    EXPECT_TRUE(CanReach("Btn_Exit"));
    EXPECT_TRUE(Sent(""));

    // Closed by another way than its button, it still takes the player out, and only once.
    menu->Close_Window();
    Step(2);
    EXPECT_TRUE(Sent("0400 19 04"));
    Step(2);
    EXPECT_TRUE(Sent(""));
}

}  // namespace
}  // namespace halcyra::test
