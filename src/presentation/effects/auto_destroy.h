// The components that end an effect: when it has played out, or after a fixed time.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class EffectPool;
class ParticleEmitter;

// On the root of every effect that the pool has handed out.
class AutoDestroy : public Component {
public:
    static void Describe(Type<AutoDestroy>& type);

    // Starts its clocks afresh.
    void Reset();
    // Ends the effect now.
    void DestroyThis();

    // How long it stays when its particles have died.
    float destroyDelayTime = 0;
    // Above 0, how long it lives at most.
    float immediateDestroyTime = 0;
    // Its meshes dissolve before it ends.
    bool hideAnimation = false;

    // Otherwise it goes back to `pool`, under `path`.
    bool isDestroy = true;
    Ref<EffectPool> pool;
    std::string path;
    // The world object that it was made for.
    int oID = 0;

private:
    void Update() override;
    bool HasPlayedOut();
    void End();
    Routine RunHide();

    float time_ = 0;
    float lifeTime_ = 0;
    bool isStart_ = true;
};

// Ends the effect `time` seconds after each showing; with 0, never.
class LifeTimeObject : public Component {
public:
    static void Describe(Type<LifeTimeObject>& type);

    float time = 0;

private:
    void OnShow() override;
    Routine EndLater();
};

// Destroys its node when that has been shown for `waitTime` seconds in all.
class WaitDestroy : public Component {
public:
    static void Describe(Type<WaitDestroy>& type);

    float waitTime = 0;

private:
    void Update() override;

    float playTime_ = 0;
};

// Through its AutoDestroy; an effect without one is destroyed.
void EndEffect(Node& effect);

}  // namespace halcyra
