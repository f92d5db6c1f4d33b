/*
 * Drives what happens around cut scenes and films. Three of the components look up the Timeline on
 * their own node at the start: one waits for it to stop and turns its actors into monsters, one
 * jumps it to its end, and one plays it again after a pause. The camera shake and the skip are
 * registered as methods in Describe, so they can be called by name. The film player builds its
 * video and sound parts itself when it starts.
 */
#include "modes/cinema/cinema_components.h"

#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera_noise.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/timeline/timeline.h"
#include "engine/video/video_player.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(CinemaMonster);
HALCYRA_COMPONENT(CinemaShake);
HALCYRA_COMPONENT(CinemaSkip);
HALCYRA_COMPONENT(DirectorController);
HALCYRA_COMPONENT(PlayMovie);

namespace {

void ShowHud(bool show) {
    if (UIGame::instance) UIGame::instance->SetActive(show);
}

}  // namespace

// --- CinemaMonster ---

void CinemaMonster::MonsterInfo::Describe(Type<MonsterInfo>& type) {
    type.Field("obj", &MonsterInfo::obj).Optional();
    type.Field("index", &MonsterInfo::index);
}

void CinemaMonster::Describe(Type<CinemaMonster>& type) {
    type.Field("Monsters", &CinemaMonster::Monsters);
}

void CinemaMonster::OnStart() {
    _cinema = Get<Timeline>();
}

void CinemaMonster::Update() {
    if (_create || !_cinema) return;
    if (_cinema->IsPlaying()) {
        ShowHud(false);
        // Remembers that the timeline has been seen playing. Without this, one that has not begun
        // yet would look finished, and the monsters would come at once.
        check = true;
        return;
    }
    if (!check) return;
    for (const MonsterInfo& info : Monsters) MakeMonster(info);
    ShowHud(true);
    // Set before the node is switched off, so switching it on again makes no second set of
    // monsters.
    _create = true;
    GetNode().SetActive(false);
}

// Builds a new root with brain and controller, registers it as an object and hangs the actor
// beneath it. For index 7 both the node and the object are named CinemaMonster7.
void CinemaMonster::MakeMonster(const MonsterInfo& info) {
    // An actor that the scene lost is skipped, so that the others still fight.
    if (!info.obj || !ObjectManager::instance) return;
    const Ref<Node> root = Node::Create("CinemaMonster" + std::to_string(info.index));
    const Ref<MonsterAI> brain = root->Add<MonsterAI>();
    const Ref<CharAnimator> controller = root->Add<CharAnimator>();
    // The Animator stays on the actor's tree; the controller on the root only refers to it. It is
    // assigned before SetHash is called.
    controller->animator = info.obj->GetInTree<Animator>(Node::Search::All);
    controller->SetHash();

    auto object = MakeShared<ObjectData>();
    object->charID = info.index;
    object->szName = root->Name();
    // A fresh id for each actor, so two with the same index still get separate entries in the
    // ObjectManager.
    object->nOID = ObjectManager::instance->GetUID();
    object->gameObject = root;
    object->animator = controller;
    object->isMonster = true;
    controller->objData = object;
    ObjectManager::instance->AddObject(object->nOID, object);
    brain->objectData = object;
    brain->npcID = info.index;

    // The root takes over the actor's place and rotation before the actor is reparented and its
    // transform reset; afterwards they could no longer be read from it.
    root->SetPosition(info.obj->Position());
    root->SetRotation(info.obj->Rotation());
    if (const auto events = info.obj->GetInTree<CharEvents>(Node::Search::All)) events->nOID = object->nOID;
    info.obj->SetParent(root);
    CommonUtil::InitTransform(info.obj);
}

// --- CinemaShake ---

void CinemaShake::Describe(Type<CinemaShake>& type) {
    type.Field("arrVCam", &CinemaShake::arrVCam);
    type.Field("shakeTime", &CinemaShake::shakeTime);
    type.Field("AmplitudeGain", &CinemaShake::AmplitudeGain);
    type.Field("FrequencyGain", &CinemaShake::FrequencyGain);
    type.Method("RunShake", &CinemaShake::RunShake);
}

void CinemaShake::RunShake() {
    // A call during a running shake begins the time anew: with a shakeTime of 2, a second call
    // after 1.5 seconds ends the shake at 3.5.
    RestartRoutine("RunningShake", RunningShake());
}

Routine CinemaShake::RunningShake() {
    const auto setGains = [this](float amplitude, float frequency) {
        for (const Ref<CameraNoise>& noise : arrVCam) {
            if (!noise) continue;
            noise->amplitudeGain = amplitude;
            noise->frequencyGain = frequency;
        }
    };
    setGains(AmplitudeGain, FrequencyGain);
    co_await Seconds(shakeTime);
    // Sets both gains to zero, not back to what the cameras had before the shake.
    setGains(0, 0);
}

// --- CinemaSkip and DirectorController ---

void CinemaSkip::Describe(Type<CinemaSkip>& type) {
    type.Method("RunSkip", &CinemaSkip::RunSkip);
}

void CinemaSkip::OnStart() {
    _director = Get<Timeline>();
}

void CinemaSkip::RunSkip() {
    if (_director) _director->SetTime(_director->Duration());
}

void DirectorController::Describe(Type<DirectorController>& type) {
    type.Field("delayTime", &DirectorController::delayTime);
}

void DirectorController::OnStart() {
    _cinama = Get<Timeline>();
}

void DirectorController::Update() {
    if (!_cinama) return;
    if (_cinama->IsPlaying()) {
        // Only unbroken standstill counts, as each playing frame sets the time back. With a
        // delayTime of 2 and frames of 0.5, a total of 2 is not enough and the next frame plays
        // it.
        _time = 0;
        return;
    }
    _time += Time::Delta();
    if (_time > delayTime) _cinama->Play();
}

// --- PlayMovie ---

void PlayMovie::Describe(Type<PlayMovie>& type) {
    type.Field("videoClip", &PlayMovie::videoClip);
    type.Field("IsLoop", &PlayMovie::IsLoop);
    type.Field("finishEvent", &PlayMovie::finishEvent);
}

void PlayMovie::OnStart() {
    const Ref<VideoPlayer> player = GetNode().Add<VideoPlayer>();
    const Ref<SoundSource> speaker = GetNode().Add<SoundSource>();
    player->clip = videoClip;
    player->loop = IsLoop;
    player->speaker = speaker;
    // Without a Renderer there is no surface for the picture, but the player still starts.
    if (const Ref<Renderer> renderer = Get<Renderer>()) {
        renderer->GetMaterial()->SetTexture(Material::kMainTexture, player->Picture());
    }
    // An empty event leaves the player's own onEnd untouched.
    if (!finishEvent.Empty()) player->onEnd = finishEvent;
    player->Play();
}

}  // namespace halcyra
