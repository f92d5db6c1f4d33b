// Directs the intro tutorial: the scripted, offline first walk of a new character, from its opening cut scene to
// the entry into the shared world.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ObjectData;
class Timeline;

class TutorialManager : public Component {
public:
    enum TUTORIAL_SCENE {
        SCENE_INIT,
        SCENE_1,
        SCENE_2,
        SCENE_3,
        SCENE_4,
        SCENE_5,
        SCENE_6,
        SCENE_7,
        SCENE_8,
        SCENE_9,
        SCENE_10,
        SCENE_11,
        SCENE_END,
    };

    // Indexes of the talk table; the MINI ones are help lines, the others NPC talks.
    enum TUTORIAL_TALK_INDEX {
        TALK_SCENE_2_MINI = 100101,
        TALK_SCENE_2 = 100201,
        TALK_SCENE_4 = 100301,
        TALK_SCENE_5_MINI = 100401,
        TALK_SCENE_5 = 100501,
        TALK_SCENE_5_2 = 100501,
        TALK_SCENE_6_MINI = 100601,
        TALK_SCENE_8 = 100701,
        TALK_SCENE_9_MINI = 100801,
        TALK_SCENE_10_1 = 101401,
        TALK_SCENE_10_2 = 100901,
    };

    static inline Ref<TutorialManager> instance;
    static void Describe(Type<TutorialManager>& type);

    // The map loading calls this once the tutorial map and its scene are in.
    void Play();

    void OnRecvSceneStart(int sceneNum);
    void OnRecvCompleteTalk(int index);
    void OnRecvDeadObject(int OID);
    void OnRecvCombineGudian(bool isActive);
    void OnRecvPlayLastMovie();
    // The skip button's action.
    void OnRecvSkip();
    // Called by the cut scenes' events.
    void ShowTitle(int num);
    void HideTitle();
    void ShowCaption(int num);
    void HideCaption();

    void PlayerToCinema(Ref<Timeline> director, const std::string& classType);
    void CinemaToPlayer(Ref<Node> src, Ref<Node> root);
    std::vector<Shared<ObjectData>> CinemaToMonster(Ref<Timeline> director, const std::string& monsterName, int charID);

    TUTORIAL_SCENE currentScene() const { return _currentScene; }
    TUTORIAL_SCENE routineScene() const { return routineScene_; }
    Ref<Timeline> currentCutScene() const { return _currentCutScene; }
    const std::vector<Shared<ObjectData>>& runningMonster() const { return _runningMonster; }

    std::vector<Ref<Timeline>> cutSceneList;
    std::vector<Ref<Node>> arrSceneDataList;
    Ref<Node> actorRoot;
    Ref<Node> skipBtn;
    Ref<Label> titleLabel;
    Ref<Node> titleBand;  // the band behind the title, shown with it
    Ref<Label> captionLabel;
    std::vector<Ref<Node>> arrBugbear;
    std::vector<Ref<Node>> arrNox;
    std::vector<Ref<Node>> arrFiend;
    Ref<Node> guardianGuide1;
    Ref<Node> guardianGuide2;
    std::string player_class = "exiless";

private:
    void OnCreate() override;
    void Update() override;

    Routine RunScene();
    void Setup();
    Routine EnterScene(TUTORIAL_SCENE scene);
    Routine RunSceneStep(TUTORIAL_SCENE scene);
    Routine WaitCutScene(std::string monsterName, int charID);
    Routine RunBossFight();
    Routine RunLastFight();
    bool ReachedCheckpoint();
    void StartCutScene(size_t index);
    void SpawnGroups();
    void SpawnGroup(const std::vector<Ref<Node>>& group, int charID);
    void StartGuardianWindow(Ref<Node> guide);
    void SetGuardian(int index);
    void SetGuide(Vec3 target);
    void ClearGuide();
    void OnRecvFinishTutorial();

    Ref<Timeline> _currentCutScene;
    TUTORIAL_SCENE _currentScene = SCENE_INIT;
    TUTORIAL_SCENE routineScene_ = SCENE_INIT;
    Ref<Node> _player;
    Ref<Node> _playerAni;
    std::vector<Shared<ObjectData>> _runningMonster;
    Vec3 checkpoint_{};
    bool isCheckpoint_ = false;
    bool wasSpaceHeld_ = false;
    bool wasTabHeld_ = false;
    bool isCutSceneMissing_ = false;
};

// A section of the level, shown while its scene number is current.
class TutorialScene : public Component {
public:
    static void Describe(Type<TutorialScene>& type);

    void OnRecvSceneOpen(int num);
    void OnRecvSceneClose(int num);
    void OnRecvCloseIndoor(int num);

    int SceneNumber = 0;
    Ref<Node> InDoor;
    Ref<Node> OutDoor;
};

// Broadcasts its message with its scene number the first time anything enters its volume.
class TutorialTrigger : public Component, public VolumeListener {
public:
    static void Describe(Type<TutorialTrigger>& type);

    void OnVolumeEnter(Collider& other) override;

    int SceneNumber = 0;
    std::string FunctionName;
    bool isCheck = false;

private:
    void OnShow() override;
};

}  // namespace halcyra
