/*
 * Handles the animation events that do not spawn effects from a record: sounds, footsteps, camera
 * shake, hit checks and messages to the character above the model. Handlers pass nOID or the
 * model's position on to the sound, camera and hit code, and return quietly when a manager they
 * need is absent.
 */
#include "app/class_tree/ui_character_select.h"
#include "characters/char_animator.h"
#include "characters/skills/hit_resolution.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/skill_table.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/char_events.h"
#include "presentation/sound/sound_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kRippleEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Water_wave.prefab";
constexpr int kPlainFootSound = 3001;

}  // namespace

void CharEvents::RunSound(int soundNum) {
    if (SoundManager::instance) SoundManager::instance->RunSound(soundNum, GetNode().Position());
}

void CharEvents::FootStep() {
    // The ripple is tracked, so ReturnObjectPool ends it along with the model's other effects. It
    // is first placed at the model and then moved to the height of the water.
    if (const Ref<Node> ripple = isInsideWater ? CreateEffectObj(kRippleEffect, false, nullptr, 0, true) : nullptr) {
        ripple->SetPosition(Flat(GetNode().Position()) + kUp * waterHeight);
    }
    const Shared<PlayerData> player = LocalPlayer();
    // The sound comes from the map of the local player, whoever is walking. Without a player or a
    // row for the map the plain sound is used.
    const auto map = player ? GetTable<TXGameTable::XML_Map_Table>()->Find(player->nMapID()) : nullptr;
    RunSound(map ? map->Foot_sound : kPlainFootSound);
}

void CharEvents::CameraShake(int skillNum) {
    const Shared<ObjectData> own = LocalObject();
    // Several characters can play the same clip, so only the model driven by the local player's
    // own animator may shake the camera.
    if (!own || !own->animator || own->animator != Controller()) return;
    if (UICharacterSelect::instance || !CameraController::instance) return;
    if (const auto skill = GetTable<TXGameTable::XML_Skill_Table>()->Find(skillNum)) {
        CameraController::instance->Shake(static_cast<float>(skill->camerashakeskill),
                                          static_cast<float>(skill->cameratimeskill));
    }
}

// The three hit events differ only in the function that resolves them; each passes on this model's
// nOID and the skill number from the clip.
void CharEvents::CheckHit(int skillNum) {
    SendClipHitCheck(nOID, skillNum);
}

void CharEvents::RunHit(int skillNum) {
    ResolvePlainHit(nOID, skillNum);
}

void CharEvents::RunHitSingleMode(int skillNum) {
    ResolveSkillHit(nOID, skillNum);
}

// Looked up each time, because a pooled model serves one character after another.
void CharEvents::Forward(std::string_view message, const Argument& argument) {
    // A model without a parent belongs to no character at the moment, and the message is dropped.
    if (GetNode().Parent()) GetNode().Root().Send(message, argument);
}

}  // namespace halcyra
