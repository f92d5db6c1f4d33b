// The entry screen of the dungeons with levels, one class for six dungeons.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/character_status.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_dungeon_entry.h"
#include "ui/screens/dungeons/ui_dungeon_monster.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

class DungeonEntry : public ScreenTest {
protected:
    DungeonEntry() { player->objectData->status.level = 30; }

    Ref<UIDungeonEntry> Open(UI_TYPE type) {
        const Ref<Node> screen = menu->OpenMenu(type);
        Step(2);
        return screen ? screen->Get<UIDungeonEntry>() : nullptr;
    }
};

// Each dungeon reads its own map, entry counter and level rows.
TEST_F(DungeonEntry, EachDungeonShowsItsOwnMapEntriesAndLevelRow) {
    struct Case {
        UI_TYPE screen;
        EntranceCount CharacterStatus::* entries;
        int GameDataInfo::* limit;
        int map;
        // The item of the first reward slot; 0 for a dungeon that has no slots.
        int firstReward;
    };
    const Case cases[] = {
        {UI_TYPE::GOLDDUNGEON, &CharacterStatus::gold_dungeon_entrance_times, &GameDataInfo::gold_dungeon_defalut_count,
         101, 0},
        {UI_TYPE::EXPDUNGEON, &CharacterStatus::exp_dungeon_entrance_times, &GameDataInfo::exp_dungeon_defalut_count,
         102, 0},
        {UI_TYPE::DAYDUNGEON, &CharacterStatus::day_dungeon_entrance_times, &GameDataInfo::day_dungeon_defalut_count,
         103, 14003},
        {UI_TYPE::EQUIPDUNGEON, &CharacterStatus::equip_dungeon_entrance_times,
         &GameDataInfo::equip_dungeon_defalut_count, 110, 124},
        {UI_TYPE::ELITEDUNGEON, &CharacterStatus::elite_dungeon_entrance_times, &GameDataInfo::elite_dungeon_count, 108,
         14003},
        {UI_TYPE::SHADOWDUNGEON, &CharacterStatus::shadow_dungeon_entrance_times, &GameDataInfo::shadow_dungeon_count,
         109, 14007},
    };
    int used = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.screen));
        game->gameData.*test.limit = 7;
        (player->objectData->status.*test.entries).Set(++used);
        game->currentDundeonLevel = 2;
        const Ref<UIDungeonEntry> screen = Open(test.screen);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->mapID, test.map);
        if (screen->mapNameLabel) {
            const auto& maps = GetTable<TXGameTable::XML_Map_Table>()->smap;
            const auto map = std::ranges::find(maps, test.map, &TXGameTable::XML_Map::index);
            ASSERT_NE(map, maps.end());
            EXPECT_EQ(screen->mapNameLabel->Text(), map->name) << "the screen names the map as the map does";
        }
        EXPECT_EQ(screen->DungeonCountLabel->Text(), Format("던전 입장 ( {0} / 7 )", 7 - used));
        EXPECT_EQ(screen->limitLevel(), 30);
        const auto& slots = screen->ItemIconList->Children();
        const Ref<UIPopupItemIcon> first = slots.empty() ? nullptr : slots.front()->Get<UIPopupItemIcon>();
        EXPECT_EQ(first ? first->itemData->index() : 0, test.firstReward);
        menu->Close_Window();
        Step();
    }
}

// The level picked on one dungeon screen is the one every other opens on, the challenge screens with their own
// openings among them, and a pick there is the one the next screen takes; a level beyond the tabs opens on the last.
TEST_F(DungeonEntry, EveryScreenOpensOnTheLevelPickedLast) {
    const auto opensOn = [&](UI_TYPE type, int level) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<UIDungeonEntry> screen = Open(type);
        EXPECT_TRUE(screen && screen->currLevel == level);
        for (size_t tab = 0; screen && tab < screen->LevelBtns.size(); ++tab)
            EXPECT_EQ(screen->LevelBtns[tab]->IsChecked(), static_cast<int>(tab) == level) << "tab " << tab;
        return screen;
    };
    const auto pick = [&](std::string_view tab, int level) {
        Tap(tab);
        Step();
        EXPECT_EQ(game->currentDundeonLevel, level);
        menu->Close_Window();
        Step();
    };
    game->currentDundeonLevel = 0;
    opensOn(UI_TYPE::GOLDDUNGEON, 0);
    pick("어려움", 2);
    opensOn(UI_TYPE::SHADOWDUNGEON, 2);
    pick("보통", 1);
    opensOn(UI_TYPE::ELITEDUNGEON, 1);
    pick("어려움", 2);
    opensOn(UI_TYPE::EQUIPDUNGEON, 2);
    menu->Close_Window();
    Step();

    game->currentDundeonLevel = 4;
    opensOn(UI_TYPE::SHADOWDUNGEON, 2);
    EXPECT_EQ(game->currentDundeonLevel, 2) << "the last tab is written back";
}

// The experience dungeon pays by the monster, up to a limit, and tells both for the level chosen.
TEST_F(DungeonEntry, TheExperienceDungeonShowsWhatTheChosenLevelPays) {
    game->gameData.exp_dungeon_reward[0] = Dungeon_Reward{.monster_exp = 150, .max_exp = 2000};
    game->gameData.exp_dungeon_reward[2] = Dungeon_Reward{.monster_exp = 450, .max_exp = 6000};
    game->currentDundeonLevel = 0;
    const Ref<UIDungeonEntry> screen = Open(UI_TYPE::EXPDUNGEON);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->monsterExpLabel->Text(), "경험치\n150");
    EXPECT_EQ(screen->maxExpLabel->Text(), "경험치\n2,000");
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    EXPECT_EQ(screen->monsterExpLabel->Text(), "경험치\n450");
    EXPECT_EQ(screen->maxExpLabel->Text(), "경험치\n6,000");
}

// Each monster of the level is a card with its portrait, level and name, in the list's order; the boss is marked, and
// cards beyond the list are hidden. Another level shows its own list.
TEST_F(DungeonEntry, TheMonstersOfTheLevelAreCardsInTheListsOrder) {
    // The easy level's boss, then one monster; the hard level lists one more monster.
    auto& layout = const_cast<TXGameTable::XML_Respawn_mapData&>(
        *GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(108));
    layout.resp.clear();
    for (const auto [npc, level] : {std::pair(201, 0), {204, 0}, {204, 0}, {201, 2}, {202, 2}, {203, 2}}) {
        TXGameTable::XML_Respawn_Data& row = layout.resp.emplace_back();
        row.npc = npc;
        row.difficulty = level;
    }
    game->currentDundeonLevel = 0;
    const Ref<UIDungeonEntry> screen = Open(UI_TYPE::ELITEDUNGEON);
    ASSERT_TRUE(screen);
    ASSERT_GE(screen->monsterCards.size(), 4u);
    const auto shows = [&](const std::vector<int>& npcs) {
        for (size_t i = 0; i < screen->monsterCards.size(); ++i) {
            SCOPED_TRACE(i);
            const UIDungeonMonster& card = *screen->monsterCards[i];
            ASSERT_EQ(card.GetNode().ActiveSelf(), i < npcs.size());
            if (i >= npcs.size()) continue;
            const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(npcs[i]);
            EXPECT_EQ(card.nameLabel->Text(), npc->name_index);
            EXPECT_EQ(card.levelLabel->Text(), Format("Lv.{0}", npc->level));
            EXPECT_EQ(card.portrait->SpriteName(), npc->portrait);
            EXPECT_EQ(card.bossMark->ActiveSelf(), npc->boss == 2);
        }
    };
    shows({204, 201});
    EXPECT_EQ(screen->BossNpcID, 204);
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    shows({202, 201, 203});  // the stronger first

    // A portrait that no atlas holds leaves its card without one, not with the monster that stood there before.
    screen->ChangeDungeonLevel(&screen->LevelBtns[0]->GetNode());
    const_cast<TXGameTable::XML_Npc&>(*GetTable<TXGameTable::XML_Npc_Table>()->Find(202)).portrait = "Portrait_None";
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    EXPECT_EQ(screen->monsterCards[0]->portrait->SpriteName(), "");
}

// A long name takes two lines under the portrait, both inside the card with a margin above its edge.
TEST_F(DungeonEntry, AMonsterNameLiesInsideItsCard) {
    for (const UI_TYPE type : {UI_TYPE::EXPDUNGEON, UI_TYPE::DAYDUNGEON}) {
        const Ref<UIDungeonEntry> screen = Open(type);
        ASSERT_TRUE(screen);
        ASSERT_FALSE(screen->monsterCards.empty());
        UIDungeonMonster& card = *screen->monsterCards.front();
        card.GetNode().SetActive(true);
        for (const std::string_view name : {"수련 골렘", "교관 오우거 고르간", "유적 샘의 왕 슬라임"}) {
            SCOPED_TRACE(name);
            card.nameLabel->SetText(std::string(name));
            Step(1);
            const Rect cell = card.GetNode().Get<Widget>()->WorldRect();
            const Rect box = card.nameLabel->WorldRect();
            const Rect portrait = card.portrait->GetNode().Parent()->Get<Widget>()->WorldRect();
            const Vec2 text = card.nameLabel->TextSize();
            EXPECT_LE(card.nameLabel->LineCount(), 2);
            EXPECT_LE(text.y, box.Size().y + 0.5f);
            EXPECT_LE(text.x, box.Size().x + 0.5f);
            const float textBottom = box.Center().y - text.y / 2;
            const float textTop = box.Center().y + text.y / 2;
            EXPECT_GE(textBottom, cell.min.y + 6) << "the name sits on the card's edge";
            EXPECT_LE(textTop, portrait.min.y + 0.5f) << "the name runs into the portrait";
            EXPECT_GE(box.min.x, cell.min.x);
            EXPECT_LE(box.max.x, cell.max.x);
        }
    }
}

// A class whose monsters are not listed at a level still gets that level's entry gate.
TEST_F(DungeonEntry, TheShadowLevelGateFollowsTheLevelWhereAClassHasNoMonsters) {
    // The sample layout lists every class; this one lists none for the gunner.
    auto& layout = const_cast<TXGameTable::XML_Respawn_mapData&>(
        *GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(109));
    std::erase_if(layout.resp, [](const TXGameTable::XML_Respawn_Data& row) { return row.classtype == 3; });
    const Ref<UIDungeonEntry> screen = Open(UI_TYPE::SHADOWDUNGEON);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->limitLevel(), 10);
    screen->ChangeClass("3");
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    EXPECT_EQ(screen->limitLevel(), 30);
    EXPECT_TRUE(Sees("그림자 망령")) << "the list of another class stays";
}

// A weekday whose monsters are not listed at a level still gets that level's entry gate and rewards, so that no level
// is entered behind the gate of another.
TEST_F(DungeonEntry, TheWeekdayLevelGateFollowsTheLevelWhereADayHasNoMonsters) {
    // Wednesday lists only the easy level's monsters here.
    auto& layout = const_cast<TXGameTable::XML_Respawn_mapData&>(
        *GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(103));
    std::erase_if(layout.resp,
                  [](const TXGameTable::XML_Respawn_Data& row) { return row.dayofweek == 3 && row.difficulty > 0; });
    game->currentDundeonLevel = 0;
    const Ref<UIDungeonEntry> screen = Open(UI_TYPE::DAYDUNGEON);
    ASSERT_TRUE(screen);
    constexpr int kWednesdayTab = 2;
    screen->ClickDayTab(&screen->TabArray[kWednesdayTab]->GetNode());
    ASSERT_EQ(screen->currDayIndex, kWednesdayTab);
    EXPECT_TRUE(Sees("수요일"));
    ASSERT_EQ(screen->limitLevel(), 10);
    screen->ChangeDungeonLevel(&screen->LevelBtns[2]->GetNode());
    EXPECT_EQ(screen->limitLevel(), 30);
    EXPECT_EQ(screen->currBattlePower->Text().find("[FF0000FF]"), 0u) << "the hard level asks for 7000";
}

}  // namespace
}  // namespace halcyra::test
