// Drives the test scene, which runs the character and combat code without a server: a player moved and fought with
// keys, animation play lists, dummy monsters, and the respawn editor and table converter of the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "base/checked.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "tools/respawn/respawn_editor.h"

namespace halcyra {

class Camera;
class CharAnimator;
class ObjectData;
class OrbitRig;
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

class WorldManager : public Component {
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
    Ref<Node> playerObject() const { return _playerObject; }
    const std::vector<Row<XML_Skill>>& skillList() const { return _skillList; }
    const std::map<int, Row<XML_Skill>>& skillData() const { return _skillData; }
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
    void LoadResp() { respawns.LoadResp(); }
    void SaveResp() { respawns.SaveResp(); }
    void LoadRespSingle() { respawns.LoadRespSingle(); }
    void SaveRespSingle() { respawns.SaveRespSingle(); }
    // Converts every table of the data folder's Table/XML into Table/Byte.
    void TestXML() const;

    // Set in the scene.
    Ref<Node> mainGameCamera;
    Ref<Node> mainUI;
    Ref<Node> navMeshObj;
    std::string playerPrefabPath{kNoPlayer};
    Vec3 startPos{0};

    // Its data folder is the one of the tables.
    RespawnEditor respawns{"."};
    std::vector<Vec3> walkableVertexList;
    std::vector<Vec3> dontWalkableVertexList;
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
