/*
 * Sets up a small game world for a test: a registry, a dormant game flow and a full set of tables.
 * The rows a test supplies are kept in the fixture, and each change builds the whole global table
 * set again from them. Objects and players are registered under ids that the test picks.
 */
#include "support/world_test.h"

#include "base/xml.h"
#include "characters/char_animator.h"
#include "data/tables/table_catalog.h"
#include "data/tables/table_set.h"
#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/global.h"
#include "support/core/paths.h"
#include "support/registered_bundles.h"

namespace halcyra::test {

WorldTest::WorldTest() : registry(Node::Create("Objects")->Add<ObjectManager>()) {
    // On a hidden node the game flow never starts; only its constants and its clock are wanted.
    const Ref<Node> flow = Node::Create("Flow");
    // This comes before the flow component is added, so that the component is never on an active
    // node.
    flow->SetActive(false);
    HalcyraManager::instance = game = flow->Add<HalcyraManager>();
    InstallTables();
}

void WorldTest::UseGameData(const std::string& subTables) {
    UseTable<XML_GameData_Table>("<tabledata>" + subTables + "</tabledata>");
}

// Each kind of table is made anew, also those without rows, so a set from UseSampleContent is lost
// once UseTable or UseGameData is called after it.
void WorldTest::InstallTables() const {
    TableSet& tables = Global<TableSet>::Install(std::make_unique<TableSet>());
    for (const TableKind& kind : AllTables()) {
        auto table = kind.make();
        if (const auto rows = rows_.find(kind.rootClass); rows != rows_.end()) {
            table->SetValue(ParseXml("<root>" + rows->second + "</root>", "test.xml"), nullptr);
        }
        table->Complete();
        tables.Add(std::move(table));
    }
}

void WorldTest::UseSampleContent() {
    RegisterPackedBundles();
    Global<TableSet>::Install(std::make_unique<TableSet>(TableSet::FromFolder(BuildDir() / "content")));
}

void WorldTest::LayGround() {
    std::vector<Vec3> corners;
    for (const auto& [center, half] : {std::pair{kZero, 15.0f}, {kIsland, 2.0f}}) {
        // Two triangles make each square. The ground ends at z = 15 and the island spans z = 16 to
        // 20, which leaves a gap of one unit.
        for (const Vec2& corner : {Vec2(-1, -1), {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
            corners.push_back(center + Vec3(corner.x, 0, corner.y) * half);
        }
    }
    const Ref<Node> ground = Node::Create("Ground");
    // The node stays inactive until both the collider's triangles and the navigation mesh are in
    // place.
    ground->SetActive(false);
    ground->SetLayer(Layer("BackGround"));
    ground->Add<MeshCollider>()->SetTriangles(corners);
    ground->Add<NavSurface>()->mesh = std::make_shared<NavMesh>(BakeNavMesh({{corners}}), "ground");
    ground->SetActive(true);
}

Shared<ObjectData> WorldTest::AddObject(int id, Vec3 position) {
    auto object = MakeShared<ObjectData>();
    object->nOID = id;
    object->status.base.max_hp = object->status.cur_hp = 100;
    object->gameObject = Node::Create("Object");
    object->gameObject->SetPosition(position);
    object->animator = object->gameObject->Add<CharAnimator>();
    object->animator->objData = object;
    registry->AddObject(id, object);
    return object;
}

Shared<ObjectData> WorldTest::AddMonster(int id, Vec3 position) {
    const Shared<ObjectData> monster = AddObject(id, position);
    monster->isMonster = true;
    return monster;
}

// The object is registered before the player that refers to it, and one id serves as object id and
// player id on both records.
Shared<PlayerData> WorldTest::AddPlayer(int id, Vec3 position) {
    auto player = MakeShared<PlayerData>();
    player->objectData = AddObject(id, position);
    player->nOID = player->nPID = player->objectData->nPID = id;
    player->objectData->animator->playerData = player;
    registry->AddPlayer(id, player);
    return player;
}

// This takes id 1, so a test's other objects need different ids.
Shared<PlayerData> WorldTest::AddLocalPlayer() {
    registry->playerData = AddPlayer(kLocalID);
    registry->playerData->isMyPlayer = true;
    registry->playerUID = kLocalID;
    return registry->playerData;
}

}  // namespace halcyra::test
