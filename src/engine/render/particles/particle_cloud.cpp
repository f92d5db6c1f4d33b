/*
 * Simulates the particles of one emitter and turns them into quads to draw. Begin restarts the
 * clock and the random sequence; Advance then moves the living particles, drops the expired ones
 * and asks CountBirths how many Spawn should add. Quads only reads that state. Attached particles
 * are kept in the emitter's space and placed when drawn, detached ones are placed in the world at
 * birth, so `detached` must not change while particles live.
 */
#include "engine/render/particles/particle_cloud.h"

#include <algorithm>
#include <cmath>

namespace halcyra {
namespace {

constexpr int kCylinderSides = 14;
// A particle without a life span fades in over this many seconds.
constexpr float kEndlessFadeIn = 0.2f;

float ScaleOf(const Mat4& matrix) {
    return Length(matrix[0]);
}

Color ColorAt(const ParticleStyle& style, Color start, float progress) {
    Color color = style.endColor.empty() ? start : Lerp(start, style.endColor.front(), progress);
    // A share of 0 means no fade, and skipping it avoids a division by zero. With `fadeOut` 0.6,
    // alpha starts to fall at progress 0.4 and is halved at 0.7.
    if (style.fadeIn > 0) color.a *= Clamp01(progress / style.fadeIn);
    if (style.fadeOut > 0) color.a *= Clamp01((1 - progress) / style.fadeOut);
    return color;
}

// The unit directions of a particle's right and top.
std::pair<Vec3, Vec3> AxesOf(ParticleFacing facing, const Mat4& toWorld, Quat camera, Vec3 velocity) {
    const auto pointing = [&](Vec3 top) { return std::pair(Normalized(glm::cross(top, camera * kForward)), top); };
    if (facing == ParticleFacing::Ground) return {Normalized(Vec3(toWorld[0])), Normalized(Vec3(toWorld[2]))};
    if (facing == ParticleFacing::Upright) return pointing(Normalized(Vec3(toWorld[1])));
    if (facing == ParticleFacing::Motion && velocity != kZero) return pointing(Normalized(velocity));
    return {camera * kRight, camera * kUp};
}

// The wall fades where it turns edge-on to the camera, so that the column has soft sides.
void AddCylinder(std::vector<ParticleQuad>& quads, const Mat4& toWorld, Quat camera, Vec3 foot, Vec2 size,
                 Color color) {
    const Vec3 up = Normalized(Vec3(toWorld[1]));
    const Vec3 rise = up * size.y;
    const Vec3 view = camera * kForward;
    // The part of the view across the axis. When the camera looks almost along the axis, this is
    // too short to give a direction, and the facets keep their full alpha.
    const Vec3 level = view - up * glm::dot(view, up);
    const bool isSeenFromAbove = Length(level) < 0.05f;
    const auto outwards = [&](int side) {
        return Normalized(glm::mat3(toWorld) *
                          (FromYaw(360.0f * static_cast<float>(side) / kCylinderSides) * kForward));
    };
    const auto rim = [&](int side) { return foot + outwards(side) * size.x / 2.0f; };
    // Squared, so that the facets nearest the outline, which it passes between, fade nearly clear.
    const auto facing = [&](int side) {
        // The absolute value treats the near and the far wall alike. Where the wall points 60
        // degrees off the view, the share is 0.5 and the alpha 0.25.
        const float share = std::abs(glm::dot(outwards(side), Normalized(level)));
        return isSeenFromAbove ? 1.0f : share * share;
    };
    for (int side = 0; side < kCylinderSides; ++side) {
        const float from = facing(side);
        const float to = facing(side + 1);
        quads.push_back(
            {{rim(side), rim(side) + rise, rim(side + 1) + rise, rim(side + 1)}, color, 0.5f, {from, from, to, to}});
    }
}

}  // namespace

void ParticleCloud::Begin(uint64_t seed) {
    // Particles without a life span would otherwise outlast the restart, as Advance never expires
    // them.
    End();
    random_ = RandomSource(seed);
    time_ = owedBirths_ = 0;
    rounds_ = 0;
    isRunning_ = true;
}

void ParticleCloud::End() {
    isRunning_ = false;
    std::erase_if(particles_, [](const Particle& particle) { return particle.life <= 0; });
}

void ParticleCloud::Advance(const ParticleStyle& style, const Mat4& toWorld, float seconds, bool emitting) {
    // Detached velocities are in world units, so gravity takes the emitter's scale here; attached
    // ones get it from the matrix when drawn.
    const Vec3 fall = -kUp * style.gravity * seconds * (style.detached ? ScaleOf(toWorld) : 1);
    // Exponential, so that the loss doesn't depend on the step length: with drag 1, one step of a
    // second and two of half a second both leave about 37% of the speed.
    const float slowing = std::exp(-style.drag * seconds);
    const Quat turn = FromYaw(style.detached ? 0 : style.swirl * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = turn * (particle.velocity + fall) * slowing;
        particle.position = turn * particle.position + particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.life > 0 && particle.age >= particle.life; });

    // CountBirths runs even when `emitting` is false, to keep the clock going. Births beyond the
    // limit are lost, not put off, and new particles first move in the next step.
    for (int births = CountBirths(style, seconds); emitting && births > 0 && Count() < kMostParticles; --births) {
        particles_.push_back(Spawn(style, toWorld));
    }
}

int ParticleCloud::CountBirths(const ParticleStyle& style, float seconds) {
    if (!isRunning_) return 0;
    time_ += seconds;
    const float running = time_ - style.delay;
    if (running < 0) return 0;

    const bool repeats = style.loop && style.duration > 0 && style.life.y > 0;
    const int round = repeats ? Truncate(running / style.duration) : 0;
    // A round gives its burst once. A step that jumps from round 0 to round 3 gives one burst, not
    // three.
    const int burst = round >= rounds_ ? style.burst : 0;
    rounds_ = round + 1;

    // Without `loop`, only the part of the step before the end counts: with duration 1, a step of
    // 0.5 that ends at 1.2 adds births for 0.3 seconds.
    const float end = style.loop ? running : std::min(running, style.duration);
    owedBirths_ += style.rate * std::max(end - std::max(running - seconds, 0.0f), 0.0f);
    // The fraction carries over: 30 a second at 60 steps a second gives one birth every other
    // step.
    const int steady = Truncate(owedBirths_);
    owedBirths_ -= static_cast<float>(steady);
    isRunning_ = style.loop || (style.rate > 0 && running < style.duration);
    return burst + steady;
}

ParticleCloud::Particle ParticleCloud::Spawn(const ParticleStyle& style, const Mat4& toWorld) {
    const Vec2 disc = random_.InUnitDisc();
    const float bearing = random_.Float(0, 360);
    Vec3 place = Vec3(disc.x, 0, disc.y);
    Vec3 direction = kUp;
    if (style.shape == EmitShape::Sphere) {
        place = random_.InUnitBall();
        direction = Normalized(place);
    } else if (style.shape == EmitShape::Cone) {
        // The square root keeps the directions from crowding around up: a quarter of them fall
        // within half of `angle`.
        direction = FromEuler({style.angle * std::sqrt(random_.Float()), bearing, 0}) * kUp;
    } else if (style.shape == EmitShape::Ring) {
        place = FromYaw(bearing) * kForward;
        direction = FromEuler({-style.angle, bearing, 0}) * kForward;
    }

    const Mat4 space = style.detached ? toWorld : Mat4(1);
    // A fourth component of 1 applies the emitter's position, 0 leaves it out. The draws run in
    // the order written, so moving one changes what a seed yields.
    return {.position = space * Vec4(place * style.radius, 1),
            .velocity = space * Vec4(direction * Draw(style.speed), 0),
            .color = style.color.empty() ? kWhite : Lerp(style.color.front(), style.color.back(), random_.Float()),
            .life = Draw(style.life),
            .size = Draw(style.size),
            .roll = Draw(style.roll),
            .spin = Draw(style.spin)};
}

std::vector<ParticleQuad> ParticleCloud::Quads(const ParticleStyle& style, const Mat4& toWorld,
                                               Quat cameraRotation) const {
    const Mat4 space = style.detached ? Mat4(1) : toWorld;
    std::vector<ParticleQuad> quads;
    for (const Particle& particle : particles_) {
        const bool isEndless = particle.life <= 0;
        // Progress 0 keeps an endless particle at its first size and avoids dividing by its life
        // of 0.
        const float progress = isEndless ? 0 : particle.age / particle.life;
        const Color color = isEndless ? Lerp(particle.color.WithAlpha(0), particle.color, particle.age / kEndlessFadeIn)
                                      : ColorAt(style, particle.color, progress);
        // Quickly at first, like a blast.
        const float growth = Lerp(1, style.grow, 1 - (1 - progress) * (1 - progress));
        const Vec2 size = Vec2(1, style.stretch) * particle.size * growth * ScaleOf(toWorld);
        const Vec3 center = space * Vec4(particle.position, 1);
        if (style.facing == ParticleFacing::Cylinder) {
            AddCylinder(quads, toWorld, cameraRotation, center, size, color);
            continue;
        }
        const auto [right, top] = AxesOf(style.facing, toWorld, cameraRotation, space * Vec4(particle.velocity, 0));
        // At a roll of 90 degrees the sprite's top points along `right`.
        const float sine = std::sin(particle.roll * kDegreesToRadians);
        const float cosine = std::cos(particle.roll * kDegreesToRadians);
        const Vec3 across = (right * cosine - top * sine) * size.x / 2.0f;
        const Vec3 along = (top * cosine + right * sine) * size.y / 2.0f;
        quads.push_back(
            {{center - across - along, center - across + along, center + across + along, center + across - along},
             color});
    }
    return quads;
}

}  // namespace halcyra
