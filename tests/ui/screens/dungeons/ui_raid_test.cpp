// The raid screens without a server: the entry screen's texts and gates, the HUD's matching button and the result.
#include <gmock/gmock.h>

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_raid.h"
#include "ui/screens/dungeons/ui_raid_result.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/social/ui_bottom_chat.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

using namespace TXGameTable;

// Sets the player's state and the raid table's rows first, then opens a screen through the menu
// and reads the labels, sprites and icons drawn from them. Order matters: a level, a stored raid
// or a changed row has to be in place before the screen or the tab that shows it is opened. The
// tests reach the entry screen by tapping its tabs and buttons, while the matching button and the
// result are driven by direct calls with a raid's number. Layout checks compare world rectangles,
// so widgets under different parents can be measured against each other.
class RaidScreens : public ScreenTest {
protected:
    void OpenRaid(int level) {
        player->objectData->status.level = level;
        menu->OpenMenu(UI_TYPE::RAID);
        Step();
    }

    // Hands out the row inside the loaded table, not a copy, so a write here is what the screens
    // read afterwards. The index must belong to a row, because the search result is dereferenced
    // unchecked.
    static XML_GameData_raid_dungeonData& Raid(int index) {
        auto& raids =
            const_cast<std::vector<XML_GameData_raid_dungeonData>&>(GetTable<XML_GameData_Table>()->RaidDungeons());
        // Matches the row's own index field, not its position in the vector.
        return *std::ranges::find(raids, index, &XML_GameData_raid_dungeonData::index);
    }
};

TEST_F(RaidScreens, TheTimeLimitAndTheLevelLineFollowTheRaidRow) {
    // One case for each form of the text: under a minute only seconds, a full minute without
    // seconds, and 90 as 1 minute 30 seconds.
    const struct {
        int seconds;
        const char* text;
    } limits[] = {{45, "- [ff8352] 45초[-] 이내 클리어"},
                  {60, "- [ff8352]1분[-] 이내 클리어"},
                  {90, "- [ff8352]1분 30초[-] 이내 클리어"}};
    for (const auto& limit : limits) {
        Raid(1).limit_play_time = limit.seconds;
        OpenRaid(30);
        EXPECT_EQ(Find("LimitTime")->Get<Label>()->Text(), limit.text);
        // The next round needs a newly opened window, or the label would still show the limit of
        // the round before.
        menu->Close_Window();
        Step();
    }
    OpenRaid(30);
    // Level 30 meets a requirement of 30 exactly, so the line is white; the next tab asks for 35
    // and turns red.
    EXPECT_THAT(Find("LimitLevel")->Get<Label>()->Text(), testing::HasSubstr("[FFFFFFFF]Lv.30"));
    Tap("보통");
    EXPECT_THAT(Find("LimitLevel")->Get<Label>()->Text(), testing::HasSubstr("[FF0000FF]Lv.35"));
    EXPECT_EQ(player->PLAY_RAID_INDEX, 2);
}

// Each reward is named under its slot, a slot without a reward leaves the row, and those shown stand in its middle.
TEST_F(RaidScreens, TheRewardsAreNamedUnderTheirSlotsInTheMiddleOfTheRow) {
    // The two lists run in parallel: 500 of item 14001 and 3 of item 14011.
    Raid(1).reward_item_index = {14001, 14011};
    Raid(1).reward_item_num = {500, 3};
    OpenRaid(30);
    const Ref<Node> rewards = Find("Rewards");
    // All ten columns exist whatever the raid gives; the unused eight are only inactive, so the
    // loop tells them by their state.
    ASSERT_EQ(rewards->Children().size(), 10u);
    std::vector<std::string> names;
    Rect shown;
    for (int slot = 0; slot < 10; ++slot) {
        const Ref<Node> column = rewards->Child(slot);
        EXPECT_EQ(column->Active(), slot < 2) << slot;
        if (!column->Active()) continue;
        names.push_back(column->Child(1)->Get<Label>()->Text());  // under the slot
        // The first cell starts the union, so the default rectangle adds nothing to it. Its centre
        // is later compared with that of the whole row.
        const Rect cell = column->Get<Widget>()->WorldRect();
        shown = slot == 0 ? cell : shown.Union(cell);
    }
    EXPECT_EQ(names, (std::vector<std::string>{ItemData(14001).item_name, ItemData(14011).item_name}));
    // Two blank labels would equal two blank table names, so the comparison above needs a name
    // that is really there.
    EXPECT_FALSE(ItemData(14011).item_name.empty());
    const Rect row = rewards->Get<Widget>()->WorldRect();
    EXPECT_NEAR(shown.Center().x, row.Center().x, 1);
}

// The level comes first, then a free entry or a ticket, then the party, then a matching that runs.
TEST_F(RaidScreens, TheGatesRefuseInTheirOrder) {
    // With a party of two and level 20, two gates would refuse at once, so the toast that appears
    // tells which one is asked first.
    player->List_PartyMembers.resize(2);
    OpenRaid(20);
    Tap("MatchingStart");
    EXPECT_TRUE(Sees("30레벨부터 이용할 수 있습니다."));
    EXPECT_FALSE(Sees("파티 중에는 레이드 매칭을 할 수 없습니다.")) << "only the level toast";
    menu->Close_Window();
    Step(100);

    // The counter holds the entries used, so setting it to its limit leaves none. Level 30 then
    // passes the first gate and, with no ticket either, the second one refuses.
    player->objectData->status.raid_dungeon_entrance_times.Set(
        player->objectData->status.raid_dungeon_entrance_times.Limit());
    OpenRaid(30);
    EXPECT_TRUE(Sees("x 0"));
    Tap("MatchingStart");
    EXPECT_TRUE(Sees("입장 횟수가 남지 않았고 레이드 입장권도 없습니다."));
}

TEST_F(RaidScreens, AStoredRaidPastTheDifficultyTabsIsHeldToTheLast) {
    // There are three tabs, counted from 0, while raids count from 1: a stored 5 ends on tab 2,
    // which is raid 3.
    player->PLAY_RAID_INDEX = 5;
    OpenRaid(30);
    ASSERT_TRUE(UIRaid::instance);
    EXPECT_TRUE(Sees("Difficulties/2/On"));
    EXPECT_EQ(UIRaid::instance->currRaidIndex(), 3);
}

// The boss portrait is the talk overlay's: its atlas and its own size; a name that no atlas holds keeps the last.
TEST_F(RaidScreens, TheBossPortraitComesFromTheTalkAtlases) {
    OpenRaid(30);
    ASSERT_TRUE(UIRaid::instance);
    Sprite& portrait = *Find("BossPortrait")->Get<Sprite>();
    EXPECT_EQ(portrait.AtlasName(), "Atlas_Portrait");
    EXPECT_EQ(portrait.SpriteName(), "Portrait_GhostKnight");
    EXPECT_EQ(portrait.Size(), portrait.SpriteSize());
    EXPECT_EQ(Find("Raid")->GetAllInTree<UIPopupItemIcon>().size(), 4u) << "the first raid's rewards";

    // Another valid portrait is put in by hand, so that one left alone can be told from one set
    // back to the first boss.
    portrait.SetSprite("Portrait_Elder");
    const_cast<XML_Npc&>(*GetTable<XML_Npc_Table>()->Find(226)).portrait = "Portrait_Nowhere";
    Tap("보통");
    EXPECT_EQ(portrait.SpriteName(), "Portrait_Elder");
    EXPECT_EQ(portrait.AtlasName(), "Atlas_Portrait");
}

TEST_F(RaidScreens, TheMatchingButtonCountsAgainstItsRaid) {
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
    Step();
    UIRaidSearchingBtn& button = *UIGame::instance->Raid_button;
    EXPECT_FALSE(button.isSearching);
    // The count starts at 1, the player alone, and the size comes from the raid's row.
    button.StartSearching(2);
    EXPECT_TRUE(Sees("1 / 3"));
    button.SetCurrMemberCount(2);
    EXPECT_TRUE(Sees("2 / 3"));
    // The count goes back from 2 to 1 although the raid is unknown; only the size of 3 stays from
    // the earlier search.
    button.StartSearching(99);
    EXPECT_TRUE(Sees("1 / 3")) << "a raid without a row keeps the last size";
    Wait(0.31);
    EXPECT_EQ(Find("RaidSearch")->GetAllInTree<Label>().size(), 4u) << "two marks, the count and the title";
    const Ref<UIBottomChat> chat = UIGame::instance->GetNode().GetInTree<UIBottomChat>(Node::Search::All);
    ASSERT_TRUE(chat);
    const Rect strip = Find("RaidSearch")->Get<Widget>()->WorldRect();
    EXPECT_FALSE(strip.Overlaps(chat->GetNode().Find("Line")->Get<Widget>()->WorldRect()))
        << "the strip leaves the chat's four lines free";
    const Ref<UIIngameMsg> notices = UIGame::instance->GetNode().GetInTree<UIIngameMsg>(Node::Search::All);
    ASSERT_TRUE(notices);
    EXPECT_FALSE(strip.Overlaps(notices->GetNode().Find("Strip")->Get<Widget>()->WorldRect()))
        << "and the notices' strip";
    EXPECT_FALSE(strip.Overlaps(Find("Target")->Get<Widget>()->WorldRect())) << "and the target's panel";
    button.CloseNonSend();
    EXPECT_FALSE(button.isSearching);
}

// The result lists the rewards up to the first empty slot and none after it.
TEST_F(RaidScreens, AResultsRewardsEndAtTheFirstEmptySlot) {
    // The item after the gap makes the difference: skipping empty slots would give three icons,
    // stopping at the first gives two.
    Raid(2).reward_item_index = {14001, 14003, 0, 102};
    Raid(2).reward_item_num = {500, 3, 0, 1};
    menu->OpenRaidResult(2);
    Wait(3.1);
    ASSERT_TRUE(UIRaid_Result::instance);
    EXPECT_EQ(Find("RaidResult")->GetAllInTree<UIPopupItemIcon>().size(), 2u);
}

// Any success text left from the first window would spoil the last check, so that window is closed
// and seen gone before the second opens. Raid 99 has no row and still reads as a success, while 0
// reads as a failure.
TEST_F(RaidScreens, AResultOfAnUnknownRaidShowsWithoutRewards) {
    menu->OpenRaidResult(99);
    Wait(3.1);
    ASSERT_TRUE(UIRaid_Result::instance);
    EXPECT_TRUE(Sees("레이드 성공"));
    EXPECT_TRUE(Find("RaidResult")->GetAllInTree<UIPopupItemIcon>().empty());
    Tap("RaidResultOk");
    Step(2);
    EXPECT_FALSE(UIRaid_Result::instance);

    menu->OpenRaidResult(0);
    Wait(3.1);
    EXPECT_TRUE(Sees("레이드 실패"));
    EXPECT_FALSE(Sees("레이드 성공"));
}

}  // namespace
}  // namespace halcyra::test
