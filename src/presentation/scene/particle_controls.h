// Small components that size, restart or drive the particles of their node.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/global.h"

namespace halcyra {

// Scales the particles and their place. Those of a "familiar" also take on their node's scale.
class ScaledParticle : public Component {
public:
    static void Describe(Type<ScaledParticle>& type);

    // From what the template says, however often it is called.
    void Resize(float size);

private:
    void OnCreate() override;
    bool RememberDefaults();

    Vec3 defaultPos_{};
    std::optional<Vec2> defaultSize_;
};

// Plays the particles from their beginning at every showing but the first.
class ResetParticle : public Component {
private:
    void OnShow() override;
    void OnHide() override { isReset_ = true; }

    bool isReset_ = false;
};

// Plays an effect on real time, so that it goes on while the game stands still, and destroys it at its end.
class ParticlePlay : public Component {
public:
    // For all such effects at once.
    struct Playback {
        float playTimeScale = 1;
        bool isStop = false;
    };
    static constexpr Global<Playback> all{};

    static void Describe(Type<ParticlePlay>& type);
    static void StopPaticle() { all->isStop = true; }
    static void PlayPaticle() { all->isStop = false; }

    float speed = 1;

private:
    void Update() override;

    float playTime_ = 0;
};

}  // namespace halcyra
