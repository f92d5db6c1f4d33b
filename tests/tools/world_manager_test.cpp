/*
 * Runs the test scene's WorldManager and its panel frame by frame and checks what reaches the
 * registry, the camera, the animator and the table files. MakeScene sets the manager up on an
 * inactive node and then activates it; a test that reads the animator's state must call AwaitModel
 * after that, as the model comes some frames later. Input arrives as posted key events or as
 * clicks on the panel's captions. The manager's instance, data path and key table are static and
 * outlive a scene, so the test that moves the data path sets it back. The last test uses the wire
 * fixture instead and compares the same game code before and after a WorldManager exists.
 */
#include "tools/scene/world_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "base/files.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/skill_table.h"
#include "data/tables/table_catalog.h"
#include "engine/assets/assets.h"
#include "engine/platform/user_input.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/world/network_object_npc.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/char_events.h"
#include "presentation/scene/particle_controls.h"
#include "support/core/logged_errors.h"
#include "support/core/paths.h"
#include "support/wire_test.h"
#include "support/world_test.h"
#include "tools/scene/test_scene_panel.h"
#include "world/object_data.h"

namespace halcyra::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr std::string_view kPaladin = "Assets/Design/Char/Player/Paladin/Prefabs/Exile_Char";

// The content and the ground are in place before any test body runs, so each test only has to
// choose the player and whether there is a camera.
class WorldManagerTest : public WorldTest {
protected:
    WorldManagerTest() {
        UseSampleContent();
        LayGround();
    }

    Ref<WorldManager> MakeScene(std::string_view playerPath, bool withCamera = true) {
        const Ref<Node> node = Node::Create("WorldManager");
        // The node is inactive while the component is added and its fields are filled, so the
        // manager starts up with its camera, path and position already set. Activated earlier, it
        // would start without them.
        node->SetActive(false);
        const Ref<WorldManager> world = node->Add<WorldManager>();
        if (withCamera) world->mainGameCamera = Assets::instance->LoadTemplate("Camera/GameCamera");
        world->playerPrefabPath = playerPath;
        // Off the origin in both x and z, so a player who was never placed fails the checks of his
        // position.
        world->startPos = Vec3(1.5f, 0, 2.25f);
        node->SetActive(true);
        Step();
        return world;
    }

    // Until the model has come from its bundle.
    Ref<Animator> AwaitModel(const WorldManager& world) {
        // It gives up after 30 frames and then returns an empty Ref, which is why callers assert
        // the result. The scene must have a player, since charAnimator is read without a check.
        for (int frame = 0; frame < 30 && !world.charAnimator()->animator; ++frame) Step();
        return world.charAnimator()->animator;
    }

    // All keys go down before the one step, so the same frame sees them together. They are
    // released in a frame of their own, which lets a later Press of the same key count as a new
    // one.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) UserInput::instance->Post(KeyEvent{key, true});
        Step();
        for (const Key key : keys) UserInput::instance->Post(KeyEvent{key, false});
        Step();
    }

    // Needs a player whose model has arrived, as neither the char animator nor its animator is
    // checked.
    std::string State(const WorldManager& world) const {
        return std::string(world.charAnimator()->animator->CurrentState().name);
    }

    // The states that played meanwhile, each once.
    std::set<std::string> Wait(double seconds, const WorldManager* world = nullptr) {
        std::set<std::string> states;
        // Time passes in whole frames, so the wait lasts at least the given seconds and may run
        // over by part of a frame. Without a world the set comes back empty.
        for (double waited = 0; waited < seconds; waited += kFrameSeconds) {
            Step();
            if (world) states.insert(State(*world));
        }
        return states;
    }

    // Finds a label with exactly this caption and climbs from it to the nearest widget that has a
    // click handler, then fires that handler directly. No pointer or layout is involved. A label
    // without such a parent is passed over for the next one with the same caption, and if none is
    // left the test fails but goes on.
    static void Click(Node& panel, std::string_view caption) {
        for (const Ref<Label>& label : panel.GetAllInTree<Label>()) {
            if (label->Text() != caption) continue;
            for (Ref<Node> node = &label->GetNode(); node; node = node->Parent()) {
                if (const Ref<Widget> widget = node->Get<Widget>(); widget && !widget->onClick.Empty()) {
                    return widget->onClick.Fire(*node);
                }
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

    // The panel gets a canvas of its own as its parent and finds no world here; it is the tests
    // that make the manager it works on.
    static Ref<Node> ShowPanel() {
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->Add<Canvas>();
        return Instantiate(BuildTemplate(TestScenePanel::Template()), canvas);
    }

    void AddToPlayList(WorldManager& world, std::vector<sPlayStateListData> entries) {
        // The keys are 0, 10, 20 and so on, which leaves room to set an entry between two others.
        // Each call counts from 0 again.
        for (size_t i = 0; i < entries.size(); ++i) world.playlist().Set(static_cast<int>(i) * 10, entries[i]);
    }
};

TEST_F(WorldManagerTest, TheSceneMakesItsPlayerAsTheLocalOne) {
    // Set to another pace beforehand, so the check below shows that the scene itself puts it back
    // to 1.
    ParticlePlay::all->playTimeScale = 0.5f;
    const Ref<WorldManager> world = MakeScene(kPaladin);
    EXPECT_EQ(WorldManager::instance, world);
    EXPECT_EQ(ParticlePlay::all->playTimeScale, 1) << "effects play at their own pace";
    EXPECT_FALSE(world->skillList().empty());
    // Skill 131 plays the motion Skill3, the state that the key 3 and the panel's button for 131
    // are expected to reach.
    EXPECT_EQ(world->skillData().at(131)->motionname, "Skill3");

    const Shared<PlayerData> player = registry->GetPlayer(WorldManager::kPlayerID);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->isMyPlayer);
    EXPECT_EQ(registry->playerData, player);
    // The record is looked up by the player's ID, while its nOID holds a different number,
    // kPlayerObjectID. The two are not interchangeable.
    const Shared<ObjectData> object = registry->GetObject(WorldManager::kPlayerID);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->nOID, WorldManager::kPlayerObjectID);
    EXPECT_EQ(object->nPID, WorldManager::kPlayerID);
    EXPECT_EQ(world->playerObject(), object->gameObject);
    EXPECT_EQ(CameraController::instance->target, world->playerObject());
    ASSERT_TRUE(AwaitModel(*world));
    EXPECT_NEAR(Distance(world->playerObject()->Position(), Vec3(1.5f, 0, 2.25f)), 0, 0.01f);
}

TEST_F(WorldManagerTest, DummiesStandVisibleBesideThePlayer) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    const Shared<ObjectData> player = registry->GetObject(WorldManager::kPlayerID);
    // Four are needed: the first three take 100 to 102, and only the fourth comes to the number
    // that the player's object already has.
    for (int i = 0; i < 4; ++i) world->CreateDummyObj();
    Step(3);

    EXPECT_EQ(registry->GetObject(WorldManager::kPlayerID), player);
    EXPECT_TRUE(world->playerObject()) << "the player's model survives the fourth dummy";
    // The player object's own number, 103, is passed over: a body whose number names another record is destroyed.
    EXPECT_FALSE(registry->GetObject(WorldManager::kPlayerObjectID));
    for (const int id : {100, 101, 102, 104}) {
        const Shared<ObjectData> dummy = registry->GetObject(id);
        ASSERT_TRUE(dummy) << id;
        // A dummy belongs to no player, so its nPID stays 0.
        EXPECT_EQ(dummy->nPID, 0);
        ASSERT_TRUE(dummy->gameObject) << id;
        EXPECT_EQ(dummy->gameObject->Scale(), Vec3(1)) << "dummy " << id << " is drawn at its size";
    }
}

TEST_F(WorldManagerTest, WithoutARegistryTheCameraFramesTheScenesPlayer) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    CameraController& camera = *CameraController::instance;
    // With the target cleared and the registry gone, the WorldManager is the only one of the three
    // that still knows the player.
    camera.target = nullptr;
    registry->GetNode().DestroyNow();
    // The camera is put far away first, so being within 30 of the player afterwards proves that it
    // was moved. No frame runs in between, so the call to SetFieldOfView has to place it by
    // itself.
    camera.GetNode().SetPosition(Vec3(500, 500, 500));
    camera.SetFieldOfView(40);
    EXPECT_LT(Distance(camera.GetNode().Position(), world->playerObject()->Position()), 30);
}

TEST_F(WorldManagerTest, WithoutAPlayerTheControlsAndPlayListsDoNothing) {
    const Ref<WorldManager> world = MakeScene(WorldManager::kNoPlayer);
    EXPECT_FALSE(world->playerObject());
    EXPECT_FALSE(registry->GetPlayer(WorldManager::kPlayerID));
    // There is no body and no animator to act on, and the test goes on only if the keys are
    // ignored.
    Press({Key::Space, Key{'1'}});
    AddToPlayList(*world, {{1, "Attack1"}});
    world->StartPlayList();
    EXPECT_FALSE(world->isRunningPlayList()) << "it ends at once, and its handle with it";
    // Stopping is allowed when nothing runs.
    world->StopPlayList();

    // An object of the world can be taken as the player.
    const Shared<ObjectData> adopted = AddMonster(7, Vec3(9, 0, 9));
    world->SetPlayerData(adopted);
    EXPECT_EQ(world->playerObject(), adopted->gameObject);
    EXPECT_EQ(world->charAnimator(), adopted->animator);
    // The monster was added at (9, 0, 9), so taking it as the player has moved it to the scene's
    // startPos. No frame has passed, and the position must match exactly.
    EXPECT_EQ(adopted->gameObject->Position(), Vec3(1.5f, 0, 2.25f));
    EXPECT_EQ(CameraController::instance->target, adopted->gameObject);
}

TEST_F(WorldManagerTest, WithoutACameraTheSceneStaysEmpty) {
    // It has to exist before the scene is made, as the message is logged while the scene starts.
    LoggedErrors errors;
    const Ref<WorldManager> world = MakeScene(kPaladin, false);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Find Not GameCamera")));
    // The start ends at the missing camera: neither the skills are read nor a player made,
    // although a valid prefab path was given.
    EXPECT_TRUE(world->skillList().empty());
    EXPECT_FALSE(world->playerObject());
    EXPECT_FALSE(registry->GetPlayer(WorldManager::kPlayerID));
}

TEST_F(WorldManagerTest, KeysAttackAndCastTheFourSkills) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    Press({Key::Space, Key{'1'}});
    EXPECT_EQ(State(*world), "Attack1") << "only the attack, when both come at once";
    // The skill must not follow later either, as it would if the key had been kept for after the
    // attack. The three seconds also let the attack finish before the next key.
    EXPECT_THAT(Wait(3, &*world), Not(Contains("Skill1")));
    Press({Key{'3'}});
    EXPECT_EQ(State(*world), "Skill3");
    // The skill ends by itself and the animator returns to idle.
    EXPECT_THAT(Wait(3, &*world), Contains("idle"));

    // Posted by hand because Press would let go of the key again, and walking needs it held over
    // many frames.
    UserInput::instance->Post(KeyEvent{Key{'D'}, true});
    Step(2);
    EXPECT_EQ(world->direction(), Vec3(1, 0, 0));
    Wait(1);
    // The player started at x 1.5, so he has gone more than one unit in about a second.
    EXPECT_GT(world->playerObject()->Position().x, 2.5f);
    UserInput::instance->Post(KeyEvent{Key{'D'}, false});
    Step(2);
    EXPECT_EQ(world->direction(), Vec3(0));
}

TEST_F(WorldManagerTest, ThePanelsButtonsDoWhatTheKeysDo) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    const Ref<Node> panel = ShowPanel();
    // Clicks go to the panel's handlers, so the checks after them look at the world and not at the
    // buttons.
    const auto click = [&](std::string_view caption) { Click(*panel, caption); };
    click("Skill 131");
    Step(2);
    EXPECT_EQ(State(*world), "Skill3");
    // Skill3 needs time to end before the play list is tried.
    Wait(3);
    click("Dummy");
    EXPECT_TRUE(registry->GetObject(WorldManager::kFirstDummyID));
    click("Loop");
    EXPECT_TRUE(world->isLoop());
    // One entry is added so that Play has something to run and the label has an entry to count.
    AddToPlayList(*world, {{0.5f, "Skill2"}});
    click("Play");
    EXPECT_TRUE(world->isRunningPlayList());
    click("Stop");
    EXPECT_FALSE(world->isRunningPlayList());
    // The label is read after one more frame, in which the panel can write the new state to it.
    Step();
    EXPECT_THAT(panel->Get<TestScenePanel>()->stateLabel->Text(), testing::HasSubstr("looping (1 entry)"));
}

TEST_F(WorldManagerTest, ThePanelRunsTheRespawnEditorAndTheConverterInTheDataFolder) {
    const TempDir data;
    // Everything below reads and writes under this temporary folder, so the tables of the source
    // tree are copied and stay as they are.
    WorldManager::dataPath = data.Path();
    for (const TableKind& kind : AllTables()) {
        std::filesystem::create_directories(data / "Table/XML");
        std::filesystem::copy_file(SourceDir() / "content/tables" / kind.XmlFile(),
                                   data / "Table/XML" / kind.XmlFile());
    }
    // The respawn editor gets a table of its own with one area on map 5, small enough to know its
    // every value.
    WriteTextFile(data / "Table_Respawn.xml", R"(<root><respawn map="5">
        <resp dir="0" moverange="1" cycle="30" isarea="0" max="2" min="1" npc="12"/></respawn></root>)");
    const Ref<WorldManager> world = MakeScene(WorldManager::kNoPlayer);
    const Ref<Node> panel = ShowPanel();
    const Ref<Label> outcome = panel->Get<TestScenePanel>()->dataLabel;

    Click(*panel, "Load field");
    EXPECT_EQ(outcome->Text(), "loaded Table_Respawn.xml: 1 map");
    ASSERT_TRUE(world->respawns.monsterRespList.Find(5));
    // The cycle was 30 in the file that was loaded, so finding 45 in the saved one shows that the
    // waves are written from the list in memory.
    world->respawns.monsterRespList[5][0].cycle = 45;
    Click(*panel, "Save waves");
    EXPECT_THAT(ReadTextFile(data / "Table_Single_Dungeon.xml"), testing::HasSubstr("cycle=\"45\""));

    // The key table does not exist until a conversion has been run, so what is found after the
    // click comes from this run.
    EXPECT_FALSE(WorldManager::stringTable);
    Click(*panel, "Convert");
    EXPECT_THAT(outcome->Text(), testing::StartsWith("converted 29 tables"));
    EXPECT_TRUE(std::filesystem::exists(data / "Table/Byte/Table_Trigger.bytes"));
    ASSERT_TRUE(WorldManager::stringTable) << "the run's key table stays";
    EXPECT_TRUE(WorldManager::stringTable->indexList.contains("Key_Instant_HpPotion_01"));

    // One file as a skill table, without the key table.
    std::filesystem::remove_all(data / "Table/Byte");
    // The part before the colon names the operation and the part after it the table's file without
    // its ending. The folder was removed above, so the bytes read next were written by this call.
    EXPECT_EQ(world->RunDataOperation("XmlToByteSkill:Table_Skill"), "converted Table_Skill as a skill table");
    EXPECT_TRUE(
        dynamic_cast<const XML_Skill_Table*>(XML_Base::DeSerializeBinary(data / "Table/Byte/Table_Skill.bytes").get()));
    // The same kind of operation without a colon and a file name throws when it is called
    // directly, whereas the panel turns a failure into its outcome text.
    EXPECT_THROW(world->RunDataOperation("XmlToByte"), Error) << "it needs its file";

    LoggedErrors errors;
    // One table is missing now, so the run stops there: the panel says that it failed and the log
    // names the table, once.
    std::filesystem::remove(data / "Table/XML/Table_Npc.xml");
    Click(*panel, "Convert");
    EXPECT_THAT(outcome->Text(), testing::StartsWith("TestXML failed"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Table_Npc")));
    EXPECT_TRUE(WorldManager::stringTable) << "also after a run that failed later";
    // The path is static and would otherwise still point into the temporary folder, which is gone
    // after this test.
    WorldManager::dataPath = ".";
}

TEST_F(WorldManagerTest, APlayListPlaysItsEntriesInOrderOnce) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    AddToPlayList(*world, {{0.5f, "Skill2"}, {0.5f, "Attack1"}});
    // Key 5 lies between the keys 0 and 10 given above but is added last. By key it would play
    // second; it plays third.
    world->playlist().Set(5, {0.5f, "Skill4"});
    world->StartPlayList();
    EXPECT_TRUE(world->isRunningPlayList());
    // The char animator is off while the list plays, so it does not choose states of its own, and
    // comes back on when the list ends.
    EXPECT_FALSE(world->charAnimator()->Enabled());
    Step();
    EXPECT_EQ(State(*world), "Skill2");
    Wait(0.5);
    EXPECT_EQ(State(*world), "Attack1");
    Wait(0.5);
    EXPECT_EQ(State(*world), "Skill4") << "in the order of insertion, not of the keys";
    // The three entries take 1.5 seconds together, and the waits add up to 1.6, a little past the
    // end of the last one.
    Wait(0.6);
    EXPECT_FALSE(world->isRunningPlayList());
    EXPECT_TRUE(world->charAnimator()->Enabled());
    // Once the char animator is on again, two frames are enough for it to bring the player back to
    // idle.
    Step(2);
    EXPECT_EQ(State(*world), "idle");
}

TEST_F(WorldManagerTest, ALoopingPlayListRunsUntilStopped) {
    const Ref<WorldManager> world = MakeScene(kPaladin);
    ASSERT_TRUE(AwaitModel(*world));
    world->SetLoop(true);
    AddToPlayList(*world, {{0.25f, "Skill1"}, {0.25f, "Attack1"}});
    world->StartPlayList();
    // One round lasts 0.5 seconds, so after 2.1 the list is 0.1 into its fifth round, within the
    // first entry, Skill1.
    Wait(2.1);
    EXPECT_TRUE(world->isRunningPlayList());
    EXPECT_EQ(State(*world), "Skill1");
    // Stopping in the middle of an entry takes effect at once, without a frame in between, and
    // gives the animator back as the normal end does.
    world->StopPlayList();
    EXPECT_FALSE(world->isRunningPlayList());
    EXPECT_TRUE(world->charAnimator()->Enabled());

    // An empty list has nothing to wait for, so it ends at once rather than loop within the frame.
    world->playlist() = {};
    // Looping is still switched on here, so it is the empty list alone that ends the run.
    world->StartPlayList();
    EXPECT_FALSE(world->isRunningPlayList());
    EXPECT_TRUE(world->charAnimator()->Enabled());
}

using TestSceneNetworkTest = WireTest;

TEST_F(TestSceneNetworkTest, GameCodeLeavesOutTheNetworkSideInTheTestScene) {
    AddLocalPlayer();
    const Ref<CharEvents> events = Node::Create("Body")->Add<CharEvents>();
    events->nOID = kLocalID;
    // Does both things that depend on the scene: a hit check by the local player's body, then a
    // monster made under the given number. The result tells whether the monster got its network
    // mover, so the same steps can be compared with and without the manager.
    const auto checkAndMake = [&](int oid) {
        events->CheckHit(111);
        const auto monster = MakeShared<ObjectData>();
        monster->nOID = oid;
        registry->AddObject(oid, monster);
        monster->MakeGameObject();
        return static_cast<bool>(monster->gameObject->Get<NetworkObjectNPC>());
    };
    EXPECT_TRUE(checkAndMake(50)) << "a game scene's monster has its mover";
    EXPECT_TRUE(registry->playerObject()->isCheckHit);
    WaitForTraffic();
    EXPECT_TRUE(Sent("0900 15 03 6f000000 01"));

    // Cleared so that the check below shows the second hit check setting it anew and not what the
    // first one left.
    registry->playerObject()->isCheckHit = false;
    LoggedErrors errors;
    // No camera or path is given, as it is enough that a WorldManager exists. The errors that its
    // start logs are taken and dropped, since they are not what is tested.
    Node::Create("WorldManager")->Add<WorldManager>();
    Step();
    errors.Take();
    EXPECT_FALSE(checkAndMake(51)) << "the test scene's has none";
    // The flag on the player is still set in the test scene: only the request to the server is
    // left out, not the local part of the check.
    EXPECT_TRUE(registry->playerObject()->isCheckHit);
    WaitForTraffic();
    EXPECT_TRUE(Sent("")) << "and its hit check sends no request";
}

}  // namespace
}  // namespace halcyra::test
