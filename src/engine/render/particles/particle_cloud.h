// The live particles of one emitter.
#pragma once

#include <array>
#include <vector>

#include "base/random.h"
#include "engine/render/particles/particle_style.h"

namespace halcyra {

// One textured quadrilateral in world space. The corners run from the bottom left, clockwise.
struct ParticleQuad {
    Vec2 Uv(size_t corner) const { return {corner < 2 ? 0 : 1, corner == 1 || corner == 2 ? 1 : bottomV}; }

    std::array<Vec3, 4> corners;
    Color color;
    // The texture is shown from this v up to 1.
    float bottomV = 0;
    // Scales the colour's alpha at each corner.
    std::array<float, 4> cornerAlpha = {1, 1, 1, 1};
};

class ParticleCloud {
public:
    static constexpr size_t kMostParticles = 512;

    // Starts the first round. The particles that are left live on.
    void Begin(uint64_t seed);
    // Ends the emission, and with it the particles that have no life span.
    void End();
    void Clear() { particles_.clear(); }
    // `emitting` false lets the rounds pass without births.
    void Advance(const ParticleStyle& style, const Mat4& toWorld, float seconds, bool emitting);

    bool IsRunning() const { return isRunning_; }
    size_t Count() const { return particles_.size(); }
    std::vector<ParticleQuad> Quads(const ParticleStyle& style, const Mat4& toWorld, Quat cameraRotation) const;

private:
    // In the emitter's space, or the world's when detached.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float life = 0;
        float size = 0;
        float roll = 0;
        float spin = 0;
    };

    int CountBirths(const ParticleStyle& style, float seconds);
    Particle Spawn(const ParticleStyle& style, const Mat4& toWorld);
    float Draw(Vec2 range) { return random_.Float(range.x, range.y); }

    std::vector<Particle> particles_;
    RandomSource random_;
    float time_ = 0;
    float owedBirths_ = 0;
    int rounds_ = 0;
    bool isRunning_ = false;
};

}  // namespace halcyra
