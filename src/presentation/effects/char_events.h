// Receives a model's animation events, and turns them into effects, projectiles, decals and sounds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "presentation/effects/effet_parameter.h"

namespace halcyra {

class AutoDestroy;
class CharAnimator;
class Material;
class ParticleEmitter;
class Renderer;

namespace TXGameTable {
struct XML_Skill;
}

// It sits on the model, beside the animator. Each section below is one file of char_events/.
class CharEvents : public Component {
public:
    // How a material looked before any flash, tint or glow.
    struct RimEffectInfo {
        float orgRimPower = 0;
        Color orgRimColor = kBlack;
        Color orgColor = kWhite;
    };

    static void Describe(Type<CharEvents>& type);

    // --- Model ---

    // Finds the model's meshes and rim materials anew, and shows a model that was hidden.
    void init();
    void TurnOnMesh();
    bool isHide() const { return isHide_; }
    void SetHide(bool isHidden);
    // Only the look; `isHide` stays as it is.
    void HideObj(bool isHidden);
    // These dissolve one attached object, such as a weapon.
    void StartHideObject(Ref<Node> object);
    void StartShowObject(Ref<Node> object);

    int nOID = 0;
    Row<TXGameTable::XML_Skill> currentSkill;
    std::map<std::shared_ptr<Material>, RimEffectInfo> rimEffectList;
    // Set by a map's water.
    bool isInsideWater = false;
    float waterHeight = 0;

    // From the model's template.
    Ref<Node> WeaponSocket;
    Ref<ParticleEmitter> stateChangeParticle;
    std::string Vehicle_idle = "Vehicle_idle";
    std::string Vehicle_run = "Vehicle_run";
    std::string Vehicle_attack = "Vehicle_attack";

    // --- Effects. `json` is an effetParameter. Whatever gives a node gives none when nothing was spawned. ---

    // Unless the player has switched the effects of skills off.
    void RunEffect(const std::string& json);
    // Unless the model is hidden. What moves the effect is bound to the character.
    void RunEffectObject(const std::string& json);
    // The projectile in the effect lands the running skill when it arrives.
    void RunShoot(const std::string& json);
    Ref<Node> RunEventEffect(const std::string& json);
    // The effect follows `rootObj`; without one it is placed relative to the model, and stays there.
    Ref<Node> CreateEventEffect(const std::string& path, float effectSize, Ref<Node> rootObj = {},
                                Vec3 effectOffset = kZero, Vec3 effectRotation = kZero);
    // At `root`, or else where the model is. A random rotation points at about `angle`.
    Ref<Node> CreateEffectObj(const std::string& path, bool isRandomRotation, Ref<Node> root, float angle,
                              bool isTracked);
    // Ends the tracked effects that are still this character's.
    void ReturnObjectPool();
    void WeaponHide();
    void WeaponShow();
    void MakeSmokeEffect();

    std::vector<Ref<AutoDestroy>> adEffectList;
    bool isWeaponShow = true;

    // --- Range decals ---

    // Marks on the ground where the skill will land. `target` may be empty.
    void ShowAttackRange(int skillNum, Ref<Node> target);

    // --- Other events ---

    // The sound plays where the model is.
    void RunSound(int soundNum);
    void FootStep();
    // Only the local player's skills shake the camera.
    void CameraShake(int skillNum);
    void CheckHit(int skillNum);
    void RunHit(int skillNum);
    void RunHitSingleMode(int skillNum);
    void CollectMotionComplete() { Forward("CollectComplete"); }

private:
    struct EffectData {
        effetParameter record;
        Ref<Node> rootObj;
    };

    void OnCreate() override { init(); }
    void OnShow() override;
    void Update() override;
    void OnDestroy() override { ReturnObjectPool(); }

    Ref<CharAnimator> Controller() const;
    Ref<Node> Spawn(const EffectData& data);
    void BindMover(Node& effect) const;
    void SpawnWeaponEffect(const char* socketState);
    void ShowOwnAttackRange(int skillNum) { ShowAttackRange(skillNum, nullptr); }

    // These are passed on to the character's root node, whether or not anything there answers.
    void Forward(std::string_view message, const Argument& argument = {});
    void OnLookAtTarget() { Forward("LookAtTarget"); }
    void RunWhiteBackground(float during) { Forward("RunWhiteBackground", during); }
    void RunBlackBackground(float during) { Forward("RunBlackBackground", during); }
    void SetFovScale(const std::string& record) { Forward("SetFovScale", record); }
    void ShakeCamera(float shakeSize) { Forward("ShakeCamera", shakeSize); }
    void ShakeCameraWithTime(const std::string& record) { Forward("ShakeCameraWithTime", record); }
    void SetCameraOffset(const std::string& record) { Forward("SetCameraOffset", record); }
    void SetMolt(const std::string& parts) { Forward("SetMolt", parts); }
    void TeleportTarget(float fDist) { Forward("TeleportTarget", fDist); }
    void OnRecvSkillStart() { Forward("OnRecvSkillStart"); }
    void OnRecvSkillEnd() { Forward("OnRecvSkillEnd"); }
    void OnRecvTakeAimStart() { Forward("setTargetPos"); }

    bool isHide_ = false;
    std::vector<Ref<Renderer>> rendererList_;
    // The oldest first.
    std::vector<EffectData> delayEffectList_;
};

}  // namespace halcyra
