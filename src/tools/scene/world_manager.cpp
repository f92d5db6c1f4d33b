/*
 * Stands a player in the scene from records built on the spot and lets keys or a play list drive
 * it. OnStart sets up the camera and the skill tables, then starts LoadPlayer, which registers the
 * records and keeps the player's node and controller; the updates, the play list and the camera
 * work through those two. The controller is enabled while keys steer and disabled while a play
 * list runs, and EndPlayList hands control back. The data folder's operations stand apart from the
 * player and are chosen by name in RunDataOperation.
 */
#include "tools/scene/world_manager.h"

#include <fmt/format.h>

#include "characters/char_animator.h"
#include "data/loading/table_manager.h"
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/files/xml_convert.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/node.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/scene/particle_controls.h"
#include "tools/stage/class_attacks.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kPlayerName = "Player";
constexpr std::array kSkillKeys{std::pair{'1', 111}, std::pair{'2', 121}, std::pair{'3', 131}, std::pair{'4', 141}};

// The class whose bundle holds the template, from the character table.
int ClassOfTemplate(std::string_view path) {
    // Class 0 is the fallback, both when the character table is not loaded and when no row has
    // exactly this path.
    const Row<XML_Char_Table> characters = GetTable<XML_Char_Table>();
    if (!characters) return 0;
    const Row<XML_Char> row = FindRow(characters->character, &XML_Char::path, path);
    return row ? row->class_type : 0;
}

// An object's registry key can differ from its own number: the player's object is registered under
// 1 but carries 103. The look-up by key would miss 103, so the objects' own numbers are searched
// as well.
bool HoldsOwnNumber(const ObjectManager& registry, int oid) {
    if (registry.GetObject(oid)) return true;
    for (const auto& [key, object] : registry.objectList()) {
        if (object && object->nOID == oid) return true;
    }
    return false;
}

// The template argument decides which table the XML is read as, and the file name decides only the
// paths: "Sample" is read from Table/XML/Sample.xml and written to Table/Byte/Sample.bytes. Both
// callbacks ignore the kind they are given for that reason.
template <class Table>
void ConvertOneTable(std::string_view fileName) {
    const std::filesystem::path tables = WorldManager::dataPath / "Table";
    const std::filesystem::path output = tables / "Byte" / (std::string(fileName) + ".bytes");
    const XML_Convert converter(
        [&](const TableKind&) { return ReadXmlFile(tables / "XML" / (std::string(fileName) + ".xml")); },
        [&](const TableKind&, const XML_Base& table) { table.SerializeBinary(output); });
    converter.XmlToByte(KindOf(typeid(Table)));
    XML_Base::DeSerializeBinary(output);
}

// Dummies and the player can each be the first to need the registry, so both go through here and
// share the one that exists.
Ref<ObjectManager> Registry(Node& beside) {
    if (ObjectManager::instance) return ObjectManager::instance;
    return Node::Create("ObjectManager", Ref<Node>(&beside))->Add<ObjectManager>();
}

}  // namespace

HALCYRA_COMPONENT(WorldManager);

void WorldManager::Describe(Type<WorldManager>& type) {
    type.Field("mainGameCamera", &WorldManager::mainGameCamera);
    type.Field("mainUI", &WorldManager::mainUI);
    type.Field("navMeshObj", &WorldManager::navMeshObj);
    type.Field("playerPrefabPath", &WorldManager::playerPrefabPath);
    type.Field("startPos", &WorldManager::startPos);
    type.Field("isLoop", &WorldManager::_isLoop);
    type.Method("StartPlayList", &WorldManager::StartPlayList);
    type.Method("StopPlayList", &WorldManager::StopPlayList);
    type.Method("CreateDummyObj", &WorldManager::CreateDummyObj);
    // Registered under the message's name, not the method's, so that the message finds its
    // handler.
    type.Method(Messages::RecvLoadingDonePlayer.Name(), &WorldManager::RecvLoadingDonePlayer);
}

void WorldManager::OnCreate() {
    instance = this;
    // The base class has an instance of its own; code that knows only TestSceneManager reaches
    // this world through it.
    TestSceneManager::instance = this;
    _monsterResp = std::make_shared<MonsterResp>();
    walkableVertexList.clear();
    dontWalkableVertexList.clear();
    walkableTexture = nullptr;
    tilePosion.clear();
}

void WorldManager::OnStart() {
    // Without a camera template the start ends here, so neither the skill index nor the player is
    // made.
    if (!mainGameCamera) {
        LogError("Find Not GameCamera");
        return;
    }
    const Ref<Node> camera = Instantiate(mainGameCamera);
    _gameCamera = camera->GetInTree<Camera>();
    cameraRig_ = camera->GetInTree<OrbitRig>();
    // The tools read the tables from the loose files before any scene starts; the load is for a scene of its own.
    if (!GetTable<XML_Skill_Table>()) {
        TableManager::CreateInstance();
        TableManager::instance->StartLoad();
    }
    // Has to follow the table load, since a missing skill table leaves both indexes empty.
    IndexSkills();
    // The path "none" gives a scene without a player; an existing object can still be handed over
    // through SetPlayerData.
    if (playerPrefabPath != kNoPlayer) StartRoutine(LoadPlayer());
    ParticlePlay::all->playTimeScale = 1;
}

void WorldManager::Update() {
    if (!_playerObject) return;
    ReadControls();
    // A play list disables the controller, and this test then keeps the steering keys from moving
    // the player against it.
    if (_charAnimator && _charAnimator->Enabled()) _charAnimator->Move(Vec2(_direction.x, _direction.y));
}

// While a play list runs, the animation's own motion carries the player, along the ground.
void WorldManager::LateUpdate() {
    // The running handle alone is not enough: the routine may still be waiting for the model with
    // the controller enabled, and during that time Update does the moving.
    if (!runPlayList || !_charAnimator || _charAnimator->Enabled() || !_charAnimator->animator) return;
    Vec3 travel = _charAnimator->animator->Travel();
    travel.y = 0;
    _charAnimator->MovePos(_charAnimator->GetNode().Position() + travel);
}

void WorldManager::StartPlayList() {
    // The handle keeps a second routine from playing over the same controller.
    if (!runPlayList) runPlayList = StartRoutine(RunPlayList());
}

void WorldManager::StopPlayList() {
    if (!runPlayList) return;
    // The stopped routine does not reach its own EndPlayList, so the controller is handed back
    // here. The handle is cleared so that the list can be started again.
    StopRoutine(runPlayList);
    runPlayList = {};
    EndPlayList();
}

void WorldManager::CreateDummyObj() {
    ObjectManager& registry = *Registry(GetNode());
    // A body whose own number is registered to another record is taken for a stale one and destroyed, so a number
    // that a live object holds as its own (the player's object is 103) is passed over.
    while (HoldsOwnNumber(registry, kFirstDummyID + _dummyCount)) _dummyCount += 1;
    // With the player present, the first three dummies get 100, 101 and 102. The number 103 is
    // then passed over, so the fourth gets 104, and its name is "Dummy 5" because the count has
    // moved on too.
    const int id = kFirstDummyID + _dummyCount;
    const auto dummy = MakeShared<ObjectData>();
    dummy->nOID = id;
    dummy->nPID = 0;
    dummy->isMonster = true;
    dummy->szName = fmt::format("Dummy {}", _dummyCount + 1);
    dummy->orgPos.setPos(startPos);
    dummy->orgPos.setAngle(0);
    dummy->orgPos.scale = kOne;
    registry.AddObject(id, dummy);
    dummy->MakeGameObject(std::string(kDummyPath));
    dummy->gameObject->SetLocalPosition(startPos);
    _dummyCount += 1;
}

// Moves the object to the start position, unlike RecvLoadingDonePlayer, which leaves it where it
// stands. Its body and controller should exist by now, as they are copied from the record once.
void WorldManager::SetPlayerData(const Shared<ObjectData>& data) {
    _playerObject = data->gameObject;
    _charAnimator = data->animator;
    if (_playerObject) _playerObject->SetLocalPosition(startPos);
    AimCamera();
}

void WorldManager::RecvLoadingDonePlayer() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !ObjectManager::instance) return;
    // The look-up uses the object id in the player's record, which is why LoadPlayer registers the
    // object under that id. If the player, the registry or the object is missing, the current
    // player stays as it is.
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(player->nOID);
    if (!object) return;
    _playerObject = object->gameObject;
    _charAnimator = object->animator;
    AimCamera();
    player->objectData = object;
}

void WorldManager::TestXML() {
    // Dropped before the converter is set up, so that an error there cannot leave an earlier run's
    // key table looking like this one's.
    stringTable.reset();
    const std::filesystem::path tables = dataPath / "Table";
    XML_Convert converter(tables / "XML", tables / "Byte");
    try {
        converter.TestXML();
    } catch (...) {
        // A run that failed after reading the key table keeps it too.
        stringTable = converter.StringTable();
        throw;
    }
    stringTable = converter.StringTable();
}

void WorldManager::XmlToByte(std::string_view fileName) {
    ConvertOneTable<XML_Char_Table>(fileName);
}

void WorldManager::XmlToByteSkill(std::string_view fileName) {
    ConvertOneTable<XML_Skill_Table>(fileName);
}

std::string WorldManager::RunDataOperation(std::string_view operation) {
    // Called after the operation has run, so the count is that of the set just loaded or saved.
    const auto spawns = [&](std::string_view table, std::string_view done) {
        const size_t maps = respawns.monsterRespList.size();
        return fmt::format("{} {}.xml: {} {}", done, table, maps, maps == 1 ? "map" : "maps");
    };
    if (operation == "LoadResp") {
        LoadResp();
        return spawns(RespawnEditor::kFieldFile, "loaded");
    }
    if (operation == "SaveResp") {
        SaveResp();
        return spawns(RespawnEditor::kFieldFile, "saved");
    }
    if (operation == "LoadRespSingle") {
        LoadRespSingle();
        return spawns(RespawnEditor::kDungeonFile, "loaded");
    }
    if (operation == "SaveRespSingle") {
        SaveRespSingle();
        return spawns(RespawnEditor::kDungeonFile, "saved");
    }
    if (operation == "TestXML") {
        TestXML();
        return fmt::format("converted {} tables into {}", AllTables().size(), (dataPath / "Table/Byte").string());
    }
    // Splits at the first colon: "XmlToByte:Sample" gives the name "XmlToByte" and the file
    // "Sample". Without a colon, or with nothing after it, the file is empty and the operation
    // ends in the error below.
    const size_t colon = operation.find(':');
    const std::string_view name = operation.substr(0, colon);
    const std::string_view file = colon == std::string_view::npos ? std::string_view() : operation.substr(colon + 1);
    if ((name == "XmlToByte" || name == "XmlToByteSkill") && !file.empty()) {
        name == "XmlToByte" ? XmlToByte(file) : XmlToByteSkill(file);
        return fmt::format("converted {} as a {} table", file, name == "XmlToByte" ? "character" : "skill");
    }
    throw Error(fmt::format("the test scene has no operation \"{}\"", operation));
}

RespawnEditor& WorldManager::Respawns() {
    // The folder is static and can change after the world is made, so it is passed on again before
    // each operation.
    respawns.SetDataFolder(dataPath);
    return respawns;
}

Routine WorldManager::LoadPlayer() {
    _playerObject = {};
    const auto player = MakeShared<PlayerData>();
    player->nOID = kPlayerID;
    player->nPID = kPlayerID;
    const auto object = MakeShared<ObjectData>();
    // Three numbers are in play: the player's id and its record's object id are both 1, while the
    // object itself carries 103.
    object->nOID = kPlayerObjectID;
    object->nPID = kPlayerID;
    object->szName = player->szName = std::string(kPlayerName);
    object->orgPos.setPos(startPos);
    object->orgPos.setAngle(0);
    player->isMyPlayer = true;
    // The class follows from the template's path, so the record agrees with the model that is
    // about to be loaded.
    player->charType.byClass = static_cast<uint8_t>(ClassOfTemplate(playerPrefabPath));
    GiveNormalAttacks(*player);
    // The model is found in the bundle of the player's class.
    object->SetPlayerData(player);
    ObjectManager& registry = *Registry(GetNode());
    // The controller tells the local player by it.
    registry.playerUID = kPlayerID;
    registry.AddPlayer(kPlayerID, player);
    // Under the player record's object id, so that look-ups through the record find it.
    registry.AddObject(kPlayerID, object);
    // The body comes after all the registrations, so that its controller already finds the local
    // player's id in the registry.
    object->MakeGameObject(playerPrefabPath);
    // Without a body the player stays unset, and Update and the play list then have nothing to act
    // on.
    if (!object->gameObject) co_return;

    _playerObject = object->gameObject;
    _charAnimator = object->animator;
    player->objectData = object;
    registry.playerData = player;
    AimCamera();
    _playerObject->SetLocalPosition(startPos);
}

Routine WorldManager::RunPlayList() {
    if (!_playerObject || !_charAnimator) co_return;
    // The model may still be on its way from its bundle.
    if (!_charAnimator->animator) co_await Until([this] { return !_charAnimator || _charAnimator->animator; });
    // The wait also ends when the controller has gone, so it is tested again before use.
    if (!_charAnimator) co_return;
    // From here on Update sends no movement, and LateUpdate moves the player by the animation's
    // travel instead.
    _charAnimator->SetEnabled(false);
    do {
        // A pass plays the list as it stood when the pass began.
        const OrderedMap<int, sPlayStateListData> pass = _playlist;
        // An empty list would loop without ever waiting.
        if (pass.empty()) break;
        for (const auto& [key, entry] : pass) {
            // Tested for each entry, because the animator may go away during the wait before it.
            if (_charAnimator->animator) _charAnimator->animator->PlayFrom(entry.name, 0);
            // The entry's time alone decides when the next state starts: 0.8 moves on after 0.8
            // seconds, however long the animation is.
            co_await Seconds(entry.time);
        }
    } while (_isLoop);
    // Reached when the loop flag is off after a pass or when the list is empty; StopPlayList makes
    // the same call for a list that is cut off.
    EndPlayList();
}

void WorldManager::EndPlayList() {
    if (!_charAnimator) return;
    // The controller is enabled first and then told to idle, which takes the player out of the
    // list's last state.
    _charAnimator->SetEnabled(true);
    _charAnimator->OnIdle();
}

void WorldManager::AimCamera() const {
    // The controller's target is set even when there is no player, which clears an old one; the
    // rig below is left alone in that case.
    if (CameraController::instance) CameraController::instance->target = _playerObject;
    if (!cameraRig_ || !_playerObject) return;
    cameraRig_->follow = _playerObject;
    const Ref<Node> top = _playerObject->FindInTree("TopSocket");
    // Looks at the model's "TopSocket" node where it has one, and otherwise at the player's own
    // node.
    cameraRig_->lookAt = top ? top : _playerObject;
}

void WorldManager::ReadControls() {
    const UserInput& input = *UserInput::instance;
    const Vec2 steering = input.SteeringAxes();
    // The two steering axes are kept in x and y, which Update passes to Move; with no key held the
    // whole vector returns to zero, so the player stops.
    _direction = steering != Vec2(0) ? Vec3(steering.x, steering.y, _direction.z) : Vec3(0);

    if (input.WasPressed(Key::Space)) {
        if (_charAnimator) _charAnimator->OnAttack(false);
        // At most one action is taken per update: Space comes before the skills, and among the
        // skill keys the first in the list wins.
        return;
    }
    for (const auto& [key, skill] : kSkillKeys) {
        if (!input.WasPressed(Key{key})) continue;
        if (_charAnimator) _charAnimator->OnSkill(skill);
        return;
    }
}

// Fills a list in table order and a map by skill index. Where two rows share an index the list
// holds both, but the map keeps the first, because emplace does not replace an entry. Both are
// cleared first, so a repeated call adds no duplicates.
void WorldManager::IndexSkills() {
    _skillList.clear();
    _skillData.clear();
    const Row<XML_Skill_Table> skills = GetTable<XML_Skill_Table>();
    if (!skills) return;
    for (const XML_Skill& skill : skills->skill) {
        _skillList.emplace_back(&skill);
        _skillData.emplace(skill.index, &skill);
    }
}

}  // namespace halcyra
