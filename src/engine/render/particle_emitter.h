// Emits, moves and draws particles, whether or not anything is shown. Templates call it <Particles>.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/particles/particle_cloud.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw/paintable.h"

namespace halcyra {

// Particles follow the scale of the whole hierarchy. Play, Stop, Clear, Simulate and IsAlive also cover the emitters
// below this one, so the root of an effect speaks for all of it.
//
// Under a canvas and on the default layer it is part of the interface: it is painted in its turn, in layout units.
class ParticleEmitter : public Renderer, public ParticleStyle, public Paintable {
public:
    static void Describe(Type<ParticleEmitter>& type);

    ParticleEmitter();

    // Starts from the beginning unless it is playing; ends a pause.
    void Play();
    // The particles that are left live on.
    void Stop();
    void Clear();
    // Clears, and plays from the beginning.
    void Restart();
    // Shows the state that many seconds after the beginning, and pauses there.
    void Simulate(float seconds);

    // Particles are left or still to come.
    bool IsAlive() const;
    // Of this emitter alone.
    size_t ParticleCount() const { return cloud_.Count(); }
    std::vector<ParticleQuad> Quads(Quat cameraRotation) const;
    void Collect(DrawList& list) override;
    void Paint(Painter& painter) override;

    // While this is clear no particle is born.
    bool emitting = true;
    bool playOnShow = true;
    // Left out of IsAlive: for the lasting part of an effect that its owner ends.
    bool lingers = false;

protected:
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;

private:
    std::vector<Ref<ParticleEmitter>> Family() const { return GetNode().GetAllInTree<ParticleEmitter>(); }
    bool IsInInterface() const;
    void Begin();
    void Advance(float seconds) { cloud_.Advance(*this, GetNode().WorldMatrix(), seconds, emitting); }

    ParticleCloud cloud_;
    Mesh mesh_;
    uint64_t seed_ = 0;
    bool isPaused_ = false;
};

}  // namespace halcyra
