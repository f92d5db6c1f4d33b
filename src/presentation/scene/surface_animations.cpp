/*
 * Animates texture offsets, glow, dissolve and opacity, and switches shadows off. The components
 * do not depend on each other; each finds its renderer on or below its node and does nothing
 * without one. HideObject must have run OnStart before Update can fade, since that prepares the
 * two materials it swaps.
 */
#include "presentation/scene/surface_animations.h"

#include "base/numbers.h"
#include "engine/render/static_mesh.h"
#include "presentation/effects/meshes.h"

namespace halcyra {
namespace {

constexpr float kSecondsPerSheetFrame = 0.5f;
constexpr float kHiddenAlpha = 0.25f;

float Scrolled(int period) {
    // At 5 seconds a period of 4 gives 0.25 and a period of -4 gives -0.25. Zero is caught first
    // because it would divide by zero.
    return period == 0 ? 0 : static_cast<float>(std::fmod(Time::Now(), std::abs(period)) / period);
}

}  // namespace

HALCYRA_COMPONENT(AnimatedUV);
HALCYRA_COMPONENT(TrailUVAnimation);
HALCYRA_COMPONENT(AniIllumin);
HALCYRA_COMPONENT(ShaderValueChange);
HALCYRA_COMPONENT(StopCastShadow);
HALCYRA_COMPONENT(HideObject);

void AnimatedUV::Describe(Type<AnimatedUV>& type) {
    type.Field("framesPerSecondX", &AnimatedUV::framesPerSecondX);
    type.Field("framesPerSecondY", &AnimatedUV::framesPerSecondY);
}

void AnimatedUV::FixedUpdate() {
    if (const auto renderer = Get<Renderer>()) {
        renderer->GetMaterial()->textureOffset = {Scrolled(framesPerSecondX), Scrolled(framesPerSecondY)};
    }
}

void TrailUVAnimation::Describe(Type<TrailUVAnimation>& type) {
    type.Field("textureTail", &TrailUVAnimation::textureTail);
    type.Field("animationSpeed", &TrailUVAnimation::animationSpeed);
}

void TrailUVAnimation::Update() {
    const Ref<Renderer> renderer = Get<Renderer>();
    const int columns = Truncate(textureTail.x);
    const int rows = Truncate(textureTail.y);
    // A sheet without a whole column or row would divide by zero below, so the component switches
    // itself off.
    if (!renderer || columns < 1 || rows < 1) return SetEnabled(false);

    aniTime_ += Time::Delta() * animationSpeed;
    if (aniTime_ <= kSecondsPerSheetFrame) return;
    aniTime_ = 0;

    Material& material = *renderer->SharedMaterial();
    material.textureScale = 1.0f / textureTail;
    // With 4 columns and 2 rows, count 0 gives offset (0, 0.5), count 1 gives (0, 0) and count 2
    // gives (0.25, 0.5). The integer division picks the column.
    material.textureOffset = Vec2(count_ / rows, rows - 1 - count_ % rows) / textureTail;
    count_ = (count_ + 1) % (columns * rows);
}

void AniIllumin::Update() {
    time_ += Time::Delta();
    if (const auto mesh = Get<StaticMesh>()) mesh->GetMaterial()->SetFloat("_EmissionLM", PingPong(time_) * 2 - 1);
}

void ShaderValueChange::Describe(Type<ShaderValueChange>& type) {
    type.Field("hideValue", &ShaderValueChange::hideValue);
}

void ShaderValueChange::Update() {
    // The mesh is touched only in a frame where the value has changed.
    if (std::exchange(preValue_, hideValue) != hideValue) SetHideValue({GetNode().GetInTree<StaticMesh>()}, hideValue);
}

void StopCastShadow::Describe(Type<StopCastShadow>& type) {
    type.Field("castShadow", &StopCastShadow::castShadow);
    type.Field("receiveShadow", &StopCastShadow::receiveShadow);
}

void StopCastShadow::OnStart() {
    for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>()) {
        // The flags can only take shadows away; true leaves the renderer's own setting as it is.
        if (!castShadow) renderer->castsShadows = false;
        if (!receiveShadow) renderer->receivesShadows = false;
    }
}

void HideObject::Describe(Type<HideObject>& type) {
    type.Field("isHide", &HideObject::isHide);
}

void HideObject::OnStart() {
    renderer_ = GetNode().GetInTree<StaticMesh>();
    if (!renderer_) return;
    // Kept so that Update can put it back once the fade is undone.
    mat_ = renderer_->GetMaterial();
    alphaMat_ = std::make_shared<Material>(shaders::kTransparent);
    alphaMat_->CopyMainTexture(*mat_);
}

void HideObject::Update() {
    const float goal = isHide ? kHiddenAlpha : 1;
    if (!renderer_ || alpha_ == goal) return;
    // Opacity moves by 1 a second, so a full fade from 1 to 0.25 takes 0.75 seconds. A change of
    // `isHide` midway turns back from the current value.
    alpha_ = MoveTowards(alpha_, goal, Time::Delta());
    alphaMat_->SetMainColor(kWhite.WithAlpha(alpha_));
    renderer_->SetMaterial(alpha_ < 1 ? alphaMat_ : mat_);
}

}  // namespace halcyra
