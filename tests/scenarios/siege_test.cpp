// The castle's siege by taps against the sandbox: a master bids in the week, enters the siege map at the war's hour,
// sees the guide, the gates, the scores and the board, takes the castle and leaves by the result; then, as the
// castle's owner, sets the tax and sees it in a trade.
#include "data/records/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/packet_ids.h"
#include "sandbox/features/castles.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/maps/ui_area_item.h"
#include "ui/hud/maps/ui_world_map_point_item.h"
#include "ui/screens/guild/ui_castle.h"
#include "ui/screens/guild/ui_castle_buff_store.h"
#include "ui/screens/guild/ui_castle_guide.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "ui/screens/guild/ui_castle_playing_board.h"
#include "ui/screens/guild/ui_castle_result.h"
#include "ui/screens/social/ui_trade.h"
#include "world/guild/castle_manager.h"
#include "world/guild/castle_object.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

constexpr std::string_view kOurGuild = "은빛기사단";
constexpr int kSiegeMap = 60;
constexpr int kMainTower = 1;
constexpr int kGate2 = 3;
constexpr int kAttackCrystal = 5;

// The server's clock stands at Tuesday noon, in the week's bidding, when the player signs in; the war gets ready on
// Saturday from 19:50 and runs from 20:00 to 20:30.
class SiegeScenario : public FieldScenario {
protected:
    void SetUp() override {
        Server().SetNow(DateTime(2026, 12, 29, 12, 0, 0));
        EnterWorld({.level = 30});
    }

    sandbox::Guilds& Guilds() { return Server().Get<sandbox::Guilds>(); }
    sandbox::Castles& Castles() { return Server().Get<sandbox::Castles>(); }

    // Both the server's clock and the device's move on, as the days pass for both.
    void MoveClockTo(DateTime serverTime) {
        steppedClock.SetLocalNow(steppedClock.LocalNow() + (serverTime - Server().Now()));
        Step(3);
    }

    // A guild of five that the player masters, with guild gold.
    int FoundGuild() {
        sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
        guild.gold = 5000;
        guild.infoBit = GIF_AUTO_JOIN;
        Guilds().Announce(ServerPlayer());
        for (const char* name : {"하나", "두울", "세엣", "네엣"}) {
            sandbox::Player& member = Server().AddScriptedPlayer(name);
            Server().Handle(member, sandbox::Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String(std::string(kOurGuild)));
            // Out of the way of the trade at the end.
            Server().Get<sandbox::Teleports>().Send(member, member.zone, member.position + kForward * 12.0f);
        }
        WaitUntil([] { return GuildManager::instance->playerGuildMemberList.size() == 5; }, "five members");
        return guild.gid;
    }

    void OpenCastle() {
        // Back from the castle leaves the menu open.
        if (!CanReach("점령전")) Tap("Btn_Menu");
        Tap("점령전");
        WaitUntil([] { return static_cast<bool>(UICastle::instance); }, "the castle window");
    }

    bool IsOnSiegeMap() { return LocalPlayer()->nMapID() == kSiegeMap && CastleManager::instance; }
};

TEST_F(SiegeScenario, AGuildBidsBesiegesTheCastleTakesItAndTaxesTrade) {
    const int gid = FoundGuild();
    OpenCastle();
    Tap("Btn_Bid");
    Tap("+100");
    Tap("Btn_Yes");
    WaitUntil([&] { return !Castles().Book().bids.empty(); }, "the bid");
    Tap("Btn_Back");

    // Saturday 19:57:10, in the war's preparation, a new month and year on: the bid still lets the guild in.
    MoveClockTo(DateTime(2027, 1, 2, 19, 57, 10));
    OpenCastle();
    Tap("Btn_Enter");
    WaitUntil([&] { return IsOnSiegeMap(); }, "the siege map");
    WaitUntil([] { return UICastleIngame::instance && UICastleIngame::instance->ActiveSelf(); }, "the siege's HUD");
    WaitFor(UICastleIngame::kReadyText);
    EXPECT_FALSE(IsSinglePlay()) << "the guilds share the siege map";

    // The short guide plays before the war; skipped, it leaves the guide window at the end of its minute.
    WaitFor("성문 세 곳 중 하나를 부수면 성 안으로 들어갈 수 있습니다.");
    Tap("Btn_SkipGuide");
    WaitUntil([this] { return !Sees("건너뛰기"); }, "the guide's end");
    MoveClockTo(DateTime(2027, 1, 2, 19, 58, 5));
    WaitUntil([] { return Scenes::FindComponent<UICastleGuide>() != nullptr; }, "the guide window");
    Tap("Btn_Ok");

    // The war: the guild breaks the middle gate and takes an attack crystal, and its score shows.
    MoveClockTo(DateTime(2027, 1, 2, 20, 0, 5));
    WaitFor(UICastleIngame::kWarText);
    const Ref<CastleManager> map = CastleManager::instance;
    EXPECT_TRUE(map->door2->ActiveSelf());
    EXPECT_TRUE(map->attackPathObj->ActiveSelf());
    Castles().Strike(ServerPlayer(), kGate2, 2000);
    Step(3);
    EXPECT_TRUE(map->door2->ActiveSelf()) << "a gate stands until it falls";
    Castles().Strike(ServerPlayer(), kGate2, 5000);
    WaitUntil([&] { return !map->door2->ActiveSelf(); }, "the broken gate");
    WaitFor("두 번째 성문이 파괴되었습니다.");
    EXPECT_TRUE(map->door1->ActiveSelf());
    EXPECT_TRUE(map->door3->ActiveSelf());
    EXPECT_FALSE(map->attackPathObj->ActiveSelf());
    // The world map lists the castle's objects; its way to the first attack crystal walks the player there.
    Tap("Btn_WorldMap");
    WaitUntil([] { return !Scenes::FindComponents<UIAreaItem>().empty(); }, "the castle's objects on the map");
    // Each object's point has its icon at full size, with the name clear of it (above, or moved aside by another).
    int towers = 0;
    for (const Ref<UIWorldMapPointItem>& point : Scenes::FindComponents<UIWorldMapPointItem>()) {
        if (point->nameLabel->Text() != "성채 본탑") continue;
        ++towers;
        const Vec3 name = point->nameLabel->GetNode().LocalPosition();
        EXPECT_GT(std::max(std::abs(name.x), std::abs(name.y)), 10);
    }
    EXPECT_EQ(towers, 1);
    Ref<Node> way;
    for (const Ref<UIAreaItem>& row : Scenes::FindComponents<UIAreaItem>()) {
        if (way || row->areaName->Text() != "공격의 수정") continue;
        for (const Ref<Button>& button : row->GetNode().GetAllInTree<Button>()) {
            if (button->GetNode().Name() != "Btn_Move") way = &button->GetNode();
        }
    }
    ASSERT_TRUE(way) << "a way to an attack crystal";
    Tap(way);
    Tap("CastleMoveBtn");
    const Vec3 crystal = map->GetCastleObjPos(kAttackCrystal);
    WaitUntil([&] { return Distance(Flat(LocalObject()->Position()), Flat(crystal)) < 4; }, "the walk to the crystal");
    Castles().Strike(ServerPlayer(), kAttackCrystal, 5000);
    WaitFor(std::string(kOurGuild));
    WaitUntil([] { return UICastleIngame::instance->warinfoList[0]->ScoreLabel->Text() == "400"; }, "our score");

    Tap("Btn_Board");
    WaitUntil([] { return static_cast<bool>(UICastlePlayingBoard::instance); }, "the board");
    EXPECT_EQ(UICastlePlayingBoard::instance->itemList[1]->gName, kOurGuild);
    EXPECT_EQ(UICastlePlayingBoard::instance->itemList[1]->iconGrid->GetNode().Children().size(), 1u);
    Tap("Btn_Close");
    WaitUntil([] { return !UICastlePlayingBoard::instance; }, "the board to close");

    // The master buys the castle's buffs from the panel too.
    Tap("Btn_BuffStore");
    WaitUntil([] { return static_cast<bool>(UICastleBuffStore::instance); }, "the castle buff store");
    Back();
    WaitUntil([] { return !UICastleBuffStore::instance; }, "the castle buff store to close");

    // Felling the main tower makes the guild the defender: the ready zone shows for a while, the path no more.
    Castles().Strike(ServerPlayer(), kMainTower, 1'000'000);
    WaitUntil([] { return LocalPlayer()->IsCastleDefense; }, "the defence");
    EXPECT_TRUE(map->ReadyZone->ActiveSelf());
    WaitUntil([] { return UICastleIngame::instance->warinfoList[0]->ScoreLabel->Text() == "1,400"; }, "our score");
    EXPECT_EQ(UICastleIngame::instance->warinfoList[0]->icon->SpriteName(), UICastleIngame::kDefenceMark);
    Wait(6);
    EXPECT_FALSE(map->ReadyZone->ActiveSelf());

    // The war ends; the best score takes the castle, and the result lets the guild leave after a while.
    MoveClockTo(DateTime(2027, 1, 2, 20, 30, 5));
    WaitUntil([] { return Scenes::FindComponent<UICastleResult>() != nullptr; }, "the result");
    EXPECT_TRUE(Sees("1,400"));
    EXPECT_EQ(Castles().Book().ownerGid, gid);
    WaitUntil([this] { return CanReach("Btn_Exit"); }, "the way out", 12);
    Tap("Btn_Exit");
    WaitUntil([] { return LocalPlayer()->nMapID() != kSiegeMap; }, "the way back");
    WaitUntilInWorld(*this);
    EXPECT_FALSE(GuildManager::instance->isPlayingCastle);

    // The castle window names the new owner and the war's ranking; its master sets the tax, which the next trade adds
    // to its fee.
    OpenCastle();
    WaitUntil([] { return UICastle::instance->rankList[0]->ActiveSelf(); }, "the last war's ranking");
    EXPECT_EQ(UICastle::instance->rankList[0]->nameLabel->Text(), kOurGuild);
    EXPECT_EQ(UICastle::instance->rankList[0]->ScoreLabel->Text(), "1,400");
    EXPECT_EQ(UICastle::instance->ownerGuildNameLabel->Text(), kOurGuild);
    EXPECT_EQ(UICastle::instance->rewardGoldLabel->Text(), "10,000");
    Tap("Tabs/2");
    Tap("3%");
    Tap("Btn_ChangeTax");
    WaitUntil([&] { return Castles().Book().taxRate == 3; }, "the new tax");
    WaitUntil([] { return UICastle::instance->curTaxLabel->Text() == "5% + [E20203]3%[-]"; }, "the tax on show");
    // Trade takes the rate from the castle's record, which the open window asks for again every ten seconds.
    WaitUntil([] { return GuildManager::instance->curTradeGuildTax == 3; }, "the record with the new rate", 12);
    Tap("Btn_Back");
    if (CanReach("점령전")) Back();
    Server().CreateCharacter(0, "상인", PC_LANCER).level = 20;
    sandbox::Player& partner = Server().AddScriptedPlayer("상인");
    Server().Get<sandbox::Teleports>().Send(partner, ServerPlayer().zone, LocalObject()->Position() + kRight * 3.0f);
    AwaitBody(partner.oid);
    TapCharacter(*ObjectManager::instance->GetObject(partner.oid));
    Tap("Lv.20 상인");
    Tap("거래 신청");
    WaitUntil([] { return static_cast<bool>(UITrade::instance); }, "the trade window", 3);
    WaitFor("수수료 8%", 3);
}

// The player comes in at the war beside his guild's knights and a rival guild's master, whom he sees on the field
// with their guilds' names, each on a place of his own; the crystal that the rival takes, known for the siege object
// it is, shows as fallen, and the board puts it under the rival's guild.
TEST_F(SiegeScenario, TheOtherGuildsFightersAndTheCrystalsTheyTakeShowOnTheField) {
    constexpr std::string_view kRivalGuild = "푸른별";
    const int ours = FoundGuild();
    sandbox::Player& rival = Server().AddScriptedPlayer("별지기", PC_GUNNER);
    sandbox::GuildEntry& rivals = Guilds().Found(rival.character, std::string(kRivalGuild));
    rivals.gold = 1000;
    const int64_t bidTime = Server().WireNow();
    Castles().Book().bids = {{.gid = ours, .gold = 900, .registerTime = bidTime},
                             {.gid = rivals.gid, .gold = 800, .registerTime = bidTime + 1}};

    MoveClockTo(DateTime(2027, 1, 2, 20, 5, 0));
    OpenCastle();
    Tap("Btn_Enter");
    WaitUntil([&] { return IsOnSiegeMap(); }, "the siege map");
    WaitUntil([] { return Scenes::FindComponent<UICastleGuide>() != nullptr; }, "the guide window");
    Tap("Btn_Ok");
    std::vector<sandbox::Player*> fighters = {&rival};
    for (const char* name : {"하나", "두울"}) fighters.push_back(&Server().AddScriptedPlayer(name));
    for (sandbox::Player* fighter : fighters) {
        Server().Handle(*fighter, sandbox::Packet(C2G_CASTLE).Byte(CASTLEP_ENTER_CASTLE).Int32(1));
    }

    std::vector<Vec3> places = {LocalObject()->Position()};
    for (sandbox::Player* fighter : fighters) {
        const Shared<ObjectData> body = AwaitBody(fighter->oid);
        const Shared<PlayerData> record = body->playerData();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->G_Name, fighter == &rival ? kRivalGuild : kOurGuild) << fighter->character.name;
        for (const Vec3& place : places) EXPECT_GT(Distance(Flat(body->Position()), Flat(place)), 1.2f);
        places.push_back(body->Position());
    }

    // The crystal is known for the siege object it is.
    const auto& objects = Castles().Objects();
    const auto crystal = std::ranges::find(objects, kAttackCrystal, &sandbox::SiegeObject::index);
    ASSERT_NE(crystal, objects.end());
    EXPECT_EQ(AwaitBody(crystal->oid)->castleObjectType, COI_RUIN_BALL_1);
    Castles().Strike(rival, kAttackCrystal, 5000);
    WaitUntil(
        [] {
            const auto crystal = GuildManager::instance->GetCastle_cObjDataByType(kAttackCrystal);
            return crystal && crystal->destoryed == 1;
        },
        "the taken crystal");
    EXPECT_EQ(GuildManager::instance->GetCastle_cObjDataByType(kAttackCrystal)->gName, kRivalGuild);
    Ref<CastleObject> marker;
    for (const Ref<CastleObject>& object : Scenes::FindComponents<CastleObject>()) {
        if (object->objectType == kAttackCrystal) marker = object;
    }
    ASSERT_TRUE(marker);
    WaitUntil([&] { return marker->blue->ActiveSelf() && !marker->red->ActiveSelf(); }, "the fallen crystal's mark");
    Tap("Btn_Board");
    WaitUntil([] { return static_cast<bool>(UICastlePlayingBoard::instance); }, "the board");
    for (const auto& row : UICastlePlayingBoard::instance->itemList) {
        const size_t icons = row->iconGrid->GetNode().Children().size();
        EXPECT_EQ(icons, row->gName == kRivalGuild ? 1u : 0u) << row->gName;
    }
}

}  // namespace
}  // namespace halcyra::test
