/*
 * Spawns and sequences the waves of an instance dungeon. After the countdown, WaveCheck asks the
 * derived class for the rows of the current wave; rows start a loading routine, and none ends the
 * game. That routine turns rows into objects, plays a boss's entrance where one is due, waits for
 * every body to load and then enables the monsters together. CheckGameEnd advances the wave number
 * and goes through WaveCheck again. The flags isGameLoading_ and isGameStart_ tell the rest of the
 * dungeon which phase it is in.
 */
#include "modes/dungeons/wave_dungeon.h"

#include "app/resources/asset_bundle_manager.h"
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/message_names.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "modes/cinema/cinema_components.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_dungeon_count.h"
#include "ui/shell/ui_game_menu.h"
#include "world/cut_scene.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Char_Table;
using TXGameTable::XML_Npc;
using TXGameTable::XML_Npc_Table;
using TXGameTable::XML_Respawn_Data;
using TXGameTable::XML_Single_Dungeon_Table;

// The value of an NPC's boss field that earns an entrance; other values spawn without one.
constexpr int kBossGrade = 2;
constexpr float kSightRange = 1000;
// Within this many world units a spawn point moves onto the walkable mesh.
constexpr float kMeshReach = 100;
// Table positions are ten times world units on the ground plane but a hundred times in height, so
// the two axes need separate factors.
constexpr float kWireUnits = 10;
constexpr float kWireHeight = 100;
constexpr float kPlayerCopySpeed = 7;
// Given to every monster made from an NPC row, whatever that row holds.
constexpr int kMonsterDamage = 1000;
// The bundles of cut scenes end so.
constexpr std::string_view kSceneBundleSuffix = ".scenes";

void SetPad(bool isOn) {
    if (!ObjectManager::instance) return;
    if (const Shared<ObjectData> player = ObjectManager::instance->playerObject(); player && player->animator)
        player->animator->isUsePad = isOn;
}

// In wire units.
Vec3 PointOf(const XML_Respawn_Data& row) {
    Vec3 point{};
    // Area rows give a random point on each call, so the copies of one row spread out. Other rows
    // give a fixed point: the left-bottom corner of a rectangle or the centre of a circle.
    if (row.isarea != 0) {
        if (row.IsRectangle()) {
            const float u1 = Random().Float();
            const float u2 = Random().Float();
            // With left 100, right 300 and u1 at 0.25 the result is 150.
            point.x = static_cast<float>(row.left) + static_cast<float>(row.right - row.left) * u1;
            point.z = static_cast<float>(row.bottom) + static_cast<float>(row.top - row.bottom) * u2;
        } else {
            const Vec2 disc = Random().InUnitDisc();
            point.x = static_cast<float>(row.circle_pos_x) + disc.x * static_cast<float>(row.circle_radius);
            point.z = static_cast<float>(row.circle_pos_y) + disc.y * static_cast<float>(row.circle_radius);
        }
    } else if (row.IsRectangle()) {
        point = Vec3(static_cast<float>(row.left), 0, static_cast<float>(row.bottom));
    } else {
        point = Vec3(static_cast<float>(row.circle_pos_x), 0, static_cast<float>(row.circle_pos_y));
    }
    // The mesh works in world units, so the point is divided first and the hit scaled back: x 1250
    // is sampled at 125, and a mesh height of 2.5 returns as 250. With no mesh in reach the point
    // keeps height 0.
    const auto onMesh = Navigation::Mesh().Sample(Vec3(point.x / kWireUnits, 0, point.z / kWireUnits), kMeshReach);
    if (onMesh) point = Vec3(onMesh->x * kWireUnits, onMesh->y * kWireHeight, onMesh->z * kWireUnits);
    return point;
}

void FillFromNpc(const XML_Npc& row, ObjectData& object) {
    object.npcindex = row.index;
    // Speeds are stored in tenths and the scale further down in hundredths: 35 becomes 3.5 and a
    // scale of 120 becomes 1.2.
    object.walkSpeed = static_cast<float>(row.move_speed_base_walk) * 0.1f;
    object.runSpeed = static_cast<float>(row.move_speed_base_run) * 0.1f;
    object.objHeight = row.dmguiheight;
    object.status.level = row.level;
    object.status.base.physical_dmg = kMonsterDamage;
    object.status.base.attack_speed = kFullRate;
    object.status.base.move_speed = kFullRate;
    object.status.base.dmg_all_reduced_per = row.dmg_all_reduced_per;
    object.orgPos.scale = Vec3(static_cast<float>(row.scale) * 0.01f);
    object.isMonster = true;
}

// The map's title has announced the place over the countdown; the fight starts clear of it, whenever the loading
// page let it begin.
void EndMapTitle() {
    if (UIGame::instance) UIGame::instance->Endmapinfo();
}

}  // namespace

void WaveDungeon::Describe(Type<WaveDungeon>& type) {
    type.Base<DungeonBase>();
    type.Method("RecvLoadingDoneObjectData", &WaveDungeon::RecvLoadingDoneObjectData);
}

Routine WaveDungeon::RunningNextWaveDirection() {
    co_return;
}

// Returns the body path of the first character row of the wanted class. This version only dresses
// an object that it is given; RunningLoadingMonster passes an empty one, so a derived class has to
// create the object or the row is left out.
std::string WaveDungeon::otherPlayerLoad(Shared<ObjectData>& object) {
    const int classType = getOtherPlayerClass();
    for (const TXGameTable::XML_Char& row : GetTable<XML_Char_Table>()->character) {
        if (row.class_type != classType) continue;
        if (!object) return {};
        object->objHeight = row.dmguiheight;
        object->walkSpeed = object->runSpeed = kPlayerCopySpeed;
        object->status.base.move_speed = kFullRate;
        object->status.base.attack_speed = kFullRate;
        object->orgPos.scale = Vec3(1);
        return row.path;
    }
    return {};
}

void WaveDungeon::RecvLoadingDoneObjectData(int oID) {
    // Positive ids are not handled here, nor are objects without a body or marked as isObject.
    if (oID > 0 || !ObjectManager::instance) return;
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oID);
    if (!object || !object->gameObject || object->isObject) return;
    // A body that already carries a MonsterAI keeps it, so a repeated message does not add a
    // second one.
    if (!object->gameObject->Get<MonsterAI>()) MonsterAI::HoldFor(object, kSightRange);
}

void WaveDungeon::CheckGameEnd() {
    // The number has to rise before WaveCheck, because the rows are chosen by curWave_.
    ++curWave_;
    WaveCheck();
}

void WaveDungeon::DungeonInitStart() {
    StartRoutine("RunningDirection", RunningDirection());
    DungeonBase::DungeonInitStart();
}

void WaveDungeon::DungeonInitEnd() {
    // Loads wave 0, since curWave_ has not been raised yet.
    WaveCheck();
    isGameStart_ = true;
    DungeonBase::DungeonInitEnd();
}

// --- Hooks ---

void WaveDungeon::OnCreate() {
    // OnDestroy removes the same message and node pair; the two must stay matched, or messages
    // would still go to a node that is gone.
    CommonUtil::AddSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
    DungeonBase::OnCreate();
}

void WaveDungeon::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
    DungeonBase::OnDestroy();
    if (UIGame::instance) UIGame::instance->SingleDungeonEnd();
}

// --- Routines ---

Routine WaveDungeon::RunningDirection() {
    // Marks the dungeon as not ready for the length of the countdown. The pad is off for the same
    // span, so each exit from this routine has to switch it on again.
    isGameReady_ = false;
    isGameLoading_ = true;
    SetPad(false);
    if (UIGameMenu::instance) UIGameMenu::instance->Open(UI_TYPE::WAVE_COUNT);
    // The countdown ends when its screen goes away, which empties the instance. Without the screen
    // the routine carries on at once.
    if (UIDungeonCount::instance) {
        UIDungeonCount::instance->PlayCounting();
        while (UIDungeonCount::instance) co_await NextFrame();
    }
    SetPad(true);
    EndMapTitle();
    if (UIGame::instance) UIGame::instance->SetAutoBtn(true);
    isGameReady_ = true;
    isGameLoading_ = false;
}

Routine WaveDungeon::RunningLoadingMonster() {
    isGameLoading_ = true;
    if (curWave_ > 0) co_await RunningNextWaveDirection();
    // Leftovers of the previous wave go first, because the wait below covers everything in
    // monsterList_.
    RemoveMonsters();

    // A copy, because the loop suspends during a boss's entrance and waveMonster can be replaced
    // by WaveCheck meanwhile.
    const std::vector<XML_Respawn_Data> rows = waveMonster;
    for (const XML_Respawn_Data& row : rows) {
        // The number of bodies is drawn anew for each row; a draw of 0 adds nothing.
        const int count = Random().Int(row.min, row.max);
        for (int i = 0; i < count; ++i) {
            const Row<XML_Npc> npc = GetTable<XML_Npc_Table>()->Find(row.npc);
            const Vec3 point = PointOf(row);
            Shared<ObjectData> object;
            std::string path;
            if (npc) {
                object = MakeShared<ObjectData>();
                FillFromNpc(*npc, *object);
                path = npc->path;
                // The entrance is awaited before the boss is created, so its body does not appear
                // during its own cut scene. Rows after the boss wait as well.
                if (npc->boss == kBossGrade) {
                    if (!npc->directionScene.empty())
                        co_await RunningBossDirection(npc->directionBundle, npc->directionScene, point / kWireUnits);
                    if (UIGame::instance) UIGame::instance->SetAutoBtn(true);
                }
            } else {
                path = otherPlayerLoad(object);
            }
            // A row that names nothing the client can build is left out, so that the wave does not wait for a
            // body that never loads.
            if (!object || path.empty()) {
                LogWarning("The dungeon has nothing to make of npc {} in wave {}", row.npc, curWave_);
                continue;
            }
            // The id comes first because AddObject files the object under it, and
            // RecvLoadingDoneObjectData later finds the object by that id.
            object->nOID = ObjectManager::instance->GetUID();
            object->charID = row.npc;
            // The casts drop the fraction, so positions are whole wire units.
            object->orgPos.setPos(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(point.z));
            object->orgPos.setAngle(row.dir);
            object->szName = "던전몬스터";
            // The object is listed and registered before its body is requested, so that the wait
            // below and the loading message can both find it.
            monsterList_.push_back(object);
            ObjectManager::instance->AddObject(object->nOID, object);
            object->MakeGameObject(path);
        }
    }

    co_await NextFrame();
    // An empty list passes at once. DropBodiless shortens the list while the loop waits, so it
    // ends even when some bodies fail to load.
    while (!std::ranges::all_of(monsterList_, [](const Shared<ObjectData>& o) { return o->isLoadingComplete; })) {
        DropBodiless();
        co_await NextFrame();
    }
    co_await NextFrame();
    // Brains are enabled only after the last body is in, so early arrivals do not start fighting
    // while others still load.
    for (const Shared<ObjectData>& object : monsterList_) {
        if (!object->gameObject) continue;
        if (const Ref<MonsterAI> brain = object->gameObject->Get<MonsterAI>()) brain->SetEnabled(true);
    }
    isGameLoading_ = false;
    isGameStart_ = true;
}

// The cut scene comes from its bundle when the content has one; a scene of the base content stands where the boss
// comes in.
Routine WaveDungeon::RunningBossDirection(std::string bundleName, std::string scene, Vec3 position) {
    std::string path = scene;
    const auto bundle = AssetBundleManager::instance->OpenAsssetBundle(bundleName + std::string(kSceneBundleSuffix));
    const bool fromBundle = static_cast<bool>(bundle);
    if (bundle) {
        while (bundle->IsLoading()) co_await NextFrame();
        // With a bundle, the scene must be found inside it. One that loaded without content leaves
        // the path empty, which leads to the warning below instead of to a base scene of the same
        // name.
        path = bundle->bundle ? CutScene::FindInBundle(*bundle->bundle, scene) : std::string();
    }
    if (!path.empty() && Assets::instance->HasScene(path)) {
        // Additive loading keeps the dungeon's own scene alive beneath the cut scene.
        const Shared<SceneLoad> load = Scenes::LoadAsync(path, SceneMode::Additive);
        while (!load->done && !load->failed) co_await NextFrame();
        // The director starts itself in the scene's first frame.
        co_await NextFrame();
        Ref<Timeline> director;
        // The first timeline found among the scene's roots directs it. A scene without one is
        // unloaded again without being shown.
        for (const Ref<Node>& root : Scenes::Roots(path)) {
            director = root->GetInTree<Timeline>();
            if (director) break;
        }
        if (director) {
            // Only a scene of the base content is moved to the boss's position; one from a bundle
            // stays where it was built.
            if (const Ref<Node> parent = director->GetNode().Parent(); parent && !fromBundle)
                parent->SetPosition(position);
            // The HUD is hidden for the cut scene and shown again after the loop, which also ends
            // if the director is destroyed.
            if (UIGame::instance) UIGame::instance->SetActive(false);
            // The boss is the wave's own monster; the cut scene's actor does not become one.
            if (const Ref<CinemaMonster> actors = director->GetNode().Get<CinemaMonster>()) actors->SetEnabled(false);
            while (director && director->IsPlaying()) co_await NextFrame();
            if (UIGame::instance) UIGame::instance->SetActive(true);
        }
        Scenes::Unload(path);
    } else {
        LogWarning("The boss's entrance {} is not in the content", scene);
    }
    if (showsStartMarkAfterBoss_) co_await RunningStartMark();
}

// Unlike RunningDirection, which waits for the screen to disappear, this waits for isComplete and
// then closes the screen itself.
Routine WaveDungeon::RunningStartMark() {
    SetPad(false);
    if (UIGameMenu::instance) UIGameMenu::instance->Open(UI_TYPE::WAVE_COUNT);
    // The local reference is tested after each frame, since the screen can be closed from
    // elsewhere while the mark plays.
    if (const Ref<UIDungeonCount> count = UIDungeonCount::instance) {
        count->PlayStart();
        while (count && !count->isComplete) co_await NextFrame();
        if (count) count->Close();
    }
    SetPad(true);
    EndMapTitle();
}

// --- Steps ---

// An object whose body the content lacks would hold the wave back for ever; it is taken out of the wave instead.
void WaveDungeon::DropBodiless() {
    std::erase_if(monsterList_, [](const Shared<ObjectData>& object) {
        if (!object->isLoadingFailed()) return false;
        LogWarning("The dungeon leaves out npc {}: it has no body", object->charID);
        // The object was registered with the manager when it was made, so dropping it from
        // monsterList_ alone would leave it there.
        if (ObjectManager::instance) ObjectManager::instance->RemoveObject(object->nOID);
        return true;
    });
}

void WaveDungeon::WaveCheck() {
    // With rows for waves 0 to 2, the third CheckGameEnd asks for wave 3, gets nothing and ends
    // the game. A dungeon that does not override getMonsterList ends at its first check.
    waveMonster = getMonsterList();
    if (waveMonster.empty()) {
        isGameEnd = true;
        return;
    }
    StartRoutine("RunningLoadingMonster", RunningLoadingMonster());
}

// Returns a copy, empty when the map has no layout; a dungeon that draws on such a map therefore
// has no waves.
std::vector<XML_Respawn_Data> WaveDungeon::RowsOfMap(int map) {
    const auto layout = GetTable<XML_Single_Dungeon_Table>()->FindByMap(map);
    return layout ? layout->resp : std::vector<XML_Respawn_Data>{};
}

}  // namespace halcyra
