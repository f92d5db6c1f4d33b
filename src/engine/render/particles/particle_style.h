// How an emitter's particles are born, move and look. A pair of numbers is a range to draw from.
#pragma once

#include <memory>
#include <vector>

#include "base/describe.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace halcyra {

// Where particles start and which way they fly. Up is the emitter's y axis.
enum class EmitShape {
    Sphere,  // Within `radius`, outwards.
    Cone,    // On a disc of `radius`, at most `angle` away from up.
    Disc,    // On a disc of `radius`, upwards.
    Ring,    // On a circle of `radius`, outwards and `angle` above the level.
};

enum class ParticleFacing {
    Camera,
    Motion,    // Towards the camera, pointing the way it flies.
    Upright,   // Towards the camera, pointing up.
    Ground,    // Lying in the emitter's xz plane, pointing forward.
    Cylinder,  // A wall around the emitter's y axis, `size` across, that shows the upper half of the sprite.
};

struct ParticleStyle {
    static void Describe(Type<ParticleStyle>& type);

    // After `delay`, a round starts with `burst` particles and adds `rate` a second for `duration`.
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    // Seconds; with 0 a particle stays until the emitter stops.
    Vec2 life{1};

    EmitShape shape = EmitShape::Sphere;
    float radius = 0;
    float angle = 0;
    Vec2 speed{0};
    float gravity = 0;
    // The share of its speed that a particle loses, for each second.
    float drag = 0;
    // Degrees a second around the emitter's y axis.
    float swirl = 0;
    // Particles stay behind when the emitter moves.
    bool detached = false;

    std::shared_ptr<Texture> sprite;
    Blending blend = Blending::Additive;
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{1};
    // Height over width.
    float stretch = 1;
    // The last size over the first.
    float grow = 1;
    Vec2 roll{0};
    Vec2 spin{0};
    // One colour, or two to draw a blend from.
    std::vector<Color> color{kWhite};
    // None, or the one that particles turn into.
    std::vector<Color> endColor;
    // Shares of the life.
    float fadeIn = 0;
    float fadeOut = 0.6f;
};

}  // namespace halcyra
