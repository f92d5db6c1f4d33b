/*
 * Bakes the model's visible meshes at intervals and draws the copies until they have faded. Play
 * starts a routine that adds to `imageList_`, and LateUpdate ages, removes and draws what is in
 * it. The two are independent, so copies go on fading after the routine has ended.
 */
#include "presentation/looks/after_image_component.h"

#include "characters/char_animator.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh.h"

namespace halcyra {
namespace {

// Of a new copy: for a material that glows, and for one that does not.
constexpr float kFirstPower = 4.5f;
constexpr float kFirstAlpha = 0.5f;

}  // namespace

HALCYRA_COMPONENT(AfterImageComponent);

void AfterImageComponent::Describe(Type<AfterImageComponent>& type) {
    type.Field("shaderAfterMat", &AfterImageComponent::shaderAfterMat);
}

void AfterImageComponent::LateUpdate() {
    const double now = Time::Real();
    std::erase_if(imageList_, [now](const AfterImage& image) { return now - image.showStartTime > image.duration; });

    for (const AfterImage& image : imageList_) {
        // Halfway through its duration a copy has strength 0.5, which gives a power of 2.25 or an
        // alpha of 0.25.
        const float strength = 1 - Fraction(now - image.showStartTime, image.duration);
        Material& material = *image.material;
        if (material.HasProperty("_AllPower")) {
            material.SetFloat("_AllPower", strength * kFirstPower);
        } else {
            material.SetMainColor(material.MainColor().WithAlpha(strength * kFirstAlpha));
        }
        Graphics::instance->DrawOnce(image.mesh, image.material, image.toWorld, GetNode().GetLayer());
    }
}

void AfterImageComponent::Play(float duration, float interval, float fadeout) {
    duration_ = duration;
    interval_ = interval;
    fadeTime_ = fadeout;
    // The routine reads the fields set above, so they come first. Copies already taken keep their
    // own fade time.
    RestartRoutine(kSnapshots, TakeSnapshots());
}

Routine AfterImageComponent::TakeSnapshots() {
    const double startTime = Time::Real();
    while (true) {
        const bool pauses = IsOwnerBusy();
        if (!pauses) TakeSnapshot();
        // Tested after the copy and against the field, so a duration of 0 still gives one copy if
        // the owner is not busy, and Stop works on a running routine at its next turn.
        if (Time::Real() - startTime > duration_) co_return;
        co_await RealSeconds(pauses ? 0 : interval_);
    }
}

// Only what shows is copied: a player's model also carries every face and hair style that it does not wear.
void AfterImageComponent::TakeSnapshot() {
    for (const Ref<SkinnedMesh>& part : GetNode().GetAllInTree<SkinnedMesh>()) {
        if (!part->mesh || !part->Visible()) continue;
        // Each copy needs a material of its own, since LateUpdate fades them by age and must not
        // change the model's.
        const auto material = std::make_shared<Material>(shaderAfterMat ? *shaderAfterMat : *part->SharedMaterial());
        if (!shaderAfterMat) material->SetShader(shaders::kTransparent);
        const Mat4 toWorld = Compose(part->GetNode().Position(), part->GetNode().Rotation(), kOne);
        imageList_.push_back({part->Bake(), material, toWorld, Time::Real(), fadeTime_});
    }
}

bool AfterImageComponent::IsOwnerBusy() const {
    const auto owner = GetNode().GetInParents<CharAnimator>();
    return owner && (owner->isNormalAttack() || owner->isRunning());
}

}  // namespace halcyra
