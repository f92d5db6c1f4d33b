/*
 * Runs the castle map's controller against a siege set up by hand and checks what it shows: gates,
 * attack path, ready zone, guide and help window. The controller reads the shared GuildManager,
 * the settings and the clock, so a test changes one of these and steps before it looks at the
 * nodes. The clock must be set before Open, since the choice between guide and window already
 * falls in the first step. The HUD and the menu live outside the map and outlast it.
 */
#include "world/guild/castle_manager.h"

#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "support/world_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_castle_guide.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// A siege map with the controller's parts; the sample castle gets its war ready until 20:00.
class CastleManagerTest : public WorldTest {
protected:
    CastleManagerTest() {
        UseSampleContent();
        // The player's guild 7 is not the defending guild 8, so he counts as an attacker unless a
        // test changes the defender.
        own->GID = 7;
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"))->Get<UIGame>();
        guilds.Clear();
        // Zero matches no month and day, so the window is not hidden for today.
        Settings::instance->SetInt(UICastleGuide::kHiddenOnKey, 0);
        castle = MakeShared<CastleData>(CastleData{.ID = 1, .state = CASTLE_STATE_WAR, .Defense_GID = 8});
        guilds.AddCastleData(castle);
        guilds.isPlayingCastle = true;
    }

    Ref<CastleManager> Open() {
        const Ref<Node> scene = Spawn(R"(
            <Node name="Castle" component="CastleManager">
              <Node name="Gate1" bind="door1"/> <Node name="Gate2" bind="door2"/> <Node name="Gate3" bind="door3"/>
              <Node name="ReadyZone" bind="ReadyZone"/>
              <Node name="Path" bind="attackPathObj" active="false"/>
              <Node name="Tower" position="50 0 86"/>
              <Item field="castleGameObjList" obj="Tower" obj_index="1"/>
              <Timeline name="Guide" bind="Guide GuideDirector" duration="6" active="false"/>
            </Node>)");
        // One step lets the controller start and update, so callers see nodes that already follow
        // the siege.
        Step();
        return scene->Get<CastleManager>();
    }

    // The index is that of the castle object, not the number of a gate: index 3 takes down door2.
    // The castle_ID has to match the fixture's castle.
    void Destroy(int index) {
        auto object = MakeShared<Castle_ObjectData>();
        object->castle_ID = 1;
        object->SetObjIndex(index);
        object->destoryed = 1;
        guilds.AddCastle_ObjData(object);
    }

    bool IsGuideWindowOpen() const { return Scenes::FindComponent<UICastleGuide>() != nullptr; }

    GuildManager& guilds = *GuildManager::instance;
    Shared<PlayerData> own = AddLocalPlayer();
    Shared<CastleData> castle;
    Ref<UIGameMenu> menu;
    Ref<UIGame> hud;
};

TEST_F(CastleManagerTest, TheGatesThePathAndTheReadyZoneFollowTheSiege) {
    const Ref<CastleManager> map = Open();
    EXPECT_TRUE(map->attackPathObj->ActiveSelf()) << "an attacker sees the way while every gate stands";
    EXPECT_FALSE(map->ReadyZone->ActiveSelf());

    Destroy(3);
    Step();
    EXPECT_TRUE(map->door1->ActiveSelf());
    EXPECT_FALSE(map->door2->ActiveSelf());
    EXPECT_TRUE(map->door3->ActiveSelf());
    EXPECT_FALSE(map->attackPathObj->ActiveSelf());

    // The defence changes during the war: the zone shows for five seconds on the siege map.
    guilds.SetChangeDefence(true);
    Step();
    EXPECT_TRUE(map->ReadyZone->ActiveSelf());
    // Together with the step before, this stays just under the five seconds; the next 0.4 goes
    // past them.
    RunFor(4.8);
    EXPECT_TRUE(map->ReadyZone->ActiveSelf());
    RunFor(0.4);
    EXPECT_FALSE(map->ReadyZone->ActiveSelf());

    // While the war is being made ready the zone shows by the state alone, without a change of
    // defence.
    castle->state = CASTLE_STATE_WAR_READY;
    Step();
    EXPECT_TRUE(map->ReadyZone->ActiveSelf());
    EXPECT_EQ(map->castleState, CASTLE_STATE_WAR_READY);

    EXPECT_EQ(map->GetCastleObjPos(1), Vec3(50, 0, 86));
    // An index that no listed object has yields the zero vector.
    EXPECT_EQ(map->GetCastleObjPos(5), Vec3(0));
}

TEST_F(CastleManagerTest, TheDefendersNeverSeeTheAttackersPath) {
    // With guild 7 as defender the player is on the holding side, and the path stays hidden
    // although the gates all stand.
    castle->Defense_GID = 7;
    const Ref<CastleManager> map = Open();
    RunFor(1);
    EXPECT_FALSE(map->attackPathObj->ActiveSelf());
}

TEST_F(CastleManagerTest, TheGuidePlaysShortlyBeforeTheWarAndThenOffersTheGuideWindow) {
    // Two and a half minutes before the war starts at 20:00, which is within the guide's time.
    clock.SetLocalNow(DateTime(2025, 6, 14, 19, 57, 30));
    const Ref<CastleManager> map = Open();
    EXPECT_TRUE(map->isViewGuide);
    EXPECT_TRUE(map->GuideDirector->IsPlaying());
    EXPECT_TRUE(map->Guide->ActiveSelf());
    EXPECT_FALSE(IsGuideWindowOpen());
    EXPECT_FALSE(hud->ActiveSelf()) << "the guide has the screen to itself";

    // Skipped, the guide ends; the window waits for the end of the guide's minute.
    map->SkipGuide();
    Step(2);
    EXPECT_FALSE(map->Guide->ActiveSelf());
    EXPECT_FALSE(IsGuideWindowOpen());
    EXPECT_TRUE(hud->ActiveSelf());
    // From 19:57:30 this carries the clock just past 19:58:00, where the guide's minute ends.
    RunFor(31);
    EXPECT_TRUE(IsGuideWindowOpen());
}

TEST_F(CastleManagerTest, AMapLeftDuringTheGuideGivesTheHudBack) {
    clock.SetLocalNow(DateTime(2025, 6, 14, 19, 57, 30));
    const Ref<CastleManager> map = Open();
    EXPECT_FALSE(hud->ActiveSelf());
    // The map goes while its guide still hides the HUD. Nothing else would show the HUD again, so
    // the controller has to do it on its way out.
    map->GetNode().Destroy();
    Step(2);
    EXPECT_TRUE(hud->ActiveSelf());
}

TEST_F(CastleManagerTest, ALateArrivalGetsTheWindowAtOnceUnlessItWasHiddenToday) {
    // At 19:59 the guide's time is over, so the window comes without it.
    clock.SetLocalNow(DateTime(2025, 6, 14, 19, 59, 0));
    Ref<CastleManager> map = Open();
    Step();
    EXPECT_FALSE(map->isViewGuide);
    EXPECT_TRUE(IsGuideWindowOpen());
    // The first window has to be closed, or the search after the second Open would find it still
    // there.
    menu->Close_Window();
    map->GetNode().Destroy();
    Step(2);

    // The day is stored as month times 100 plus day: 14 June gives 614, the date on the test's
    // clock.
    Settings::instance->SetInt(UICastleGuide::kHiddenOnKey, 614);
    map = Open();
    Step();
    // The help counts as dealt with even though the window was held back.
    EXPECT_TRUE(map->isViewHelp);
    EXPECT_FALSE(IsGuideWindowOpen());
}

}  // namespace
}  // namespace halcyra::test
