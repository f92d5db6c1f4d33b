// Drives the test scene, which runs the character and combat code without a server: a player moved and fought with
// keys, animation play lists, dummy monsters, and the respawn editor and table converter of the data folder.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "base/checked.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "data/tables/string_tables.h"
#include "tools/respawn/respawn_editor.h"
#include "world/test_scene.h"

namespace halcyra {

class Camera;
class CharAnimator;
class ObjectData;
class OrbitRig;
class Texture;
namespace TXGameTable {
struct XML_Skill;
}
using TXGameTable::XML_Skill;

struct sPlayStateListData {
    // Seconds to wait after the state has started.
    float time = 0;
    std::string name;
};

// The respawn editor's list of spawn areas, as an asset of its own; nothing fills it yet.
struct MonsterResp {
    std::vector<respData> respList;
};

class WorldManager : public TestSceneManager {
public:
    static constexpr std::string_view kNoPlayer = "none";
    static constexpr std::string_view kDummyPath = "Assets/Design/Char/Prefabs/Monster/Dummy";
    static constexpr int kPlayerID = 1;
    static constexpr int kPlayerObjectID = 103;
    static constexpr int kFirstDummyID = 100;

    static void Describe(Type<WorldManager>& type);

    static inline Ref<WorldManager> instance;
    static Ref<WorldManager> isInstance() { return instance; }

    const OrderedMap<int, sPlayStateListData>& playlist() const { return _playlist; }
    OrderedMap<int, sPlayStateListData>& playlist() { return _playlist; }
    bool isRunningPlayList() const { return static_cast<bool>(runPlayList); }
    bool isLoop() const { return _isLoop; }
    void SetLoop(bool loop) { _isLoop = loop; }
    Ref<Node> playerObject() const override { return _playerObject; }
    std::vector<Row<XML_Skill>>& skillList() { return _skillList; }
    const std::vector<Row<XML_Skill>>& skillList() const { return _skillList; }
    std::map<int, Row<XML_Skill>>& skillData() { return _skillData; }
    const std::map<int, Row<XML_Skill>>& skillData() const { return _skillData; }
    std::shared_ptr<MonsterResp>& monsterResp() { return _monsterResp; }
    const std::shared_ptr<MonsterResp>& monsterResp() const { return _monsterResp; }
    Ref<CharAnimator> charAnimator() const { return _charAnimator; }
    Vec3 direction() const { return _direction; }

    void StartPlayList();
    void StopPlayList();
    void CreateDummyObj();
    // Takes an object that exists as the player.
    void SetPlayerData(const Shared<ObjectData>& data);
    // Named message: the own player's model has loaded.
    void RecvLoadingDonePlayer();

    // The respawn editor's operations over the data folder.
    void LoadResp() { Respawns().LoadResp(); }
    void SaveResp() { Respawns().SaveResp(); }
    void LoadRespSingle() { Respawns().LoadRespSingle(); }
    void SaveRespSingle() { Respawns().SaveRespSingle(); }
    // Converts every table of the data folder's Table/XML into Table/Byte, and keeps the run's key table.
    static void TestXML();

    // One file of Table/XML into Table/Byte as a character table, or as a skill table, without a key table: key
    // symbols stay as they are, and the reader reports each as a value it cannot store. The file is read back.
    static void XmlToByte(std::string_view fileName);
    static void XmlToByteSkill(std::string_view fileName);

    // Runs one of the above by its name, the last two as NAME:FILE, and tells what it did; an unknown name is an
    // error.
    std::string RunDataOperation(std::string_view operation);
    static constexpr std::array<std::string_view, 7> kDataOperations{
        "LoadResp", "SaveResp", "LoadRespSingle", "SaveRespSingle", "TestXML", "XmlToByte", "XmlToByteSkill"};

    // The data folder of the respawn editor and the converter.
    static inline std::filesystem::path dataPath{"."};
    // The key table of the last conversion run; none before the first.
    static inline std::optional<XML_StringToIndex_Table> stringTable;

    // Set in the scene.
    Ref<Node> mainGameCamera;
    Ref<Node> mainUI;
    Ref<Node> navMeshObj;
    std::string playerPrefabPath{kNoPlayer};
    Vec3 startPos{0};

    // Works in `dataPath`.
    RespawnEditor respawns{"."};
    // For the scene editor's walkability tools.
    std::vector<Vec3> walkableVertexList;
    std::vector<Vec3> dontWalkableVertexList;
    std::shared_ptr<Texture> walkableTexture;
    std::vector<Vec3> tilePosion;
    bool isTouch = false;
    Vec3 touchBegin{0};

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

private:
    Routine LoadPlayer();
    Routine RunPlayList();
    void EndPlayList();
    void ReadControls();
    void AimCamera() const;
    void IndexSkills();
    RespawnEditor& Respawns();

    OrderedMap<int, sPlayStateListData> _playlist;
    RoutineHandle runPlayList;
    bool _isLoop = false;
    std::vector<Row<XML_Skill>> _skillList;
    std::map<int, Row<XML_Skill>> _skillData;
    Ref<Camera> _gameCamera;
    Ref<OrbitRig> cameraRig_;
    Ref<Node> _playerObject;
    Ref<CharAnimator> _charAnimator;
    std::shared_ptr<MonsterResp> _monsterResp;
    Vec3 _direction{0};
    std::vector<Ref<Node>> _dummyObjList;
    int _dummyCount = 0;
};

}  // namespace halcyra
