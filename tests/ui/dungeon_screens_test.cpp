// The entry screens of the dungeons and towers.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/spawn_tables.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_challenge_town.h"
#include "ui/screens/dungeons/ui_dungeon_screens.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

class DungeonScreens : public ScreenTest {
protected:
    DungeonScreens() { player->objectData->status.level = 30; }
};

// A class whose monsters are not listed at a level still gets that level's entry gate.
TEST_F(DungeonScreens, TheShadowLevelGateFollowsTheLevelWhereAClassHasNoMonsters) {
    // The sample layout lists every class; this one lists none for the gunner.
    auto& layout = const_cast<TXGameTable::XML_Respawn_mapData&>(
        *GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(109));
    // Class 3 is the one picked through ChangeClass below, so after this no level of map 109 has a
    // monster row for it.
    std::erase_if(layout.resp, [](const TXGameTable::XML_Respawn_Data& row) { return row.classtype == 3; });
    const Ref<UIShadowDungeon> screen = menu->OpenMenu(UI_TYPE::SHADOWDUNGEON)->Get<UIShadowDungeon>();
    Step(2);
    // The screen opens with a gate of 10. The third level button must raise it to 30 although the
    // chosen class has no row there, so the gate cannot be taken from that class's monsters. The
    // monster list, having nothing to replace it, keeps its old text.
    ASSERT_EQ(screen->limitLevel(), 10);
    screen->ChangeClass("3");
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    EXPECT_EQ(screen->limitLevel(), 30);
    EXPECT_TRUE(Sees("Lv.10 묘지 거미")) << "the list of another class stays";
}

// Only five floors have rows; the others show their number and nothing of a reward.
TEST_F(DungeonScreens, TowerFloorsWithoutRowsShowOnlyTheirNumber) {
    player->objectData->status.infinity_tower_floor = 2;
    game->gameData.infinitytower_dungeon_MaxFloor = 5;
    menu->OpenMenu(UI_TYPE::INFINITYTOWER);
    Step(30);
    ASSERT_TRUE(UIChallengeTown::instance);
    EXPECT_EQ(UIChallengeTown::instance->currentFloor, 2);
    int withIcon = 0;
    for (const Ref<UITowerItem>& row : Scenes::FindComponents<UITowerItem>()) {
        if (row->icon && row->icon->GetNode().ActiveSelf()) ++withIcon;
        // The clear mark belongs to floors below the current one. With the player on floor 2,
        // floor 1 has it, and floor 2 and those above do not.
        EXPECT_EQ(row->clearSpr->ActiveSelf(), row->floor() < 2) << row->floor();
    }
    // There are more rows than reward icons; a row without an icon, or with a hidden one, is not
    // counted.
    EXPECT_EQ(withIcon, 5);
}

TEST_F(DungeonScreens, AnHonorFloorListsItsMonstersAndItsHolder) {
    player->objectData->status.infinity_honor_floor = 4;
    game->gameData.infinity_honor_dungeon_MaxFloor = 5;
    game->gameData.infinity_honor_dungeon_count = 5;
    // The holders carry no floor number, so their place in the list tells the floor: the fourth
    // one pushed belongs to floor 4, the current one. Names are numbered the same way, which makes
    // a holder taken from the wrong place visible in the check of the label below.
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
    for (Node* row : UIChallengeTown::instance->monsterListRoot->Children()) {
        rows.push_back(row->GetInTree<Label>(Node::Search::All)->Text());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Lv.12 묘지기 해골", "Lv.10 묘지 거미"}))
        << "the stronger first, once each";
    EXPECT_TRUE(Sees("Lv.40 수호자4"));
    // No entry has been used, so all five of the count set above remain.
    EXPECT_TRUE(Sees("던전 입장 (5/5)"));
}

}  // namespace
}  // namespace halcyra::test
