// The towers: the floor column and the honor floors.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "data/tables/npc_table.h"
#include "data/util/system_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_challenge_town.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

class TowerScreens : public ScreenTest {
protected:
    TowerScreens() { player->objectData->status.level = 30; }
};

// Only five floors have rows; the others show their number and nothing of a reward. Each floor is marked as cleared,
// the one to climb now, or shut; a cleared floor's first-clear reward is marked as had.
TEST_F(TowerScreens, TowerFloorsWithoutRowsShowOnlyTheirNumberAndEveryFloorItsState) {
    player->objectData->status.infinity_tower_floor = 2;
    game->gameData.infinitytower_dungeon_MaxFloor = 5;
    menu->OpenMenu(UI_TYPE::INFINITYTOWER);
    Step(30);
    ASSERT_TRUE(UIChallengeTown::instance);
    EXPECT_EQ(UIChallengeTown::instance->currentFloor, 2);
    int withIcon = 0;
    for (const Ref<UITowerItem>& row : Scenes::FindComponents<UITowerItem>()) {
        if (row->icon && row->icon->GetNode().ActiveSelf()) ++withIcon;
        EXPECT_EQ(row->clearSpr->ActiveSelf(), row->floor() < 2) << row->floor();
        EXPECT_EQ(row->nowMark->ActiveSelf(), row->floor() == 2) << row->floor();
        EXPECT_EQ(row->lockSpr->ActiveSelf(), row->floor() > 2) << row->floor();
    }
    EXPECT_EQ(withIcon, 5);

    const Ref<UIChallengeTown> window = UIChallengeTown::instance;
    EXPECT_FALSE(window->clearedMark->ActiveSelf()) << "the floor to climb has its reward still to come";
    window->OnRecvChallengeFloor(1);
    EXPECT_TRUE(window->clearedMark->ActiveSelf());
    window->OnRecvChallengeFloor(3);
    EXPECT_FALSE(window->clearedMark->ActiveSelf());
}

// Once the top floor is cleared the floor reached lies past it: the column rests on the top floor, which reads as
// cleared like every floor under it, no floor is offered to climb, and entering the top floor again is refused.
TEST_F(TowerScreens, WithTheTopFloorClearedEveryFloorReadsAsClearedAndNoneIsOffered) {
    player->objectData->status.infinity_honor_floor = 6;
    game->gameData.infinity_honor_dungeon_MaxFloor = 5;
    game->gameData.infinity_honor_dungeon_count = 5;
    menu->OpenMenu(UI_TYPE::FREEFIGHTTOWER);
    Step(30);
    ASSERT_TRUE(UIChallengeTown::instance);
    EXPECT_EQ(UIChallengeTown::instance->currentFloor, 5);
    for (const Ref<UITowerItem>& row : Scenes::FindComponents<UITowerItem>()) {
        EXPECT_EQ(row->clearSpr->ActiveSelf(), row->floor() <= 5) << row->floor();
        EXPECT_FALSE(row->nowMark->ActiveSelf()) << row->floor();
        EXPECT_EQ(row->lockSpr->ActiveSelf(), row->floor() > 5) << row->floor();
    }
    EXPECT_TRUE(UIChallengeTown::instance->clearedMark->ActiveSelf());
    Tap("입장");
    Step();
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(5505)));
}

// A cleared floor is chosen by a tap on its row or by dragging the column down to it, and the sweep then asks for a
// ticket, not a clear.
TEST_F(TowerScreens, AClearedFloorIsChosenByATapOrByDraggingAndItsSweepAsksForATicket) {
    player->objectData->status.infinity_tower_floor = 2;
    game->gameData.infinitytower_dungeon_MaxFloor = 5;
    menu->OpenMenu(UI_TYPE::INFINITYTOWER);
    Step(30);
    ASSERT_TRUE(UIChallengeTown::instance);
    ASSERT_EQ(UIChallengeTown::instance->currentFloor, 2);
    Tap("1층");
    Wait(3);
    EXPECT_EQ(UIChallengeTown::instance->currentFloor, 1) << "a tap on a row shows its floor";
    Tap("2층");
    Wait(3);
    ASSERT_EQ(UIChallengeTown::instance->currentFloor, 2);
    const std::optional<Vec2> second = PlaceToTap("2층");
    ASSERT_TRUE(second);
    Drag(*second, *second + Vec2(0, 300));
    Wait(3);
    EXPECT_EQ(UIChallengeTown::instance->currentFloor, 1);
    Tap("소탕");
    Step();
    EXPECT_FALSE(Sees(CommonUtil::GetSystemStr(5504)));
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(5503)));
}

// The rewards, the tickets and the sweep stand in even columns across the floor's panel, so that its right half is
// not left bare.
TEST_F(TowerScreens, TheRiftFloorsRewardsAndSweepSpreadAcrossItsPanel) {
    player->objectData->status.infinity_tower_floor = 2;
    game->gameData.infinitytower_dungeon_MaxFloor = 5;
    menu->OpenMenu(UI_TYPE::INFINITYTOWER);
    Step(30);
    const Ref<UIChallengeTown> window = UIChallengeTown::instance;
    ASSERT_TRUE(window);
    const Rect panel = window->floorNameLabel->GetNode().Parent()->Get<Widget>()->WorldRect();
    const Rect sweep = Find("Btn_Mopup")->Get<Widget>()->WorldRect();
    const float middles[] = {window->rewardObj->Get<Widget>()->WorldRect().Center().x,
                             window->moRewardObj->Get<Widget>()->WorldRect().Center().x, sweep.Center().x};
    EXPECT_NEAR(middles[1] - middles[0], middles[2] - middles[1], 1);
    EXPECT_LT(panel.max.x - sweep.max.x, panel.Size().x / 4);
    EXPECT_LT(middles[0] - panel.min.x, panel.Size().x / 4);
}

// The column rests with a floor in its middle and shows only whole floors around it: a floor cut at an edge of the
// view reads as a broken row.
TEST_F(TowerScreens, TheFloorColumnAtRestShowsOnlyWholeFloors) {
    game->gameData.infinitytower_dungeon_MaxFloor = 5;
    for (const int reached : {1, 4}) {
        SCOPED_TRACE(reached);
        player->objectData->status.infinity_tower_floor = reached;
        menu->OpenMenu(UI_TYPE::INFINITYTOWER);
        Step(30);
        ASSERT_TRUE(UIChallengeTown::instance);
        ASSERT_EQ(UIChallengeTown::instance->currentFloor, reached);
        const std::vector<Ref<UITowerList>> lists = Scenes::FindComponents<UITowerList>();
        ASSERT_EQ(lists.size(), 1u);
        const Rect view = lists[0]->scrollView->WorldRect();
        int whole = 0;
        for (const Ref<UITowerItem>& row : Scenes::FindComponents<UITowerItem>()) {
            const Rect rect = row->backSpr->WorldRect();
            if (!rect.Overlaps(view)) continue;
            const Rect shown = rect.Intersection(view);
            EXPECT_NEAR(shown.Size().y, rect.Size().y, 0.5f) << row->floor() << "층 is cut at the edge";
            ++whole;
        }
        EXPECT_GE(whole, 3);
        menu->Close_Window();
        Step(2);
    }
}

TEST_F(TowerScreens, AnHonorFloorListsItsMonstersAndItsHolder) {
    player->objectData->status.infinity_honor_floor = 4;
    game->gameData.infinity_honor_dungeon_MaxFloor = 5;
    game->gameData.infinity_honor_dungeon_count = 5;
    for (int floor = 1; floor <= 4; ++floor) {
        auto holder = MakeShared<PlayerData>();
        holder->szName = Format("수호자{0}", floor);
        holder->charType.byClass = 1;
        holder->objectData = MakeShared<ObjectData>();
        holder->objectData->status.level = 40;
        player->playerListByHonor.push_back(holder);
    }
    menu->OpenMenu(UI_TYPE::FREEFIGHTTOWER);
    Step(30);
    ASSERT_TRUE(UIChallengeTown::instance);
    ASSERT_EQ(UIChallengeTown::instance->currentFloor, 4);
    std::vector<std::string> rows;
    std::vector<std::string> portraits;
    for (Node* row : UIChallengeTown::instance->monsterListRoot->Children()) {
        rows.push_back(row->GetInTree<Label>(Node::Search::All)->Text());
        portraits.push_back(row->FindInTree("Portrait")->Get<Sprite>()->SpriteName());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Lv.12 명예의 감시자", "Lv.10 명예의 수호 기사"}))
        << "the stronger first, once each";
    const auto& npcs = *GetTable<TXGameTable::XML_Npc_Table>();
    EXPECT_EQ(portraits, (std::vector<std::string>{npcs.Find(223)->portrait, npcs.Find(222)->portrait}))
        << "each row with its own monster's portrait";
    EXPECT_TRUE(Sees("Lv.40 수호자4"));
    EXPECT_TRUE(Sees("층 점령자"));
    EXPECT_TRUE(Sees("던전 입장 (5/5)"));

    // Nobody holds floor 5: its holder goes, and the caption with it.
    UIChallengeTown::instance->OnRecvChallengeFloor(5);
    Step(2);
    EXPECT_FALSE(Sees("수호자"));
    EXPECT_FALSE(Sees("층 점령자"));
}

}  // namespace
}  // namespace halcyra::test
