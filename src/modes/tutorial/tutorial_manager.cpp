/*
 * Runs the tutorial as a script of scenes in one coroutine, RunScene, which enters a scene,
 * repeats its step, and moves on once _currentScene differs from routineScene_. The steps change
 * _currentScene themselves, or wait for the OnRecv handlers to do so after a talk, a guardian
 * window or a trigger. StartCutScene sets _currentCutScene and WaitCutScene clears it;
 * _runningMonster holds the living enemies, and a fight ends when OnRecvDeadObject has emptied it.
 * Setup must come first, as it finds the player's root and model that cut scenes borrow and give
 * back. TutorialScene switches scenery by scene number, and TutorialTrigger turns entering a
 * volume into a message.
 */
#include "modes/tutorial/tutorial_manager.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/log.h"
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_input.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/game_time.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/label.h"
#include "modes/autoplay/path_finder.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

using namespace TXGameTable;

HALCYRA_COMPONENT(TutorialManager);
HALCYRA_COMPONENT(TutorialScene);
HALCYRA_COMPONENT(TutorialTrigger);

namespace {

// In world units, measured by ReachedCheckpoint. The start of scene 2 lies about 13 units from
// that scene's point, so the first checkpoint is not met before the player has walked.
constexpr float kCheckpointRadius = 2.0f;
// The share of a cut scene's length at which WaitCutScene takes over: one of 20 seconds is left at
// 19, while its director still plays and its actors still hold their poses.
constexpr float kCutSceneEnd = 0.95f;
constexpr float kHurtRatio = 0.8f;
constexpr float kLastFightPause = 3;
constexpr int kGrantedSkill = 2;  // the `_default` kind of the skills that the intro lends
constexpr int kRescueGuardian = 5;
constexpr int kTutorialGuardian = 85;
constexpr int kRaisedArmour = 10000;
// Far more than the road is long, as its first and last points lie about 200 units apart, whereas
// the placed groups get a range of 10.
constexpr int kCinemaMonsterSight = 10000;
constexpr int kGroupSight = 10;
constexpr float kMonsterMoveSpeed = 3;
constexpr int kMonsterRate = 10000;
constexpr int kCinemaMonsterPool = 1000;

// The cut scenes of the script.
enum CutScene : size_t { kOpening, kGray, kMara, kBellow, kLastMovie, kRescue };

// The tracks of the cut scenes name the class by these words; the skill table spells class 4 its own way.
constexpr const char* kClassWords[] = {"exiless", "lancer", "edgewalker", "gunner", "mystic"};
// Indexed by byClass like kClassWords, so both lists must keep the same order and length.
constexpr const char* kSkillClassWords[] = {"exiless", "lancer", "edgewalker", "gunner", "souleater"};

// The road's points lie on the valley's floor, so that a player on foot comes within reach of each.
constexpr Vec3 kSceneTwoStart{354.67f, 0, 46.47f};
constexpr Vec3 kSceneTwoPoint{343.16f, 0, 39.86f};
constexpr Vec3 kSceneThreePoint{304.72f, 0, 41.94f};
constexpr Vec3 kSceneFourPoint{300.58f, 0, 32.28f};
constexpr Vec3 kSceneFivePoint{276.16f, 0, 39.48f};
constexpr Vec3 kSceneSixPoint{205.48f, 0, 78.04f};
constexpr Vec3 kSceneNinePoint{180.57f, 0, 129.44f};
constexpr Vec3 kSceneElevenPoint{176.85f, 0, 137.62f};

// A class outside the list falls back to entry 0: both -1 and 7 give "exiless". std::ssize is
// signed, which keeps the comparison with a negative class correct.
std::string SkillClassWord(int byClass) {
    return byClass >= 0 && byClass < std::ssize(kSkillClassWords) ? kSkillClassWords[byClass] : kSkillClassWords[0];
}

// Same fallback as SkillClassWord, so that PlayerToCinema gets a word from the list even for an
// unknown class.
std::string ClassWord(int byClass) {
    return byClass >= 0 && byClass < std::ssize(kClassWords) ? kClassWords[byClass] : kClassWords[0];
}

bool IsRunningHelp() {
    return GameTalkUI::instance && GameTalkUI::instance->IsRunningHelp();
}

// Searches the whole tree under root, so the model has to hang below it before this is called. A
// tree without CharEvents is left as it is.
void GiveEventsTheId(Node& root, int oid) {
    if (const auto events = root.GetInTree<CharEvents>(Node::Search::All)) events->nOID = oid;
}

}  // namespace

// Registers the fields and the methods by name. The method strings match the message names given
// to SendMSG, such as OnRecvCombineGudian, so a method and its string must be renamed together.
// OnRecvFinishTutorial is not registered, because OnRecvSceneStart calls it directly.
void TutorialManager::Describe(Type<TutorialManager>& type) {
    using Self = TutorialManager;
    type.Field("cutSceneList", &Self::cutSceneList);
    type.Field("arrSceneDataList", &Self::arrSceneDataList);
    type.Field("actorRoot", &Self::actorRoot);
    type.Field("skipBtn", &Self::skipBtn);
    type.Field("titleLabel", &Self::titleLabel);
    type.Field("titleBand", &Self::titleBand);
    type.Field("captionLabel", &Self::captionLabel);
    type.Field("arrBugbear", &Self::arrBugbear);
    type.Field("arrNox", &Self::arrNox);
    type.Field("arrFiend", &Self::arrFiend);
    type.Field("guardianGuide1", &Self::guardianGuide1);
    type.Field("guardianGuide2", &Self::guardianGuide2);
    type.Method("OnRecvSceneStart", &Self::OnRecvSceneStart);
    type.Method("OnRecvCompleteTalk", &Self::OnRecvCompleteTalk);
    type.Method("OnRecvDeadObject", &Self::OnRecvDeadObject);
    type.Method("OnRecvCombineGudian", &Self::OnRecvCombineGudian);
    type.Method("OnRecvPlayLastMovie", &Self::OnRecvPlayLastMovie);
    type.Method("OnRecvSkip", &Self::OnRecvSkip);
    type.Method("ShowTitle", &Self::ShowTitle);
    type.Method("HideTitle", &Self::HideTitle);
    type.Method("ShowCaption", &Self::ShowCaption);
    type.Method("HideCaption", &Self::HideCaption);
}

void TutorialManager::OnCreate() {
    instance = this;
}

void TutorialManager::Play() {
    if (UIGame::instance) UIGame::instance->TutorialStart();
    RestartRoutine("RunScene", RunScene());
    if (FreeLockGameCamera::instance && FreeLockGameCamera::instance->freeLookRig)
        FreeLockGameCamera::instance->freeLookRig->binding = OrbitRig::Binding::SimpleFollow;
}

// Derives what is visible from the state anew in each frame, so a SetActive on these nodes
// elsewhere lasts only until the next Update. The player's root hangs under actorRoot and vanishes
// with it during a cut scene; the model stays in view only where PlayerToCinema has moved it out.
void TutorialManager::Update() {
    const Ref<Node> hud = UIGame::instance ? Ref<Node>(&UIGame::instance->GetNode()) : nullptr;
    const bool isCinema = static_cast<bool>(_currentCutScene);
    const bool isTalking = GameTalkUI::instance && GameTalkUI::instance->IsRunningTalk();
    if (hud) hud->SetActive(!isCinema && !isTalking);
    if (actorRoot) actorRoot->SetActive(!isCinema);
    if (skipBtn) skipBtn->SetActive(isCinema);

    const bool isSpaceHeld = UserInput::instance->IsHeld(Key::Space);
    // Acts on release: Space held for many frames and then let go skips once. Outside a cut scene
    // OnRecvSkip does nothing.
    if (wasSpaceHeld_ && !isSpaceHeld) OnRecvSkip();
    wasSpaceHeld_ = isSpaceHeld;
    // For developers: the guardian of the guardian lesson at once.
    const bool isTabHeld = UserInput::instance->IsHeld(Key::Tab);
    if (wasTabHeld_ && !isTabHeld) SetGuardian(kTutorialGuardian);
    wasTabHeld_ = isTabHeld;
}

// --- The script ---

Routine TutorialManager::RunScene() {
    // Setup sets routineScene_ equal to _currentScene, so the scene that the script starts in gets
    // its step but neither EnterScene nor an open message.
    Setup();
    while (true) {
        // SCENE_END is noticed one frame late: the pass that adopts it still closes the old scene
        // and sends the open message for SCENE_END, and the next pass returns here.
        if (routineScene_ == SCENE_END) co_return;
        if (_currentScene != routineScene_) {
            // Sent before routineScene_ changes, since it must carry the number of the scene being
            // left. Closing before opening also lets a node that both touch end up in the new
            // scene's state.
            CommonUtil::SendMSG(Messages::OnRecvSceneClose, static_cast<int>(routineScene_));
            routineScene_ = _currentScene;
            CommonUtil::SendMSG(Messages::OnRecvSceneOpen, static_cast<int>(routineScene_));
            co_await EnterScene(routineScene_);
        }
        // Read after EnterScene, so that only a change made during the step itself counts for the
        // shortcut below.
        const TUTORIAL_SCENE before = _currentScene;
        co_await RunSceneStep(routineScene_);
        // A sequence that moved the script on opens the next scene in the same frame.
        if (_currentScene != before && _currentScene != routineScene_) continue;
        co_await NextFrame();
    }
}

// Without a local player and object this leaves _player and _playerAni unset; the script still
// runs, but ReachedCheckpoint then returns false and the cut scenes show their own actors.
void TutorialManager::Setup() {
    const Shared<ObjectData> own = LocalObject();
    const Shared<PlayerData> player = LocalPlayer();
    if (own && player) {
        _player = own->gameObject;
        _playerAni = own->animator ? own->animator->Model() : nullptr;
        for (const Shared<ItemData>& item : player->itemList.Values()) {
            if (item->IsWorn()) item->slotNum = 1;
        }
        if (_player && actorRoot) _player->SetParent(actorRoot);
        const int byClass = player->charType.byClass;
        player_class = ClassWord(byClass);
        // The tracks say "mystic" for class 4, the skill rows "souleater": each is looked up by its own word.
        const std::string skillClass = SkillClassWord(byClass);
        if (const auto skills = GetTable<XML_Skill_Table>()) {
            for (const XML_Skill& skill : skills->skill) {
                // Grants the rows of the player's class at level 1. For class 4 the comparison is
                // with "souleater"; "mystic" would match none of those rows.
                if (skill._class == skillClass && skill._default == kGrantedSkill)
                    player->AddToMySkillList(skill.index, 1);
            }
        }
    }
    routineScene_ = _currentScene;
}

// Runs once for each scene that is opened and finishes before the first RunSceneStep. Scene 7
// relies on this: its step ends as soon as _runningMonster is empty, so the groups must be in the
// list by then.
Routine TutorialManager::EnterScene(TUTORIAL_SCENE scene) {
    switch (scene) {
        case SCENE_1:
            StartCutScene(kOpening);
            PlayerToCinema(cutSceneList.size() > kOpening ? cutSceneList[kOpening] : nullptr, player_class);
            co_return;
        case SCENE_2:
            // The order matters: CinemaToPlayer moves the root to wherever the opening left the
            // model, and the next line then puts the root at the start of the road.
            if (_playerAni) CinemaToPlayer(_playerAni, _player);
            if (_player) _player->SetPosition(kSceneTwoStart);
            co_await NextFrame();
            SetGuide(kSceneTwoPoint);
            if (GameTalkUI::instance) GameTalkUI::instance->helperStart(TALK_SCENE_2_MINI);
            co_return;
        case SCENE_3:
            co_await NextFrame();
            // This guide only leads the way. The step of scene 3 does not ask for the checkpoint;
            // it waits for the cut scene that OnRecvSceneStart(3) starts. Scenes 5, 6, 9 and 11
            // likewise go on by a message and not by distance.
            SetGuide(kSceneThreePoint);
            co_return;
        case SCENE_4:
            co_await NextFrame();
            SetGuide(kSceneFourPoint);
            co_return;
        case SCENE_5:
            co_await NextFrame();
            SetGuide(kSceneFivePoint);
            co_return;
        case SCENE_6:
            co_await NextFrame();
            SetGuide(kSceneSixPoint);
            co_return;
        case SCENE_7: SpawnGroups(); co_return;
        case SCENE_8: GameTalkUI::Get().GameTalkStart(TALK_SCENE_8); co_return;
        case SCENE_9:
            co_await NextFrame();
            SetGuide(kSceneNinePoint);
            co_return;
        case SCENE_10:
            co_await NextFrame();
            GameTalkUI::Get().GameTalkStart(TALK_SCENE_10_1);
            // The same point as in scene 9, set again because SetGuide also rearms the checkpoint.
            // Without it ReachedCheckpoint could not report the arrival that starts the closing
            // talk.
            SetGuide(kSceneNinePoint);
            co_return;
        case SCENE_11:
            co_await NextFrame();
            SetGuide(kSceneElevenPoint);
            co_return;
        default: co_return;
    }
}

// A step may return at once and be called again in the next frame, as in scenes 2, 4 and 10, or
// wait inside until its scene is over. Scenes 8 and 11 have no step of their own: a finished talk
// ends scene 8, and OnRecvSceneStart(11) ends the tutorial.
Routine TutorialManager::RunSceneStep(TUTORIAL_SCENE scene) {
    switch (scene) {
        case SCENE_INIT: _currentScene = SCENE_1; co_return;
        case SCENE_1:
            co_await WaitCutScene("", 0);
            _currentScene = SCENE_2;
            co_return;
        case SCENE_2:
            // True once for each guide, so the talk starts a single time. Later frames do nothing
            // until OnRecvCompleteTalk moves on to scene 3.
            if (ReachedCheckpoint()) GameTalkUI::Get().GameTalkStart(TALK_SCENE_2);
            co_return;
        case SCENE_3:
            co_await WaitCutScene("Monster_Gray", 802);
            // The gray cut scene borrowed the player's model, and the fight needs it back under
            // the player's root before the wait for the monsters begins.
            if (_playerAni) CinemaToPlayer(_playerAni, _player);
            co_await Until([this] { return _runningMonster.empty(); });
            _currentScene = SCENE_4;
            co_return;
        case SCENE_4:
            if (ReachedCheckpoint()) GameTalkUI::Get().GameTalkStart(TALK_SCENE_4);
            co_return;
        case SCENE_5: co_await RunBossFight(); co_return;
        // Only waits. OnRecvCombineGudian(true) ends the scene, and it also restores the time that
        // OnRecvSceneStart(6) stopped.
        case SCENE_6: co_await While([this] { return _currentScene == SCENE_6; }); co_return;
        case SCENE_7:
            co_await Until([this] { return _runningMonster.empty(); });
            _currentScene = SCENE_8;
            co_return;
        case SCENE_9: co_await RunLastFight(); co_return;
        case SCENE_10:
            if (ReachedCheckpoint()) GameTalkUI::Get().GameTalkStart(TALK_SCENE_10_2);
            co_return;
        default: co_return;
    }
}

// Waits for a cut scene to be started, to play, and to come near its end, then turns the actors of
// the tracks that match monsterName into live monsters. With an empty name _runningMonster stays
// untouched, which the boss fight relies on: the rescue movie plays while its boss remains in the
// list.
Routine TutorialManager::WaitCutScene(std::string monsterName, int charID) {
    // The caller may get here long before the cut scene exists, as a trigger may start it later. A
    // missing one ends this wait through its flag, which is cleared at once so that it cannot cut
    // the next wait short.
    co_await While([this] { return !_currentCutScene && !isCutSceneMissing_; });
    isCutSceneMissing_ = false;
    co_await While([this] { return _currentCutScene && !_currentCutScene->IsPlaying(); });
    const bool isOpening = !cutSceneList.empty() && _currentCutScene == cutSceneList[kOpening];
    co_await While([this] {
        return _currentCutScene && _currentCutScene->IsPlaying() &&
               _currentCutScene->CurrentTime() < kCutSceneEnd * _currentCutScene->Duration();
    });
    if (!isOpening) co_await NextFrame();
    // A skipped cut scene never reaches the point where it would hide its own texts, so they are
    // hidden here in either case.
    if (captionLabel) captionLabel->GetNode().SetActive(false);
    HideTitle();
    // Comes before the next two steps: it needs the director in _currentCutScene, and it lifts the
    // actors out of their parents before the scene data is switched off, which would hide an actor
    // still below it.
    if (!monsterName.empty()) _runningMonster = CinemaToMonster(_currentCutScene, monsterName, charID);
    _currentCutScene = nullptr;
    for (const Ref<Node>& data : arrSceneDataList) {
        if (data) data->SetActive(false);
    }
}

Routine TutorialManager::RunBossFight() {
    co_await WaitCutScene("Monster_Mara", 804);
    // With 500 points at most, 400 is exactly 0.8 and still healthy, while 399 ends the loop.
    // Without an object or a maximum the answer is false, so the division by zero is avoided and
    // the rescue starts at once.
    const auto isHealthy = [] {
        const Shared<ObjectData> own = LocalObject();
        const int maxHp = own ? own->status.max_hp() : 0;
        return maxHp > 0 && static_cast<float>(own->status.cur_hp) / static_cast<float>(maxHp) >= kHurtRatio;
    };
    while (isHealthy()) {
        // The boss cannot be beaten before the rescue; it may already be gone, though.
        if (!_runningMonster.empty()) {
            _runningMonster.front()->status.base.magic_ac = kRaisedArmour;
            _runningMonster.front()->status.base.physical_ac = kRaisedArmour;
        }
        co_await NextFrame();
    }
    GameTalkUI::Get().helperStart(TALK_SCENE_5_MINI);
    // The rescue movie waits until the short help has run, so that the two do not overlap.
    co_await While(IsRunningHelp);
    StartCutScene(kRescue);
    co_await WaitCutScene("", 0);
    SetGuardian(kRescueGuardian);
    co_await Until([this] { return _runningMonster.empty(); });
    GameTalkUI::Get().GameTalkStart(TALK_SCENE_5);
    // Holds the step until the talk is finished. Returning earlier would let RunScene call this
    // sequence again from its start, where it waits for another cut scene.
    co_await While([this] { return _currentScene == SCENE_5; });
}

Routine TutorialManager::RunLastFight() {
    co_await WaitCutScene("Monster_Bellow", 808);
    co_await Seconds(kLastFightPause);
    GameTalkUI::Get().helperStart(TALK_SCENE_9_MINI);
    co_await While(IsRunningHelp);
    SetGuardian(kRescueGuardian);
    // A boss that is already gone counts as beaten.
    co_await Until([this] { return _runningMonster.empty() || _runningMonster.front()->status.cur_hp <= 0; });
    // The world stands still while the guardian window is open; OnRecvPlayLastMovie sets the scale
    // back to 1 as it starts the last movie.
    Time::SetScale(0);
    StartGuardianWindow(guardianGuide2);
    // Waits for the start of the movie rather than its end, so that the boss is removed just as
    // the picture changes. WaitCutScene below then sees the same movie, or the missing flag, which
    // this line leaves set.
    co_await Until([this] { return isCutSceneMissing_ || (_currentCutScene && _currentCutScene->IsPlaying()); });
    if (!_runningMonster.empty()) ObjectManager::instance->RemoveObject(_runningMonster.front()->nOID);
    _runningMonster.clear();
    SetGuardian(0);
    co_await WaitCutScene("", 0);
    // Update would show the actors only on its next run, but scene 10 opens in this same frame.
    if (actorRoot) actorRoot->SetActive(true);
    _currentScene = SCENE_10;
}

// Reports an arrival once for each SetGuide and clears the path as it does so. A distance of
// exactly 2 counts as reached; height counts too, as the distance is taken between full positions.
bool TutorialManager::ReachedCheckpoint() {
    if (isCheckpoint_ || !_player) return false;
    if (Distance(_player->Position(), checkpoint_) > kCheckpointRadius) return false;
    isCheckpoint_ = true;
    ClearGuide();
    return true;
}

// Sets the point and rearms the checkpoint together; an isCheckpoint_ left true from the last
// point would keep the new one from being reported. Without a PathFinder the checkpoint still
// works, but no path is shown.
void TutorialManager::SetGuide(Vec3 target) {
    checkpoint_ = target;
    isCheckpoint_ = false;
    if (PathFinder::instance) PathFinder::instance->SetTarget(target);
}

void TutorialManager::ClearGuide() {
    if (PathFinder::instance) PathFinder::instance->Clear();
}

// The index picks from two parallel lists, the directors and the scene data. Other scene data is
// switched off first, so that the sets of two cut scenes never stand together.
void TutorialManager::StartCutScene(size_t index) {
    for (const Ref<Node>& data : arrSceneDataList) {
        if (data) data->SetActive(false);
    }
    if (index < arrSceneDataList.size() && arrSceneDataList[index]) arrSceneDataList[index]->SetActive(true);
    // Without its director the cut scene is passed over, so that the script does not wait for it for ever.
    if (index >= cutSceneList.size() || !cutSceneList[index]) {
        LogWarning("The tutorial has no cut scene {}", index);
        isCutSceneMissing_ = true;
        return;
    }
    const Ref<Timeline> cutScene = cutSceneList[index];
    cutScene->GetNode().SetActive(true);
    // Rewinds before playing, since a director that has played before, or was skipped to its end,
    // would otherwise satisfy the end test of WaitCutScene at once.
    cutScene->SetTime(0);
    cutScene->Play();
    // Setting this releases the first wait in WaitCutScene and makes Update hide the HUD and show
    // the skip button.
    _currentCutScene = cutScene;
}

void TutorialManager::StartGuardianWindow(Ref<Node> guide) {
    if (!guide) return;
    guide->SetActive(true);
    if (const Ref<UITutorialBase> window = guide->GetInTree<UITutorialBase>(Node::Search::All)) window->StartTutorial();
}

// Changes the local player's guardian and puts it at level 1 with each change. The fights pass 0
// when they are over.
void TutorialManager::SetGuardian(int index) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    player->ChangeGuardian(index);
    player->SetGuardianLevel(1);
}

// --- Actors of the cut scenes ---

void TutorialManager::PlayerToCinema(Ref<Timeline> director, const std::string& classType) {
    // Puts the player's own model into the cut scene in place of the actor of its class. For class
    // 1 the track "Player_class_lancer" is kept and, for instance, "Player_class_gunner" is
    // hidden. Tracks without "_class_" in their name, such as those of monsters, are left alone.
    if (!director) return;
    const std::string own = "Player_class_" + classType;
    for (TimelineTrack& track : director->tracks) {
        if (track.name.find("_class_") == std::string::npos || !track.target) continue;
        const Ref<Node> bound = track.target;
        if (track.name != own) {
            bound->SetActive(false);
            continue;
        }
        // Without a model of the player the cut scene's own actor of that class plays the part.
        if (!_playerAni) {
            bound->SetActive(true);
            continue;
        }
        // The model takes the actor's parent and a fresh transform, then the track is pointed at
        // it, so that the director moves the model. CinemaToPlayer is the way back.
        _playerAni->SetParent(bound->Parent());
        CommonUtil::InitTransform(_playerAni);
        track.target = _playerAni;
        bound->SetActive(false);
    }
}

// Gives the model back to the player after a cut scene. The root moves to the model and not the
// other way round, so that the player stands where the scene ended. With no root the model is only
// freed from its cinema parent.
void TutorialManager::CinemaToPlayer(Ref<Node> src, Ref<Node> root) {
    if (!src) return;
    if (!root) {
        src->SetParent(nullptr);
        return;
    }
    // Position and rotation are read before the reparenting; afterwards the model's transform is
    // reset below the root and the place where it stood would be lost.
    root->SetPosition(src->Position());
    root->SetRotation(src->Rotation());
    root->SetLocalScale({1, 1, 1});
    src->SetParent(root);
    CommonUtil::InitTransform(src);
}

// Makes a monster for each track whose name contains monsterName, so "Monster_Gray_1" and
// "Monster_Gray_2" would give two. Without a director the list is empty, and the fight that waits
// for an empty list is over at once.
std::vector<Shared<ObjectData>> TutorialManager::CinemaToMonster(Ref<Timeline> director, const std::string& monsterName,
                                                                 int charID) {
    std::vector<Shared<ObjectData>> monsters;
    if (!director || !ObjectManager::instance) return monsters;
    for (const TimelineTrack& track : director->tracks) {
        if (track.name.find(monsterName) == std::string::npos || !track.target) continue;
        const Ref<Node> bound = track.target;
        // The place is taken down while the actor still hangs in the cut scene. A new root
        // receives it, and the actor then becomes that root's child with a reset transform.
        const Vec3 position = bound->Position();
        const Quat rotation = bound->Rotation();
        const Vec3 scale = bound->LocalScale();
        bound->SetParent(nullptr);

        const Ref<Node> root = Node::Create(monsterName);
        const Ref<MonsterAI> brain = root->Add<MonsterAI>();
        const Ref<CharAnimator> controller = root->Add<CharAnimator>();
        controller->animator = bound->GetInTree<Animator>(Node::Search::All);
        controller->SetHash();

        auto object = MakeShared<ObjectData>();
        object->charID = charID;
        object->gameObject = root;
        object->animator = controller;
        object->nOID = ObjectManager::instance->GetUID();
        object->isMonster = true;
        // The animator, the brain and the ObjectManager refer to the same record. Its nOID is also
        // what OnRecvDeadObject compares, so it must be given out before the record is registered.
        controller->objData = object;
        brain->objectData = object;
        brain->npcID = charID;

        root->SetPosition(position);
        root->SetRotation(rotation);
        root->SetLocalScale(scale);
        bound->SetParent(root);
        CommonUtil::InitTransform(bound);

        ObjectManager::instance->AddObject(object->nOID, object);
        GiveEventsTheId(*root, object->nOID);
        brain->moveSpeed = kMonsterMoveSpeed;
        brain->sightRange = kCinemaMonsterSight;
        object->status.base.move_speed = kMonsterRate;
        object->status.base.attack_speed = kMonsterRate;
        object->status.cur_hp = kCinemaMonsterPool;
        object->status.cur_mp = kCinemaMonsterPool;
        monsters.push_back(object);
    }
    return monsters;
}

void TutorialManager::SpawnGroups() {
    SpawnGroup(arrBugbear, 806);
    SpawnGroup(arrNox, 803);
    SpawnGroup(arrFiend, 805);
}

// Unlike CinemaToMonster, this uses the placed nodes themselves as roots and adds to
// _runningMonster, so that the three groups form one fight that ends with the last of them.
void TutorialManager::SpawnGroup(const std::vector<Ref<Node>>& group, int charID) {
    for (const Ref<Node>& node : group) {
        // A member that the scene lost is left out, so that the fight does not wait for it.
        if (!node) continue;
        const Ref<MonsterAI> brain = node->GetOrAdd<MonsterAI>();
        auto object = MakeShared<ObjectData>();
        object->charID = charID;
        object->gameObject = node;
        object->animator = node->GetOrAdd<CharAnimator>();
        object->nOID = ObjectManager::instance->GetUID();
        object->isMonster = true;
        brain->objectData = object;
        brain->npcID = charID;
        GiveEventsTheId(*node, object->nOID);
        brain->moveSpeed = kMonsterMoveSpeed;
        brain->sightRange = kGroupSight;
        object->status.base.move_speed = kMonsterRate;
        object->status.base.attack_speed = kMonsterRate;
        ObjectManager::instance->AddObject(object->nOID, object);
        // Shown last, once the brain has its record and the object is registered, so that the
        // monster does not become active half set up.
        node->SetActive(true);
        _runningMonster.push_back(object);
    }
}

// --- Messages ---

void TutorialManager::OnRecvSceneStart(int sceneNum) {
    // The numbers are scene numbers, sent by whoever announces that the player has arrived. They
    // do not change _currentScene here, except that 11 ends the tutorial; the waiting steps pick
    // up the cut scene or the window that is started.
    switch (sceneNum) {
        case 3:
            ClearGuide();
            StartCutScene(kGray);
            PlayerToCinema(cutSceneList.size() > kGray ? cutSceneList[kGray] : nullptr, player_class);
            break;
        case 5:
            ClearGuide();
            CommonUtil::SendMSG(Messages::OnRecvCloseIndoor, 5);
            StartCutScene(kMara);
            break;
        case 6:
            Time::SetScale(0);
            StartGuardianWindow(guardianGuide1);
            break;
        case 7:
            ClearGuide();
            // The false makes OnRecvCombineGudian below return at once, so this message cannot
            // send the script back to the start of scene 7.
            CommonUtil::SendMSG(Messages::OnRecvCombineGudian, false);
            if (const Shared<ObjectData> own = LocalObject()) own->MakeModel(own->bodyFilePath, true);
            if (const Shared<PlayerData> player = LocalPlayer()) player->MakeGuardian();
            break;
        case 9:
            ClearGuide();
            StartCutScene(kBellow);
            break;
        case 11:
            ClearGuide();
            OnRecvFinishTutorial();
            break;
        default: break;
    }
}

// Links the end of a talk to the next scene. The talk TALK_SCENE_10_1 has no case, since scene 10
// goes on only after the second one.
void TutorialManager::OnRecvCompleteTalk(int index) {
    switch (index) {
        case TALK_SCENE_2: _currentScene = SCENE_3; break;
        case TALK_SCENE_4: _currentScene = SCENE_5; break;
        case TALK_SCENE_5:
            // The guardian lent for the rescue is dropped before the one of the guardian lesson is
            // set.
            SetGuardian(0);
            SetGuardian(kTutorialGuardian);
            _currentScene = SCENE_6;
            break;
        case TALK_SCENE_8: _currentScene = SCENE_9; break;
        case TALK_SCENE_10_2: _currentScene = SCENE_11; break;
        default: break;
    }
}

// Takes the dead object out of the fight. An id that is not in the list, such as that of a boss
// already removed, changes nothing.
void TutorialManager::OnRecvDeadObject(int OID) {
    const auto found = std::ranges::find(_runningMonster, OID, [](const Shared<ObjectData>& o) { return o->nOID; });
    if (found != _runningMonster.end()) _runningMonster.erase(found);
}

void TutorialManager::OnRecvCombineGudian(bool isActive) {
    if (!isActive) return;
    GameTalkUI::Get().helperStart(TALK_SCENE_6_MINI);
    Time::SetScale(1);
    _currentScene = SCENE_7;
}

void TutorialManager::OnRecvPlayLastMovie() {
    Time::SetScale(1);
    StartCutScene(kLastMovie);
}

// Jumps to the end instead of stopping, so WaitCutScene leaves by its usual path and still hands
// over the monsters, hides the texts and clears _currentCutScene.
void TutorialManager::OnRecvSkip() {
    if (_currentCutScene) _currentCutScene->SetTime(_currentCutScene->Duration());
}

void TutorialManager::ShowTitle(int num) {
    if (!titleLabel) return;
    titleLabel->SetText(ObjectManager::instance->getText(num));
    titleLabel->GetNode().SetActive(true);
    if (titleBand) titleBand->SetActive(true);
}

void TutorialManager::HideTitle() {
    if (titleLabel) titleLabel->GetNode().SetActive(false);
    if (titleBand) titleBand->SetActive(false);
}

void TutorialManager::ShowCaption(int num) {
    if (!captionLabel) return;
    captionLabel->SetText(ObjectManager::instance->getText(num));
    captionLabel->GetNode().SetActive(true);
}

void TutorialManager::HideCaption() {
    if (captionLabel) captionLabel->GetNode().SetActive(false);
}

// Undoes the tutorial's hold on the player and enters the game proper. Both records are fetched
// first and held by shared pointers, because the steps below take the object from the
// ObjectManager and clear the player's link to it.
void TutorialManager::OnRecvFinishTutorial() {
    if (UIGame::instance) UIGame::instance->TurorialEnd();
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> own = LocalObject();
    if (player) {
        player->ActiveSkillList.clear();
        // Empties each skill slot in memory and in the saved settings, so that a later load does
        // not bring the tutorial's slots back. The key joins name and slot: slot 2 of a player
        // "Abc" is "USE_SKILL_Abc2".
        for (int slot = 0; slot < std::ssize(player->UseSkillList); ++slot) {
            player->UseSkillList[slot] = 0;
            Settings::instance->SetInt("USE_SKILL_" + player->szName + std::to_string(slot), 0);
        }
    }
    if (own && own->animator) own->animator->StopMoveTarget();
    QuestManager::instance->RemoveAll();
    if (own) own->nPID = 0;
    if (player) {
        // The removal needs the id, so nOID is zeroed only afterwards.
        ObjectManager::instance->RemoveObject(player->nOID);
        player->nOID = 0;
        player->objectData = nullptr;
    }
    // Single mode ends before SendGameEnter is called, so that entering the game is no longer part
    // of the single-player tutorial.
    Network_Send::instance->SetSingleMode(false);
    _currentScene = SCENE_END;
    if (UIGame::instance) UIGame::instance->GetNode().SetActive(true);
    HalcyraManager::SendGameEnter();
}

// --- TutorialScene ---

void TutorialScene::Describe(Type<TutorialScene>& type) {
    type.Field("SceneNumber", &TutorialScene::SceneNumber);
    type.Field("InDoor", &TutorialScene::InDoor).Optional();
    type.Field("OutDoor", &TutorialScene::OutDoor).Optional();
    type.Method("OnRecvSceneOpen", &TutorialScene::OnRecvSceneOpen);
    type.Method("OnRecvSceneClose", &TutorialScene::OnRecvSceneClose);
    type.Method("OnRecvCloseIndoor", &TutorialScene::OnRecvCloseIndoor);
}

// Shows the children when the number is its own, but hides InDoor whichever scene opens. The
// hiding comes second, so an InDoor that is itself one of the children ends up hidden.
void TutorialScene::OnRecvSceneOpen(int num) {
    if (num == SceneNumber) {
        for (const Ref<Node>& child : GetNode().ChildList()) child->SetActive(true);
    }
    if (InDoor) InDoor->SetActive(false);
}

void TutorialScene::OnRecvSceneClose(int num) {
    if (num != SceneNumber) return;
    // Only the children are switched. The node that carries this component stays active itself.
    for (const Ref<Node>& child : GetNode().ChildList()) child->SetActive(false);
}

// Brings InDoor into view for the matching scene; OnRecvSceneStart sends 5 just before the boss's
// cut scene starts. The next scene to open hides it again.
void TutorialScene::OnRecvCloseIndoor(int num) {
    if (num == SceneNumber && InDoor) InDoor->SetActive(true);
}

// --- TutorialTrigger ---

void TutorialTrigger::Describe(Type<TutorialTrigger>& type) {
    type.Field("SceneNumber", &TutorialTrigger::SceneNumber);
    type.Field("FunctionName", &TutorialTrigger::FunctionName);
    type.Field("isCheck", &TutorialTrigger::isCheck);
}

// Rearms the trigger whenever it is shown, so one that has fired can fire again after its scenery
// was hidden and reopened.
void TutorialTrigger::OnShow() {
    isCheck = false;
}

void TutorialTrigger::OnVolumeEnter(Collider& /*other*/) {
    if (isCheck) return;
    // Set before the name is looked up, so a wrong FunctionName is logged once for each showing
    // and not at every entry.
    isCheck = true;
    const MessageDeclaration* message = FindDeclaredMessage(FunctionName);
    if (!message) return LogError("The trigger {} names the undeclared message '{}'", GetNode().Name(), FunctionName);
    // SceneNumber travels as the argument: a trigger with "OnRecvSceneStart" and 9 clears the
    // guide and starts the cut scene that RunLastFight is waiting for.
    CommonUtil::SendMSG(*message, SceneNumber);
}

}  // namespace halcyra
