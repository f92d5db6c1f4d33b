/*
 * Runs a particle cloud through time and draws its quads either as a mesh in the scene or through
 * the painter of the interface. Begin starts the cloud with a new seed, and LateUpdate advances it
 * by the frame's time unless it is paused. Collect and Paint are both fed by Quads, and
 * IsInInterface lets only one of them draw. The pause flag is shared: Simulate sets it, while
 * Play, Stop and Begin clear it.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/scene/global.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"

namespace halcyra {
namespace {

constexpr float kSimulationStep = 1.0f / 30;

// Particles draw from a source of their own, so that they never shift the numbers that rules get.
struct ParticleSeeds : RandomSource {};

void RewriteParticles(XmlElement& element) {
    if (element.name == "Particles") element.name = "ParticleEmitter";
}

[[maybe_unused]] const bool kRewriterRegistered = RegisterTemplateRewriter(RewriteParticles);

}  // namespace

HALCYRA_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Renderer>();
    type.Base<ParticleStyle>();
    type.Field("emitting", &ParticleEmitter::emitting);
    type.Field("playOnShow", &ParticleEmitter::playOnShow);
    type.Field("lingers", &ParticleEmitter::lingers);
    type.Method("Play", &ParticleEmitter::Play);
    type.Method("Stop", &ParticleEmitter::Stop);
    type.Method("Restart", &ParticleEmitter::Restart);
}

ParticleEmitter::ParticleEmitter() : Renderer(shaders::kEffectAdditive) {}

void ParticleEmitter::OnShow() {
    Renderer::OnShow();
    if (playOnShow) Begin();
}

void ParticleEmitter::OnHide() {
    Renderer::OnHide();
    cloud_.End();
    cloud_.Clear();
}

void ParticleEmitter::LateUpdate() {
    // A cloud that has ended still advances while it has particles, so the last ones live out
    // their time.
    if (!isPaused_ && (cloud_.IsRunning() || cloud_.Count() > 0)) Advance(Time::Delta());
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : Family()) {
        // A paused emitter with particles goes on from where it stands instead of beginning again.
        // The pause ends even for an emitter that is not shown.
        const bool resumes = std::exchange(emitter->isPaused_, false) && emitter->cloud_.Count() > 0;
        if (emitter->Shown() && !resumes && !emitter->cloud_.IsRunning()) emitter->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : Family()) {
        emitter->cloud_.End();
        // A pause left on would freeze the remaining particles, since LateUpdate skips a paused
        // emitter.
        emitter->isPaused_ = false;
    }
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : Family()) emitter->cloud_.Clear();
}

void ParticleEmitter::Restart() {
    // Play passes over an emitter that is running or paused with particles, so both states have to
    // be ended first.
    Stop();
    Clear();
    Play();
}

void ParticleEmitter::Simulate(float seconds) {
    for (const Ref<ParticleEmitter>& emitter : Family()) {
        // The same seed each time, so that rising times show one continuous motion.
        emitter->cloud_.Clear();
        // Not the emitter's own Begin, which would draw a new seed.
        emitter->cloud_.Begin(emitter->seed_);
        float left = seconds;
        while (left > 0) {
            // Whole steps, then the rest: 0.05 seconds are advanced as about 0.033 and 0.017. Zero
            // seconds leave the cloud at its beginning.
            emitter->Advance(std::min(left, kSimulationStep));
            left -= kSimulationStep;
        }
        emitter->isPaused_ = true;
    }
}

bool ParticleEmitter::IsAlive() const {
    return std::ranges::any_of(Family(), [](const Ref<ParticleEmitter>& emitter) {
        // A paused emitter that still has particles counts as alive.
        return !emitter->lingers && (emitter->cloud_.IsRunning() || emitter->cloud_.Count() > 0);
    });
}

std::vector<ParticleQuad> ParticleEmitter::Quads(Quat cameraRotation) const {
    return cloud_.Quads(*this, GetNode().WorldMatrix(), cameraRotation);
}

void ParticleEmitter::Collect(DrawList& list) {
    if (cloud_.Count() == 0 || IsInInterface()) return;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const ParticleQuad& quad : Quads(list.viewpoint.rotation)) {
        // Comes before the corners are added, while the vertex count is still the index of the
        // quad's first corner: 0, then 4, then 8.
        AddQuadIndices(indices, static_cast<uint32_t>(vertices.size()));
        for (size_t i = 0; i < quad.corners.size(); ++i) {
            const Color color = quad.color.WithAlpha(quad.color.a * quad.cornerAlpha[i]);
            vertices.push_back({.position = quad.corners[i], .uv = quad.Uv(i), .color = color.ToVec4()});
        }
    }
    // The vertices keep their default joint and weight, so the box of joint 0 holds them all and
    // becomes the bounds used below.
    mesh_.SetGeometry(std::move(vertices), std::move(indices));
    // Set anew each time, so a blend or sprite changed while playing shows at the next draw.
    GetMaterial()->SetShader(blend == Blending::Additive ? shaders::kEffectAdditive : shaders::kEffectBlended);
    GetMaterial()->SetMainTexture(sprite);
    // The corners already include the node's world matrix, hence the identity here.
    AddItems(list, mesh_, Mat4(1), mesh_.Bounds());
}

void ParticleEmitter::Paint(Painter& painter) {
    if (cloud_.Count() == 0 || !Visible() || !sprite || !IsInInterface()) return;
    const PaintMode mode = blend == Blending::Additive ? PaintMode::StraightAdditive : PaintMode::Straight;
    painter.SetTransform(Mat4(1));
    for (const ParticleQuad& quad : Quads(kNoRotation)) {
        Painter::Corners corners;
        Painter::Corners uvs;
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] = quad.corners[i];
            // Turns v over, as the quad's uv counts from the bottom: 0.25 becomes 0.75.
            uvs[i] = {quad.Uv(i).x, 1 - quad.Uv(i).y};
        }
        painter.Quad(sprite, corners, uvs, quad.color, mode);
    }
}

bool ParticleEmitter::IsInInterface() const {
    // Both have to hold: under a canvas but on another layer, the emitter is drawn by Collect.
    return GetNode().GetLayer() == Layer() && GetNode().GetInParents<Canvas>();
}

void ParticleEmitter::Begin() {
    // Kept in a member so that Simulate can replay the same motion.
    seed_ = Global<ParticleSeeds>::Get().Bits();
    isPaused_ = false;
    cloud_.Begin(seed_);
}

}  // namespace halcyra
