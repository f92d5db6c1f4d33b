// The guild raid's result leaves the raid once, party first, however it goes away.
#include "ui/screens/guild/ui_guild_raid_result.h"
#include "app/resources/resource_manager.h"
#include "data/records/party_member.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// Both packets are a bare header of 4 bytes. Joined with a space they also fix the order in which
// they must go out.
constexpr std::string_view kPartyLeave = "0400 1c 03";
constexpr std::string_view kExit = "0400 19 04";

class GuildRaidResult : public WireTest, public Player {
protected:
    GuildRaidResult() {
        UseSampleContent();
        own = AddLocalPlayer();
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        GuildRaidResult::Step();
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    // As the boss's fall opens it.
    void Open() {
        menu->OpenMenu(UI_TYPE::UIGUILD_RAID_RESULT);
        ASSERT_TRUE(UIGuildRaidResult::instance);
        // The result is filled from the first raid of the sample table, after the menu has created
        // the page.
        UIGuildRaidResult::instance->SetInfo(RowAt(GetTable<TXGameTable::XML_GameData_Table>()->GuildRaids(), 0));
        Step();
    }

    Shared<PlayerData> own;
    Ref<UIGameMenu> menu;
};

TEST_F(GuildRaidResult, TheTouchAnswersAfterItsDelayAndLeavesThePartyThenTheRaidOnce) {
    // One member is enough to make it a party; without him the leave packet is not expected, as
    // the next test shows.
    own->List_PartyMembers.push_back(MakeShared<PartyMember>());
    Open();
    EXPECT_FALSE(CanReach("GuildRaidResult/Touch"));
    // A tenth of a second past the delay, so the touch does not depend on the exact frame in which
    // it wakes.
    Wait(UIGuildRaidResult::kTouchDelaySeconds + 0.1);
    Tap("GuildRaidResult/Touch");
    EXPECT_TRUE(Sent(std::string(kPartyLeave) + " " + std::string(kExit)));
    menu->Close_Window();
    Step();
    EXPECT_TRUE(Sent("")) << "closing after the touch sends nothing more";
}

TEST_F(GuildRaidResult, ClosingItAnotherWayStillLeavesTheRaidOnce) {
    Open();
    EXPECT_TRUE(Sent(""));
    // No touch came before, so it is the closing itself that has to send the exit.
    menu->Close_Window();
    Step(2);
    EXPECT_TRUE(Sent(kExit)) << "without a party only the exit";
}

}  // namespace
}  // namespace halcyra::test
