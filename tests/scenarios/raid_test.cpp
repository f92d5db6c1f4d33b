// Party raids: one that the sandbox starts, with a second, scripted member, in which the kills count once, the steps
// advance and the doors open; and one reached through the raid screen and the queue.
#include <gmock/gmock.h>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/spawn_tables.h"
#include "engine/navigation/nav_obstacle.h"
#include "modes/dungeons/raid_dungeon.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/party.h"
#include "sandbox/features/raid.h"
#include "sandbox/features/teleports.h"
#include "support/enter_world.h"
#include "support/game_test.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kLancer = 1;
constexpr int kRaid = 1;
constexpr int kSpearman = 224;
constexpr int kShade = 225;
// The normal raid's third reward, a helmet.
constexpr int kHelmet = 102;

class RaidScenario : public GameTest {
protected:
    std::vector<sandbox::Npc*> Living(int npcIndex) {
        std::vector<sandbox::Npc*> found;
        for (sandbox::Npc* npc : Server().world.Npcs()) {
            if (npc->row.index == npcIndex && !npc->IsDead() && npc->zone.map == 201) found.push_back(npc);
        }
        return found;
    }

    // Each kill reaches the client twice: its own party line comes back, and the member reports it too.
    void KillAll(int npcIndex) {
        for (sandbox::Npc* npc : Living(npcIndex)) {
            Server().Get<sandbox::Combat>().Kill(*npc, &ServerPlayer());
            Step(5);
        }
    }
};

TEST_F(RaidScenario, KillsCountOnceTheStepsAdvanceAndTheDoorsOpen) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Player& member = Server().AddScriptedPlayer("동료");
    // The party forms as players form one, and the raid finds its leader there.
    Server().Get<sandbox::Party>().Invite(ServerPlayer(), member);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 2; }, "the party", 5);
    ASSERT_EQ(LocalPlayer()->PARTY_LEADER_ID, LocalObject()->nOID);
    LocalPlayer()->PLAY_RAID_INDEX = kRaid;
    Server().Get<sandbox::Monsters>().areFrozen = true;
    ASSERT_TRUE(Server().Get<sandbox::Raid>().Start({&ServerPlayer(), &member}, kRaid));
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid", 30);
    WaitUntilInWorld(*this);
    Step(5);
    const Ref<RaidDungeon> raid = RaidDungeon::instance;
    EXPECT_EQ(raid->monsterCount(), (std::map<int, int>{{kSpearman, 3}}));

    // One spearman: two reports, one count.
    sandbox::Npc& first = *Living(kSpearman).at(0);
    Server().Get<sandbox::Combat>().Kill(first, &ServerPlayer());
    Step(5);
    EXPECT_EQ(raid->monsterCount().at(kSpearman), 2);

    KillAll(kSpearman);
    WaitUntil([&] { return raid->currentStep()->step == 1; }, "the second step", 10);
    EXPECT_EQ(Server().Get<sandbox::Raid>().confirmations, 1);
    const Ref<Node> door1 = raid->Doors.at(0);
    EXPECT_TRUE(door1->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    Wait(1.5);
    EXPECT_FALSE(door1->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    EXPECT_LT(door1->LocalPosition().y, -3.9f);

    KillAll(kShade);
    WaitUntil([&] { return raid->currentStep()->step == 2; }, "the boss's step", 10);
    Wait(1.5);
    EXPECT_FALSE(raid->Doors.at(1)->GetInTree<NavObstacle>(Node::Search::All)->Enabled());
    EXPECT_EQ(Server().Get<sandbox::Raid>().Step(), 2);
}

// Matched by the queue with scripted raid mates: the raid screen refuses a party, the HUD counts the queue, a cancel
// leaves it, and a cleared raid shows its rewards before the player leaves.
TEST_F(RaidScenario, TheQueueMatchesScriptedMatesAndTheResultShowsTheRewards) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Raid& raids = Server().Get<sandbox::Raid>();
    sandbox::Party& parties = Server().Get<sandbox::Party>();
    sandbox::Player& friendly = Server().AddScriptedPlayer("친구");
    parties.Invite(ServerPlayer(), friendly);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 2; }, "the party", 5);

    const auto openRaids = [&] {
        Tap("Btn_Menu");
        Tap("Btn_raid");
        WaitFor("MatchingStart");
    };
    openRaids();
    Tap("보통");
    EXPECT_TRUE(Sees("10분 이내 클리어"));
    Tap("MatchingStart");
    EXPECT_TRUE(Sees("파티 중에는 레이드 매칭을 할 수 없습니다. 파티를 떠난 뒤 다시 시도하세요."));
    EXPECT_TRUE(raids.Queue().empty());

    // Leaving the party closes the screens.
    parties.Leave(friendly);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() <= 1; }, "the party to end", 5);
    Step(2);
    if (!Sees("MatchingStart")) openRaids();
    Tap("MatchingStart");
    WaitFor("1 / 3");
    EXPECT_EQ(LocalPlayer()->PLAY_RAID_INDEX, 2);
    // The earlier refusal lies over the strip until it fades.
    WaitUntil([this] { return !Sees("UIMessageBox_NonBtn"); }, "the message to fade", 5);
    Tap("RaidCancel");
    Step(3);
    EXPECT_EQ(raids.leaves, 2) << "the HUD's cancel and the hidden button each leave";
    EXPECT_FALSE(Sees("1 / 3"));
    EXPECT_FALSE(UIRaidSearchingBtn::instance->isSearching);

    openRaids();
    EXPECT_TRUE(Find("Difficulties/1/On")) << "the raid chosen last";
    Tap("MatchingStart");
    WaitFor("1 / 3");
    Server().Get<sandbox::Monsters>().areFrozen = true;
    sandbox::Player& first = Server().AddScriptedPlayer("동료1");
    raids.JoinQueue(first);
    WaitFor("2 / 3");
    sandbox::Player& second = Server().AddScriptedPlayer("동료2");
    raids.JoinQueue(second);
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid", 30);
    WaitUntilInWorld(*this);
    Step(5);
    EXPECT_EQ(LocalPlayer()->List_PartyMembers.size(), 3u);
    EXPECT_EQ(LocalPlayer()->PARTY_LEADER_ID, LocalObject()->nOID);
    // The raid's party stands on the HUD: a bar for each mate, and the free places.
    ASSERT_TRUE(Find("PartyPanel"));
    for (const sandbox::Player* mate : {&first, &second}) {
        EXPECT_TRUE(Sees(Format("Lv.{0} {1}", mate->character.level, mate->character.name))) << mate->character.name;
    }
    EXPECT_TRUE(Sees("파티원 초대"));

    KillAll(kSpearman);
    WaitUntil([&] { return RaidDungeon::instance->currentStep()->step == 1; }, "the second step", 10);
    KillAll(kShade);
    WaitUntil([&] { return RaidDungeon::instance->currentStep()->step == 2; }, "the boss's step", 10);
    Wait(1.5);
    // Killed by nobody, the last ones drop nothing, so all that comes after is the raid's pay.
    const auto owned = [&](int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); };
    const int gold = owned(sandbox::kGold);
    const int blue = owned(sandbox::kBlueDiamond);
    const int helmets = owned(kHelmet);
    // A totem that a member's skill called up still stands: it is no monster of the raid.
    constexpr int kTotem = 301;
    Server().world.Spawn(kTotem, ServerPlayer().zone, ServerPlayer().position, 0).owner = ServerPlayer().oid;
    for (sandbox::Npc* npc : Server().world.Npcs()) {
        if (npc->zone == ServerPlayer().zone && npc->owner == 0 && !npc->IsDead()) {
            Server().Get<sandbox::Combat>().Kill(*npc);
        }
    }
    Wait(2.5);
    EXPECT_FALSE(Sees("레이드 성공")) << "the result waits three seconds";
    WaitFor("레이드 성공", 2);
    EXPECT_EQ(Find("RaidResult")->GetAllInTree<UIPopupItemIcon>().size(), 3u);
    EXPECT_EQ(owned(sandbox::kGold) - gold, 5000) << "the cleared raid pays what its result shows";
    EXPECT_EQ(owned(sandbox::kBlueDiamond) - blue, 20);
    EXPECT_EQ(owned(kHelmet) - helmets, 1);

    Tap("RaidResultOk");
    WaitUntil([&] { return ServerPlayer().zone.map != 201; }, "the way out", 10);
    WaitUntilInWorld(*this);
}

// Each entry takes one of the free entries, and with none left a raid ticket; the client hears the count, so
// that the raid page shows the ticket once the free entries are used up.
TEST_F(RaidScenario, AnEntryTakesAFreeEntryOrElseATicket) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Player& member = Server().AddScriptedPlayer("동료");
    Server().Get<sandbox::Party>().Invite(ServerPlayer(), member);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 2; }, "the party", 5);
    ServerPlayer().character.standing.entries[sandbox::Standing::Raid] = 1;
    member.character.standing.entries[sandbox::Standing::Raid] = 2;
    Server().Get<sandbox::Inventory>().Give(member, sandbox::Raid::kTicket, 2);
    LocalPlayer()->PLAY_RAID_INDEX = kRaid;
    Server().Get<sandbox::Monsters>().areFrozen = true;
    ASSERT_TRUE(Server().Get<sandbox::Raid>().Start({&ServerPlayer(), &member}, kRaid));
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid", 30);
    WaitUntilInWorld(*this);
    EXPECT_EQ(MyCharacter::Status()->raid_dungeon_entrance_times.Get(), 2);
    EXPECT_EQ(MyCharacter::Status()->raid_dungeon_entrance_times.Remaining(), 0);
    EXPECT_EQ(member.character.standing.entries[sandbox::Standing::Raid], 2) << "the free entries were used up";
    EXPECT_EQ(sandbox::Inventory::Count(member.character, sandbox::Raid::kTicket), 1);
}

// The hall's clock runs from the player's arrival; when it runs out before the clear, the raid has failed: the result
// says so, pays nothing, and its OK takes the player out.
TEST_F(RaidScenario, ARaidNotClearedInItsTimeFails) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Player& member = Server().AddScriptedPlayer("동료");
    Server().Get<sandbox::Party>().Invite(ServerPlayer(), member);
    WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 2; }, "the party", 5);
    LocalPlayer()->PLAY_RAID_INDEX = kRaid;
    Server().Get<sandbox::Monsters>().areFrozen = true;
    constexpr int kLimit = 20;
    // The sandbox's own row: the hall's time runs out sooner than the table's.
    const auto& raids = Server().Table<TXGameTable::XML_GameData_Table>().RaidDungeons();
    const_cast<TXGameTable::XML_GameData_raid_dungeonData&>(
        *std::ranges::find(raids, kRaid, &TXGameTable::XML_GameData_raid_dungeonData::index))
        .limit_play_time = kLimit;
    ASSERT_TRUE(Server().Get<sandbox::Raid>().Start({&ServerPlayer(), &member}, kRaid));
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid", 30);
    WaitUntilInWorld(*this);
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    Wait(kLimit - 5);
    EXPECT_FALSE(Sees("레이드 실패")) << "the time is not up yet";
    // The failure, then the result's three seconds.
    WaitFor("레이드 실패", 10);
    EXPECT_FALSE(Sees("레이드 성공"));
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold);
    Tap("RaidResultOk");
    WaitUntil([&] { return ServerPlayer().zone.map != 201; }, "the way out", 10);
    WaitUntilInWorld(*this);
}

// Nobody else plays in the sandbox: a queue that nobody joins takes in the arena's ready-made players one by one, and
// the raid starts once they make up its party. They keep up with the leader, and they leave with the raid's end.
TEST_F(RaidScenario, ALonePlayersQueueFillsWithStandInsAndTheRaidStarts) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    Tap("Btn_Menu");
    Tap("Btn_raid");
    WaitFor("MatchingStart");
    Tap("MatchingStart");
    WaitFor("1 / 4");
    Wait(sandbox::Raid::kStandInSeconds / 2);
    EXPECT_TRUE(Sees("1 / 4"));
    WaitFor("2 / 4", sandbox::Raid::kStandInSeconds);
    WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid",
              3 * sandbox::Raid::kStandInSeconds);
    WaitUntilInWorld(*this);
    Step(5);
    EXPECT_FALSE(UIRaidSearchingBtn::instance->isSearching);
    EXPECT_EQ(LocalPlayer()->List_PartyMembers.size(), 4u);
    EXPECT_EQ(LocalPlayer()->PARTY_LEADER_ID, LocalObject()->nOID);

    // A stand-in left behind runs to the leader.
    sandbox::Raid& raids = Server().Get<sandbox::Raid>();
    const std::vector<sandbox::Player*> mates = Server().Get<sandbox::Party>().MembersOf(ServerPlayer());
    ASSERT_EQ(mates.size(), 4u);
    sandbox::Player& straggler = *mates.back();
    Server().world.Move(straggler, ServerPlayer().position + Vec3(0, 0, 30), MF_LAST);
    WaitUntil([&] { return straggler.DistanceTo(ServerPlayer().position) <= sandbox::Raid::kFollowDistance; },
              "the stand-in to catch up", 10);

    // Every step, the boss's too, is confirmed at the leader's word, and after the raid the stand-ins are gone.
    Server().Get<sandbox::Monsters>().areFrozen = true;
    for (int step = 1; step <= 3; ++step) {
        for (sandbox::Npc* npc : Server().world.Npcs()) {
            if (npc->zone == ServerPlayer().zone && !npc->IsDead())
                Server().Get<sandbox::Combat>().Kill(*npc, &ServerPlayer());
        }
        WaitUntil([&] { return raids.Step() == step; }, Format("step {0}", step), 10);
    }
    EXPECT_EQ(raids.confirmations, 3);
    WaitFor("레이드 성공", 6);
    Tap("RaidResultOk");
    WaitUntil([&] { return ServerPlayer().zone.map != 201; }, "the way out", 10);
    WaitUntilInWorld(*this);
    Step(5);
    EXPECT_LE(LocalPlayer()->List_PartyMembers.size(), 1u);
    EXPECT_TRUE(Server().Get<sandbox::Party>().MembersOf(ServerPlayer()).empty());
    EXPECT_EQ(Server().world.Players().size(), 1u) << "the stand-ins leave the world";
}

// A map change while the queue waits leaves it: the button goes away, the sandbox lets the player and the stand-ins
// go, and no raid starts later.
TEST_F(RaidScenario, AMapChangeLeavesTheQueue) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    sandbox::Raid& raids = Server().Get<sandbox::Raid>();
    Tap("Btn_Menu");
    Tap("Btn_raid");
    WaitFor("MatchingStart");
    Tap("MatchingStart");
    WaitFor("2 / 4", 2 * sandbox::Raid::kStandInSeconds);

    constexpr int kMeadow = 3;
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), kMeadow);
    WaitUntil([] { return LocalPlayer()->nMapID() == kMeadow; }, "the meadow", 30);
    WaitUntilInWorld(*this);
    EXPECT_EQ(raids.leaves, 1);
    EXPECT_TRUE(raids.Queue().empty());
    EXPECT_FALSE(UIRaidSearchingBtn::instance->isSearching);
    EXPECT_EQ(Server().world.Players().size(), 1u) << "the stand-in leaves the world";

    Wait(4 * sandbox::Raid::kStandInSeconds);
    EXPECT_FALSE(RaidDungeon::instance);
    EXPECT_EQ(ServerPlayer().zone.map, kMeadow);
}

}  // namespace
}  // namespace halcyra::test
