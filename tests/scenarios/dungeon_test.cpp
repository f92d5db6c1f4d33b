// The dungeons that the client plays by itself, from the menu to the result and back.
#include <algorithm>
#include <map>

#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/message_names.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/dungeons/single_game_manager.h"
#include "modes/dungeons/wave_dungeon.h"
#include "net/network_send.h"
#include "net/protocol/dungeon_codes.h"
#include "net/protocol/etc_protocol.h"
#include "presentation/camera/camera_controller.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/dungeons.h"
#include "sandbox/features/inventory.h"
#include "sandbox/net/packet.h"
#include "support/game_test.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/dungeons/ui_challenge_town.h"
#include "ui/screens/dungeons/ui_dungeon_count.h"
#include "ui/screens/dungeons/ui_dungeon_entry.h"
#include "ui/screens/dungeons/ui_dungeon_result.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_tab_base.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

struct DungeonRun {
    const char* name;
    // The screens tapped from the menu, in order.
    std::vector<const char*> taps;
    ETC_PROTOCOL report;
    EntranceCount CharacterStatus::* entries;
};

// Item index to count.
using Items = std::map<int, int>;

Items ItemsIn(const std::vector<Ref<UIPopupItemIcon>>& slots) {
    Items items;
    for (const Ref<UIPopupItemIcon>& slot : slots) {
        if (slot && slot->GetNode().Active() && slot->itemData)
            items[slot->itemData->index()] += slot->itemData->itemCount;
    }
    return items;
}

// A number as the screens write it, with separators.
int AmountOf(const Ref<Label>& label) {
    std::string digits = label->Text();
    std::erase(digits, ',');
    return digits.empty() ? 0 : std::stoi(digits);
}

class DungeonScenario : public GameTest {
protected:
    sandbox::Dungeons& Dungeons() { return Server().Get<sandbox::Dungeons>(); }

    void Reach(const DungeonRun& run) {
        UIGameMenu::instance->Close_Window();
        Step(2);
        Tap("Btn_Menu");
        for (const char* tap : run.taps) {
            WaitFor(tap);
            Tap(tap);
        }
        WaitFor("Btn_Enter");
        Step(10);
    }

    // Opens the entry screen and taps its entry button.
    void TapEnterOn(UI_TYPE screen) {
        Open(screen);
        WaitFor("Btn_Enter");
        Tap("Btn_Enter");
    }

    void AwaitDungeon() {
        WaitUntil([] { return static_cast<bool>(DungeonBase::instance); }, "the dungeon", 20);
        WaitUntil([] { return Network_Send::instance->singleMode(); }, "single mode");
    }

    void AwaitResult(size_t reports = 1) {
        WaitUntil([&] { return Dungeons().reports.size() >= reports && Sees("OK_Btn"); }, "the result", 300);
    }

    void Leave() {
        Tap("OK_Btn");
        WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
        WaitUntilInWorld(*this);
        Step(5);
    }

    // The reward slots of the entry screen that is open: a tower's first-clear reward, or a dungeon's level rewards.
    static Items PromisedItems() {
        if (UIChallengeTown::instance) return ItemsIn({UIChallengeTown::instance->clearItem});
        const auto screens = Scenes::FindComponents<UIDungeonEntry>();
        if (screens.empty() || !screens.front()->ItemIconList) return {};
        return ItemsIn(screens.front()->ItemIconList->GetAllInTree<UIPopupItemIcon>());
    }

    Items Held(const Items& items) {
        Items held;
        for (const auto& [index, count] : items)
            held[index] = sandbox::Inventory::Count(ServerPlayer().character, index);
        return held;
    }

    // The holder of each honor floor is a copy without a server record.
    static void FillHonorList() {
        auto& list = ObjectManager::instance->playerData->playerListByHonor;
        for (int floor = 1; floor <= 5; ++floor) {
            auto holder = MakeShared<PlayerData>();
            holder->szName = "수호자";
            holder->objectData = MakeShared<ObjectData>();
            holder->objectData->SetPlayerData(holder);
            holder->objectData->status.level = 5;
            list.push_back(holder);
        }
    }
};

const DungeonRun kRuns[] = {
    {"gold", {"Btn_training", "골드 던전"}, ETCP_DUNGEON_GOLD_PLAY_END, &CharacterStatus::gold_dungeon_entrance_times},
    {"experience",
     {"Btn_training", "경험치 던전"},
     ETCP_DUNGEON_EXP_PLAY_END,
     &CharacterStatus::exp_dungeon_entrance_times},
    {"day", {"Btn_training", "요일 던전"}, ETCP_DUNGEON_DAY_PLAY_END, &CharacterStatus::day_dungeon_entrance_times},
    {"equipment",
     {"Btn_training", "장비 던전"},
     ETCP_DUNGEON_EQUIP_PLAY_END,
     &CharacterStatus::equip_dungeon_entrance_times},
    {"elite",
     {"Btn_challenge", "Btn_elite"},
     ETCP_DUNGEON_ELITE_PLAY_END,
     &CharacterStatus::elite_dungeon_entrance_times},
    {"shadow",
     {"Btn_challenge", "Btn_shadow"},
     ETCP_DUNGEON_SHADOW_PLAY_END,
     &CharacterStatus::shadow_dungeon_entrance_times},
    {"infinity tower",
     {"Btn_challenge", "Btn_infinity_tower"},
     ETCP_DUNGEON_INFINITY_TOWER_PLAY_END,
     &CharacterStatus::infinity_tower_dungeon_entrance_times},
    {"honor tower",
     {"Btn_challenge", "Btn_infinity_honor"},
     ETCP_DUNGEON_INFINITY_HONOR_PLAY_END,
     &CharacterStatus::infinity_honor_dungeon_entrance_times},
};

TEST_F(DungeonScenario, EachDungeonIsEnteredFoughtAndLeftThroughItsResult) {
    EnterWorld({.level = 30});
    FillHonorList();
    for (const DungeonRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        const int left = (LocalObject()->status.*run.entries).Remaining();
        Dungeons().reports.clear();
        Reach(run);
        const Items promised = PromisedItems();
        const Items before = Held(promised);
        const int goldBefore = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
        const int expBefore = ServerPlayer().character.exp;
        Tap("Btn_Enter");
        AwaitDungeon();
        EXPECT_EQ((LocalObject()->status.*run.entries).Remaining(), left - 1);
        AwaitResult();
        EXPECT_EQ(Dungeons().reports.back().code, run.report);
        EXPECT_TRUE(Dungeons().reports.back().cleared);
        EXPECT_NE(DungeonBase::instance->clearType, DungeonBase::DUNGEONCLEARTYPE::FAIL);
        EXPECT_FALSE(Network_Send::instance->singleMode());
        EXPECT_EQ(std::ranges::count(Texts(), std::string("클리어")), 1)
            << "the result's banner, in the words of its clear time";
        const Ref<Node> bars = CameraController::instance->objectUICamera;
        EXPECT_FALSE(bars->ActiveSelf()) << "no name over a head stands out from behind the result";

        // The run pays what its entry screen promised, and its result shows what it paid.
        const Ref<UIDungeon_Result> result = Scenes::FindComponents<UIDungeon_Result>().back();
        EXPECT_EQ(ItemsIn(result->SuccessObjArray[2]->GetAllInTree<UIPopupItemIcon>()), promised);
        Items gained = Held(promised);
        for (auto& [index, count] : gained) count -= before.at(index);
        EXPECT_EQ(gained, promised);
        if (!promised.contains(sandbox::kGold)) {
            const bool paysGold = result->SuccessObjArray[0]->ActiveSelf();
            EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold) - goldBefore,
                      paysGold ? AmountOf(result->SuccessInfoGoldResultLabel) : 0);
        }
        const bool paysExp = result->SuccessObjArray[1]->ActiveSelf();
        EXPECT_EQ(ServerPlayer().character.exp - expBefore, paysExp ? AmountOf(result->SuccessInfoExpResultLabel) : 0);
        if (std::string_view(run.name) != "gold" && std::string_view(run.name) != "experience")
            EXPECT_FALSE(promised.empty()) << "the entry screen shows the level's rewards";
        Leave();
        EXPECT_TRUE(CameraController::instance->objectUICamera->ActiveSelf()) << "the names are back in the town";
    }
}

// The pay of a run may bring a new level: its show plays first, over the whole screen, and the result box comes up once
// the show has ended, so that the show's lines never stand beside the box.
TEST_F(DungeonScenario, AResultThatBringsALevelComesUpAfterTheLevelsShow) {
    EnterWorld({.level = 10, .prepare = [](sandbox::Character& character) { character.exp = 4500; }});
    TapEnterOn(UI_TYPE::EXPDUNGEON);
    AwaitDungeon();
    bool showed = false;
    bool together = false;
    WaitUntil(
        [&] {
            const bool boxShown = !Scenes::FindComponents<UIDungeon_Result>().empty();
            showed = showed || UILevelupShow::instance;
            together = together || (boxShown && UILevelupShow::instance);
            return showed && !UILevelupShow::instance && boxShown;
        },
        "the show and then the result", 300);
    EXPECT_FALSE(together);
    EXPECT_EQ(MyCharacter::Level(), 11);
    AwaitResult();
    Leave();
}

// A level may also come while the result box is up, from what the server pays besides the run: its show waits until
// the player has closed the box, and plays in the town that the box leads back to.
TEST_F(DungeonScenario, ALevelThatComesWhileTheResultIsUpPlaysItsShowOnceTheBoxHasClosed) {
    EnterWorld({.level = 10});
    TapEnterOn(UI_TYPE::EXPDUNGEON);
    AwaitDungeon();
    AwaitResult();
    ASSERT_EQ(MyCharacter::Level(), 10);
    Server().Get<sandbox::Attributes>().GiveExp(ServerPlayer(), 2000);
    bool showed = false;
    WaitUntil(
        [&] {
            showed = showed || UILevelupShow::instance;
            return MyCharacter::Level() == 11;
        },
        "the level");
    // Well past the show's delay, and past the whole show.
    for (int tenth = 0; tenth < 50; ++tenth) {
        Wait(0.1);
        showed = showed || UILevelupShow::instance;
    }
    EXPECT_FALSE(showed) << "no show over the box";
    EXPECT_TRUE(UILevelupShow::IsOnOrDue()) << "the show is still to come";
    EXPECT_TRUE(Sees("OK_Btn"));
    Tap("OK_Btn");
    const std::vector<UI_TYPE> way = UIGameMenu::instance->uiTypeList;
    ASSERT_FALSE(way.empty()) << "the box leads back to the dungeon's page";
    WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
    WaitUntilInWorld(*this);
    WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the show in the town", 10);
    WaitUntil([] { return !UILevelupShow::IsOnOrDue(); }, "the end of the show", 10);
    // The show closed every window as it opened: the way back opens once it has ended, as it would have without it.
    Step(5);
    ASSERT_TRUE(UIGameMenu::instance->GetUIListMember(way.back())) << "the dungeon's page is open again";
    EXPECT_EQ(UIGameMenu::instance->uiTypeList, std::vector(way.begin(), way.end() - 1));
}

// A holder with a record on the server is fought as that record says, so the countdown waits until it has come.
TEST_F(DungeonScenario, TheHonorTowerCountsDownOnlyOnceItsHoldersRecordHasCome) {
    constexpr int kHolderID = 5;
    constexpr int kStats = 31;
    EnterWorld({.level = 30});
    FillHonorList();
    const Shared<PlayerData> holder = LocalPlayer()->playerListByHonor.front();
    holder->nPID = kHolderID;
    std::string asked;
    Server().Route(C2G_ETC, ETCP_REQUEST_PLAYER_ALL_INFO,
                   [&](sandbox::Player&, PacketReader& request) { asked = request.ReadString(); });
    Reach(kRuns[7]);
    Tap("Btn_Enter");
    AwaitDungeon();
    WaitUntil([&] { return !asked.empty(); }, "the request for the holder's record", 20);
    EXPECT_EQ(asked, "수호자");
    Wait(8);
    EXPECT_FALSE(UIDungeonCount::instance) << "no countdown before the record";
    EXPECT_EQ(ObjectManager::instance->objectList().size(), 1u) << "no wave before the record";

    // The record: honor type, the holder's id and name, a lancer at level 7 with 300 HP, no items and no skills.
    sandbox::Packet record = sandbox::Packet(G2C_ETC).Byte(ETCP_REQUEST_PLAYER_ALL_INFO).Int32(RPAIT_INFINITY_HONNOR);
    record.Byte(0).Int32(kHolderID).String("수호자").Byte(1).Byte(0).Byte(7).Int32(900).Int32(300);
    for (int i = 1; i < kStats; ++i) record.Int32(0);
    ServerPlayer().Send(record.Byte(0).Byte(0));
    WaitUntil([] { return static_cast<bool>(UIDungeonCount::instance); }, "the countdown");
    WaitUntil([&] { return holder->objectData->isLoadingComplete; }, "the holder's copy", 20);
    AwaitResult();
    EXPECT_TRUE(Dungeons().reports.back().cleared);
    EXPECT_EQ(holder->objectData->status.level, 7) << "the copy was the record's";
    // The record holds no height for the name over the copy's head: it stands where it stands over any lancer's.
    const auto lancer = GetTable<TXGameTable::XML_Char_Table>()->Find(1, 0);
    ASSERT_TRUE(lancer);
    EXPECT_EQ(holder->objectData->objHeight, lancer->dmguiheight);
    Leave();
}

// The sample holders of the honor tower's floors stand at their floors' entry levels and recommended powers, so that
// a hero of the first floor's entry level wins it.
TEST_F(DungeonScenario, TheHonorTowersFirstFloorIsWonAtItsEntryLevel) {
    constexpr int kFirstFloorLevel = 15;
    EnterWorld({.pcClass = 2, .level = kFirstFloorLevel});
    const auto& floors = GetTable<TXGameTable::XML_GameData_Table>()->HonorTowerFloors();
    ASSERT_FALSE(floors.empty());
    ASSERT_EQ(floors.front().Level, kFirstFloorLevel);
    Reach(kRuns[7]);
    const auto& holders = LocalPlayer()->playerListByHonor;
    ASSERT_GE(holders.size(), floors.size());
    for (const auto& floor : floors) {
        const Shared<PlayerData>& holder = holders[floor.index - 1];
        EXPECT_EQ(holder->objectData->status.level, floor.Level) << floor.index << "층 " << holder->szName;
        EXPECT_EQ(holder->combatPoint, floor.combat_point) << floor.index << "층 " << holder->szName;
    }
    Tap("Btn_Enter");
    AwaitDungeon();
    AwaitResult();
    EXPECT_TRUE(Dungeons().reports.back().cleared);
    EXPECT_GT(LocalObject()->status.infinity_honor_floor, 1) << "the next floor is open";
    Leave();
}

// A hero at the entry level and above the recommended power clears the hardest equipment run on auto battle, with
// the few potions that a player may have left after a day in the field.
TEST_F(DungeonScenario, TheHardEquipmentRunIsClearedAboveItsRecommendedPower) {
    constexpr int kPotionsLeft = 6;
    EnterWorld({.level = 30, .prepare = [this](sandbox::Character& hero) {
                    Server().Get<sandbox::Bag>().WearBestGear(hero);
                    hero.skillPoints =
                        sandbox::SkillPointsBetween(Server().Table<TXGameTable::XML_GameData_Table>(), 1, hero.level);
                }});
    for (const int potion : {15001, 15002, 15003}) {
        const int held = sandbox::Inventory::Count(ServerPlayer().character, potion);
        if (held > kPotionsLeft) Server().Get<sandbox::Inventory>().Take(ServerPlayer(), potion, held - kPotionsLeft);
    }
    Reach(kRuns[3]);
    Tap("어려움");
    Step(5);
    ASSERT_TRUE(Sees("입장 Lv.30"));
    const auto& hard = GetTable<TXGameTable::XML_GameData_Table>()->EquipDungeons().back();
    ASSERT_GT(LocalPlayer()->combatPoint, hard.power);
    Tap("Btn_Enter");
    AwaitDungeon();
    AwaitResult();
    EXPECT_TRUE(Dungeons().reports.back().cleared);
}

// The map's title announces the place over the countdown and has gone when the fight starts, so that it covers
// neither the first monsters nor their plates, even where the loading page has held it back until the countdown.
TEST_F(DungeonScenario, TheMapsTitleGoesWithTheCountdown) {
    EnterWorld({.level = 30});
    TapEnterOn(UI_TYPE::GOLDDUNGEON);
    AwaitDungeon();
    WaitUntil([] { return static_cast<bool>(UIDungeonCount::instance); }, "the countdown", 20);
    Wait(1);
    UIGame::instance->LoadMapLabel(nullptr);
    const Node& title = UIGame::instance->mapLoadSpr->GetNode();
    EXPECT_TRUE(title.Active());
    WaitUntil([] { return !UIDungeonCount::instance; }, "the fight");
    Step();
    EXPECT_FALSE(title.Active());
}

TEST_F(DungeonScenario, ATimeOutAndADeathReportFailures) {
    EnterWorld({.level = 30});
    TapEnterOn(UI_TYPE::GOLDDUNGEON);
    AwaitDungeon();
    WaitUntil([] { return DungeonBase::instance->playTime < DungeonBase::instance->limitTime; }, "the clock");
    DungeonBase::instance->playTime = 0.5f;
    AwaitResult();
    const auto& timedOut = Dungeons().reports.back();
    EXPECT_FALSE(timedOut.cleared);
    EXPECT_EQ(timedOut.seconds, 180) << "a time-out played the whole limit";
    EXPECT_EQ(timedOut.amount, 1000) << "only the default gold";
    EXPECT_TRUE(Sees("실패"));
    Leave();

    // A death reports at once, and the run goes on.
    TapEnterOn(UI_TYPE::EXPDUNGEON);
    AwaitDungeon();
    WaitUntil([] { return DungeonBase::instance->playTime < DungeonBase::instance->limitTime - 5; }, "the fight");
    Dungeons().reports.clear();
    LocalObject()->status.cur_hp = 0;
    CommonUtil::SendMSG(Messages::OnRecvPlayerDead);
    WaitUntil([this] { return !Dungeons().reports.empty(); }, "the death report");
    ASSERT_EQ(Dungeons().reports.size(), 1u);
    EXPECT_FALSE(Dungeons().reports[0].cleared);
    EXPECT_EQ(Dungeons().reports[0].code, ETCP_DUNGEON_EXP_PLAY_END);
    EXPECT_TRUE(DungeonBase::instance);
    EXPECT_FALSE(DungeonBase::instance->isGameEnd);
}

TEST_F(DungeonScenario, ALowLevelTheWrongWeekdayAndNoEntriesLeftAreRefused) {
    EnterWorld({.level = 5});
    TapEnterOn(UI_TYPE::GOLDDUNGEON);
    EXPECT_TRUE(Sees("10레벨부터 이용할 수 있습니다."));
    Wait(2);

    LocalObject()->status.level = 30;
    Open(UI_TYPE::DAYDUNGEON);
    WaitFor("Btn_Enter");
    const int today = (HalcyraManager::instance->serverDay() + 6) % 7;
    const Ref<UIDungeonEntry> daily = Scenes::FindComponents<UIDungeonEntry>().front();
    Tap(&daily->TabArray[(today + 1) % 7]->GetNode());
    Tap("Btn_Enter");
    EXPECT_TRUE(Sees("오늘의 요일 던전에만 입장할 수 있습니다."));
    Wait(2);

    LocalObject()->status.elite_dungeon_entrance_times.Set(3);
    TapEnterOn(UI_TYPE::ELITEDUNGEON);
    EXPECT_TRUE(Sees("오늘은 더 이상 입장할 수 없습니다."));
    Step(30);
    EXPECT_TRUE(Dungeons().reports.empty());
    EXPECT_FALSE(DungeonBase::instance);
    EXPECT_FALSE(Network_Send::instance->singleMode());
}

// The boss's entrance looks at him: its camera frames the body that it raises on the point where his wave puts him.
// The bars over heads stand where the game camera sees the heads, so they are out of sight while the entrance's camera
// shows the hall (the hero stands behind it), and back over the hero once it ends.
TEST_F(DungeonScenario, TheBossEntranceShowsTheBossWhereHeComesIn) {
    EnterWorld({.level = 30});
    TapEnterOn(UI_TYPE::ELITEDUNGEON);
    AwaitDungeon();
    Ref<Timeline> entrance;
    WaitUntil(
        [&] {
            for (const Ref<Timeline>& timeline : Scenes::FindComponents<Timeline>())
                if (timeline->GetNode().Name() == "Boss_Golem_Entrance" && timeline->IsPlaying()) entrance = timeline;
            return static_cast<bool>(entrance);
        },
        "the boss's entrance", 120);
    Step(2);
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(&camera->GetNode(), entrance->GetNode().FindInTree("Sight").Get()) << "the entrance's own camera";
    const Ref<Node> actor = entrance->GetNode().FindInTree("Guardian");
    ASSERT_TRUE(actor);

    const auto* dungeon = dynamic_cast<WaveDungeon*>(DungeonBase::instance.Get());
    ASSERT_TRUE(dungeon);
    const auto& spawns = dungeon->waveMonster;
    const auto boss = std::ranges::find_if(spawns, [](const auto& row) { return row.npc == 204; });
    ASSERT_NE(boss, spawns.end());
    EXPECT_NEAR(actor->Position().x, boss->circle_pos_x * 0.1f, 0.5f);
    EXPECT_NEAR(actor->Position().z, boss->circle_pos_y * 0.1f, 0.5f);
    const glm::vec2 size = camera->PixelSize();
    for (const float height : {0.5f, 3.0f}) {
        const Vec3 seen = camera->WorldToScreen(actor->Position() + Vec3(0, height, 0));
        EXPECT_GT(seen.z, 0) << height;
        EXPECT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y)
            << height << " m up the boss stands at " << seen.x << ", " << seen.y;
    }

    const auto ownBarInSight = [] {
        const Ref<Node> bar = LocalObject()->gageBar;
        const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
        return bar && bar->LocalScale() != kZero && bar->Find("Name")->Get<Label>()->WorldRect().Overlaps(screen);
    };
    EXPECT_FALSE(ownBarInSight()) << "the hero's bar during the entrance";
    WaitUntil([&] { return !entrance || !entrance->IsPlaying(); }, "the entrance's end", 10);
    WaitUntil(ownBarInSight, "the hero's bar after the entrance", 2);
}

// The elite run has no countdown: its guardian comes in first, and the start mark that ends his entrance shows the
// mode clock, with nearly the whole limit left, and switches auto battle on.
TEST_F(DungeonScenario, TheEliteRunShowsItsClockAndFightsFromItsGuardiansEntrance) {
    EnterWorld({.level = 30});
    TapEnterOn(UI_TYPE::ELITEDUNGEON);
    AwaitDungeon();
    WaitUntil(
        [] {
            const Shared<ObjectData> own = LocalObject();
            return own && own->animator && own->animator->isActiveAuto();
        },
        "auto battle", 30);
    EXPECT_GT(DungeonBase::instance->playTime, DungeonBase::instance->limitTime - 20);
    EXPECT_TRUE(UITimeCounter::instance && UITimeCounter::instance->GetNode().Active());
    EXPECT_TRUE(Sees("정예 던전 (쉬움)"));
}

// What the client cannot make is left out of its wave, so that the run goes on: a row whose NPC the tables lack, and a
// boss whose body is not in the content.
TEST_F(DungeonScenario, AWaveLeavesOutWhatCannotBeMade) {
    EnterWorld({.level = 30});
    auto& layout = const_cast<TXGameTable::XML_Respawn_mapData&>(
        *GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(101));
    TXGameTable::XML_Respawn_Data unknown = layout.resp.front();
    unknown.npc = 999;
    layout.resp.push_back(unknown);
    const_cast<TXGameTable::XML_Npc&>(*GetTable<TXGameTable::XML_Npc_Table>()->Find(206)).path = "Assets/Nowhere/Boss";
    HalcyraManager::instance->currentDundeonLevel = 0;
    TapEnterOn(UI_TYPE::GOLDDUNGEON);
    AwaitDungeon();
    WaitUntilInWorld(*this);
    AwaitResult();
    EXPECT_TRUE(Dungeons().reports.back().cleared);
    Leave();
}

// The server's floor has no row in the tables: nothing is fought, the run fails, and its result shows without items.
TEST_F(DungeonScenario, AFloorWithoutItsRowIsRefused) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) { hero.standing.infinityTowerFloor = 9; }});
    Network_Send::instance->C2G_Enter_InfinityTower_Packet(9);
    AwaitDungeon();
    AwaitResult();
    ASSERT_EQ(Dungeons().reports.size(), 1u);
    EXPECT_EQ(Dungeons().reports[0].level, 9);
    EXPECT_FALSE(Dungeons().reports[0].cleared);
    EXPECT_EQ(ObjectManager::instance->objectList().size(), 1u) << "no monster was made";
    EXPECT_TRUE(Sees("실패"));
    EXPECT_TRUE(Sees("차원의 틈새 9층"));
    Leave();
    EXPECT_FALSE(Network_Send::instance->singleMode());
}

TEST_F(DungeonScenario, TheTowerListCentresOnTheFloorReached) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) { hero.standing.infinityTowerFloor = 3; }});
    Tap("Btn_Menu");
    Tap("Btn_challenge");
    WaitFor("Btn_infinity_tower");
    Tap("Btn_infinity_tower");
    WaitUntil([] { return UIChallengeTown::instance && UIChallengeTown::instance->currentFloor == 3; }, "floor 3");
    EXPECT_TRUE(Sees("차원의 틈새 3층"));
}

// The trial crypt places its waves in the scene: they start once the map has loaded in single mode, and auto battle
// clears both, the second starting as soon as the first falls.
TEST_F(DungeonScenario, AMapThatCarriesItsWavesRunsToItsEnd) {
    EnterWorld({.level = 30});
    Network_Send::instance->C2G_Teleport(13, true);
    WaitUntil([] { return SingleGameManager::instance && SingleGameManager::instance->isStart; }, "the waves", 20);
    WaitUntilInWorld(*this);
    const Ref<SingleGameManager> manager = SingleGameManager::instance;
    ASSERT_EQ(manager->waveSystems.size(), 2u);
    const Ref<Node> fire = manager->GetNode().Parent()->Find("Threshold/KeeperFire");
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->ActiveSelf()) << "hidden until the player steps in";
    Tap("AUTO");
    WaitUntil([&] { return manager->isComplete; }, "the last wave", 300);
    EXPECT_EQ(manager->killCount, 3);
    EXPECT_TRUE(fire->ActiveSelf()) << "the player walked through the threshold";
    EXPECT_LT(manager->playTime, 60) << "the keeper came when the spiders fell, not on his timetable";
    for (const Ref<WaveSystem>& wave : manager->waveSystems) EXPECT_TRUE(wave->play && wave->isComplete);
    EXPECT_TRUE(Network_Send::instance->singleMode());
    EXPECT_FALSE(DungeonBase::instance) << "no table-driven mode runs here";
    EXPECT_TRUE(Dungeons().reports.empty()) << "the waves tell the server nothing";
}

// A server teleport out of a mode's map into another map of the same scene ends the mode there and then: the new map
// runs its own content, and no result of the old mode shows up in it.
TEST_F(DungeonScenario, ATeleportOutOfAModeLeavesTheModeBehind) {
    EnterWorld({.level = 30});
    Reach(kRuns[0]);
    Tap("Btn_Enter");
    AwaitDungeon();
    WaitUntilInWorld(*this);
    TeleportTo(13);
    WaitUntil([] { return SingleGameManager::instance && SingleGameManager::instance->isStart; }, "the waves", 20);
    EXPECT_FALSE(DungeonBase::instance) << "the gold dungeon's mode went with its map";
    Step(120);
    EXPECT_FALSE(Sees("OK_Btn")) << "no result page of the left mode";
    EXPECT_TRUE(Dungeons().reports.empty());
}

// The server numbers its objects apart from the monsters that a map places: when it gives the own character an id
// that a placed monster holds, the monster stays a monster.
TEST_F(DungeonScenario, APlacedMonsterKeepsItsPartWhenTheServerGivesItsIdToTheCharacter) {
    EnterWorld({.level = 30});
    Network_Send::instance->C2G_Teleport(13, true);
    WaitUntil([] { return SingleGameManager::instance && SingleGameManager::instance->isStart; }, "the waves", 20);
    WaitUntilInWorld(*this);
    const Ref<Node> spider = Scenes::FindNode("Waves/Spiders/Spider_Right");
    ASSERT_TRUE(spider);
    const Shared<ObjectData> monster = spider->Get<CharAnimator>()->objData;

    sandbox::Packet load(G2C_R_LOAD);
    load.Int32(monster->nOID).Int32(LocalPlayer()->nPID).Byte(13);
    ServerPlayer().Send(load.Position(ServerPlayer().position).Facing(ServerPlayer().facing));
    WaitUntil([&] { return LocalPlayer()->nOID == monster->nOID; }, "the new id");
    EXPECT_EQ(monster->nPID, 0);
    EXPECT_NE(LocalObject(), monster);
    Tap("AUTO");
    Wait(20);  // the spiders fight back
}

}  // namespace
}  // namespace halcyra::test
