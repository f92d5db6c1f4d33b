// How the character is drawn: flashes, dissolves, tints, fever and cloaking.
#include <cmath>
#include <numbers>

#include "app/resources/resource_manager.h"
#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/meshes.h"
#include "presentation/looks/after_image_component.h"
#include "world/object_components.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Changes how the character is drawn, mostly by writing to the materials in
// `charEvent_->rimEffectList`, whose saved values are what the tints return to. Flashes,
// dissolves, the red pulse and fever are named routines that write a little each frame or wait for
// a flag, so stopping one by name leaves its last value in place until something resets it.
// Cloaking works differently: it replaces whole materials and keeps the worn ones in `orgMat_`.
// Most steps check `charEvent_` anew, since it can be gone after a wait.
constexpr const char* kRunRimEffect = "RunRimEffect";
constexpr const char* kRunHideEffect = "RunHideEffect";
constexpr const char* kRunShowEffect = "RunShowEffect";
constexpr const char* kRunHide = "RunHide";
constexpr const char* kRunningChangeColor_Red = "RunningChangeColor_Red";
constexpr const char* kRunFeverMode = "RunFeverMode";
constexpr const char* kDelayDeleteBuff = "delayDeleteBuff";

constexpr float kFlashSeconds = 0.25f;
constexpr float kHighestFlash = 0.99f;
constexpr float kPulsesPerSecond = 2;
constexpr Color kPulseRed{1, 0, 0, 1};

// Handed to the trail as its length; RunFeverMode doesn't count it down itself.
constexpr float kFeverSeconds = 60;
constexpr float kFeverTrailInterval = 0.05f;
constexpr float kFeverTrailFade = 0.5f;
constexpr float kFeverRimPower = 3;
constexpr Color kFeverRimColor{1, 0.52f, 0.52f, 1};

constexpr float kCloakBump = 128;
// Used for the local player's own body and guardian; others get an alpha of 0.
constexpr float kOwnCloakAlpha = 0.5f;
constexpr std::string_view kBumpMap = "_BumpMap";

constexpr uint8_t kOwnNode = 0;
constexpr uint8_t kHitSocket = 1;
constexpr float kBuffRemovalDelay = 1;

constexpr const char* kMapRoot = "MAP";

// The skinned meshes and then the rigid ones, of those that are switched on.
void CollectRenderers(const Ref<Node>& root, std::vector<Ref<Renderer>>& renderers) {
    if (!root) return;
    for (const Ref<SkinnedMesh>& mesh : root->GetAllInTree<SkinnedMesh>()) renderers.emplace_back(mesh);
    for (const Ref<StaticMesh>& mesh : root->GetAllInTree<StaticMesh>()) renderers.emplace_back(mesh);
}

}  // namespace

// --- Flash ---

void CharAnimator::StartRimEffect() {
    StartRoutine(kRunRimEffect, RunRimEffect());
}

// The value falls from near 1 without bound towards the middle of the flash, and comes back to 0.99 at its end.
Routine CharAnimator::RunRimEffect() {
    // Fever writes its own rim values to the same materials, so no flash starts while its trail
    // plays.
    if (isFeverMode() || !charEvent_) co_return;
    float elapsed = 0;
    while (true) {
        if (elapsed >= kFlashSeconds) {
            // The flash ends a frame after its last step, by writing 0; without this the materials
            // would keep the 0.99.
            SetRimMaterials("_Hit", 0);
            co_return;
        }
        if (!charEvent_) co_return;
        // Clamped so that the last step lands exactly on the end, whatever the length of the
        // frame.
        elapsed = std::min(elapsed + Time::Delta(), kFlashSeconds);
        const float swing = std::sin(elapsed / kFlashSeconds * std::numbers::pi_v<float>);
        // A sixth of the way in, at about 0.04 seconds, the swing is 0.5, its tangent is 1 and the
        // value is 0. Near both ends the swing is close to 0 and the cap of 0.99 applies.
        const float value = std::min(kHighestFlash, 1 - std::tan(swing * std::numbers::pi_v<float> / 2));
        SetRimMaterials("_Hit", value);
        co_await NextFrame();
    }
}

Routine CharAnimator::RunRimEffectAppear() {
    co_return;
}

// --- Dissolves ---

void CharAnimator::StartHide() {
    StartRoutine(kRunHideEffect, RunHideEffect());
}

void CharAnimator::StartShow() {
    // Both dissolves write the same property, so a hide still under way has to stop before the
    // body is brought back.
    StopRoutine(kRunHideEffect);
    StartRoutine(kRunShowEffect, RunShowEffect());
}

// 0 is the whole body and 1 the dissolved one.
Routine CharAnimator::RunHideEffect() {
    return DissolveBody(0, 1);
}

Routine CharAnimator::RunShowEffect() {
    return DissolveBody(1, 0);
}

// Writes the start value first, and the end value exactly, a frame's time apart each step.
Routine CharAnimator::DissolveBody(float from, float to) {
    if (!charEvent_) co_return;
    const float step = to > from ? 1.0f : -1.0f;
    for (float value = from; step > 0 ? value < to : value > to;) {
        SetRimMaterials(kHideValue, value);
        value += step * Time::Delta();
        co_await NextFrame();
    }
    SetRimMaterials(kHideValue, to);
}

// Waits until the current animation has played through once, then dissolves the body. It stops
// waiting if the animator is gone, inactive or disabled, since the clip might then never reach its
// end.
Routine CharAnimator::RunHide() {
    co_await NextFrame();
    while (animator && animator->GetNode().Active() && animator->Enabled() &&
           animator->CurrentState().normalizedTime < 1) {
        co_await NextFrame();
    }
    // The dissolve runs as a routine of its own, which is why stopping this one is not enough to
    // end it.
    const RoutineHandle dissolve = StartRoutine(kRunHideEffect, RunHideEffect());
    co_await Until([dissolve] { return !dissolve; });
    hideEffect_ = {};
}

// A revived body must not go on dissolving: the death's dissolve is stopped together with the one it started.
void CharAnimator::UndoDissolve() {
    StopRoutine(kRunHide);
    StopRoutine(kRunHideEffect);
    hideEffect_ = {};
    SetRimMaterials(kHideValue, 0);
}

// --- Red pulse ---

void CharAnimator::RunChangeColor_Red() {
    StartRoutine(kRunningChangeColor_Red, RunningChangeColor_Red());
}

// Has no end of its own: it goes on until StopChangeColor_Red or until `charEvent_` is gone.
Routine CharAnimator::RunningChangeColor_Red() {
    if (!charEvent_) co_return;
    for (float time = 0;; co_await NextFrame()) {
        if (!charEvent_) co_return;
        time += kPulsesPerSecond * Time::Delta();
        const float share = PingPong(time);
        for (const auto& [material, saved] : charEvent_->rimEffectList) {
            // Mixed from the saved colour rather than the present one, so the red doesn't build up
            // from frame to frame.
            material->SetMainColor(Lerp(saved.orgColor, kPulseRed, share));
        }
    }
}

void CharAnimator::StopChangeColor_Red() {
    // Stopped before the reset, or the next frame's step would tint the materials again.
    StopRoutine(kRunningChangeColor_Red);
    ResetColor();
}

void CharAnimator::ResetColor() {
    if (!charEvent_) return;
    for (const auto& [material, saved] : charEvent_->rimEffectList) material->SetMainColor(saved.orgColor);
}

// --- Fever ---

void CharAnimator::StartFeverMode() {
    if (runningFeverMode) return;
    // A flag left from an earlier fever would end the new one at once, so it is cleared before the
    // start.
    finishFeverMode = false;
    runningFeverMode = StartRoutine(kRunFeverMode, RunFeverMode(kFeverSeconds));
}

Routine CharAnimator::RunFeverMode(float time) {
    _feverModeTime = time;
    if (motionBlur) motionBlur->Play(_feverModeTime, kFeverTrailInterval, kFeverTrailFade);
    if (charEvent_) {
        for (const auto& [material, saved] : charEvent_->rimEffectList) {
            material->SetMainColor(kBlack);
            material->SetFloat("_Rim", kFeverRimPower);
            material->SetColor("_RimColor", kFeverRimColor);
        }
    }
    // The fever lasts until FinishFeverMode sets the flag, not until `_feverModeTime` has passed.
    // The saved looks are put back only after this wait.
    co_await Until([this] { return finishFeverMode; });
    if (motionBlur) motionBlur->Stop();
    if (charEvent_) {
        for (const auto& [material, saved] : charEvent_->rimEffectList) {
            material->SetMainColor(saved.orgColor);
            material->SetFloat("_Rim", saved.orgRimPower);
            material->SetColor("_RimColor", saved.orgRimColor);
        }
    }
    // Emptied last, as StartFeverMode refuses a new fever while the handle is set.
    runningFeverMode = {};
}

void CharAnimator::FinishFeverMode() {
    if (runningFeverMode) finishFeverMode = true;
}

// Ends the trail and clears the time; the tint is left to RunFeverMode, which takes it back once
// it is told to finish.
void CharAnimator::StopFeverMode() {
    _feverModeTime = 0;
    if (motionBlur) motionBlur->Stop();
}

// Follows the trail and not the routine, so a character without `motionBlur` never counts as being
// in fever.
bool CharAnimator::isFeverMode() const {
    return motionBlur && motionBlur->isPlaying();
}

void CharAnimator::FindMotionBlur() {
    motionBlur = GetNode().GetInTree<AfterImageComponent>();
}

// --- Cloak ---

void CharAnimator::StartCloaking() {
    for (const Ref<ObjectDataEffect>& part : GetNode().GetAllInTree<ObjectDataEffect>()) part->obj = objData;
    // Any earlier cloak comes off first, so that the materials read below are the worn ones and
    // not cloaks.
    ClearCloakingData();

    std::vector<Ref<Renderer>> renderers;
    CollectRenderers(&GetNode(), renderers);
    if (playerData) CollectRenderers(playerData->guardianObject, renderers);

    // The check for `playerData` keeps a character without one from matching a missing local
    // player.
    const bool isOwn = playerData && playerData == LocalPlayer();
    for (const Ref<Renderer>& renderer : renderers) {
        const std::shared_ptr<Material> worn = renderer->SharedMaterial();
        if (!worn) continue;
        // A renderer may be collected twice, if the guardian hangs in the character's own tree. By
        // then it wears its cloak, so only the first material found is saved.
        const bool isSaved = std::ranges::any_of(orgMat_, [&](const auto& saved) { return saved.first == renderer; });
        if (!isSaved) orgMat_.emplace_back(renderer, worn);
        // One cloak for each renderer, because each carries over the textures of the material it
        // covers.
        auto cloak = std::make_shared<Material>(shaders::kCloaking);
        cloak->SetMainTexture(worn->MainTexture());
        cloak->SetTexture(kBumpMap, worn->GetTexture(kBumpMap));
        cloak->SetFloat("_BumpAmt", kCloakBump);
        cloak->SetFloat("_Alpha", isOwn ? kOwnCloakAlpha : 0);
        renderer->SetMaterial(cloak);
    }
}

void CharAnimator::FinishCloaking() {
    objData->RemoveBuffState(BSF_CLOAKING);
    ClearCloakingData();
}

void CharAnimator::ClearCloakingData() {
    // The list is emptied before the materials go back, so a second call finds nothing to do.
    // Renderers that were destroyed meanwhile are skipped.
    for (const auto& [renderer, material] : std::exchange(orgMat_, {})) {
        if (renderer) renderer->SetMaterial(material);
    }
}

// --- Effects and the background ---

void CharAnimator::MakeEffect(const std::string& path, uint8_t socketType) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(path + ".prefab");
    if (!original) return;
    Ref<Node> socket = &GetNode();
    if (socketType == kHitSocket) {
        socket = HitTr();
    } else if (socketType != kOwnNode) {
        socket = TopSocketTr();
    }
    const Ref<Node> effect = Instantiate(original, socket ? socket : Ref<Node>(&GetNode()));
    CommonUtil::InitTransform(effect);
}

void CharAnimator::MakeGuardianSummonEffect() {
    if (!playerData || !playerData->guardianObject) return;
    if (const Ref<GuardianAI> brain = playerData->guardianObject->Get<GuardianAI>()) brain->MakeGuardianSummonEffect();
}

void CharAnimator::SetBlack(bool isBlack) {
    // The last map found is remembered, so it can be switched on again even when the search finds
    // nothing.
    if (const Ref<Node> map = Scenes::FindNode(kMapRoot)) mapObj_ = map;
    if (mapObj_) mapObj_->SetActive(!isBlack);
}

void CharAnimator::LateUpdate() {
    if (_blackTime <= 0) return;
    _blackTime -= Time::Delta();
    if (_blackTime <= 0) SetBlack(false);
}

void CharAnimator::EffectClear() {
    objData->ClearBuff();
    // Switching off the socket hides all that hangs on it at once.
    if (const Ref<Node> top = TopSocketTr()) top->SetActive(false);
}

void CharAnimator::StartDelayDeleteBuff(int index) {
    StartRoutine(kDelayDeleteBuff, delayDeleteBuff(index));
}

Routine CharAnimator::delayDeleteBuff(int buffindex) {
    co_await Seconds(kBuffRemovalDelay);
    objData->RemoveBuff(buffindex);
}

// Does nothing without `charEvent_`, which lets the dissolves go on calling it after a wait
// without a check of their own.
void CharAnimator::SetRimMaterials(std::string_view property, float value) {
    if (!charEvent_) return;
    for (const auto& [material, saved] : charEvent_->rimEffectList) material->SetFloat(property, value);
}

}  // namespace halcyra
