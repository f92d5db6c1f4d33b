// The components that carry an effect from its caster to the target.
#pragma once

#include <array>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class CharAnimator;
class ObjectData;

// Slides nodes to where the caster last saw its target. Each showing starts it afresh, without a caster.
class MoveTargetObject : public Component {
public:
    static void Describe(Type<MoveTargetObject>& type);

    // After the effect has been placed. A caster without a body binds nothing.
    void Bind(const Shared<ObjectData>& caster);
    Shared<ObjectData> obj() const { return obj_; }

    // What moves; the component's own node when there is none.
    std::vector<Ref<Node>> arrObjectList;
    // Ends the effect on arrival.
    bool isDestroy = false;
    float delayTime = 1;
    // With 0 or less it jumps.
    float moveTime = 0.7f;

protected:
    void OnShow() override;
    // Chooses the way.
    virtual void Aim(ObjectData& caster);
    // Once a frame after the delay. `progress` is 1 on arrival, and grows on.
    virtual void Fly(float progress);
    void EndOnArrival();

    float playTime_ = 0;
    Vec3 startPos_{};
    Vec3 endPos_{};

private:
    void LateUpdate() override;

    Shared<ObjectData> obj_;
};

// Flies its `projectile` along a curve, and lands the shooter's skill when that arrives.
class ProjectileObject : public MoveTargetObject {
public:
    static void Describe(Type<ProjectileObject>& type);

    // For one flight.
    void Arm(const Shared<ObjectData>& shooter, int skillNum);

    Ref<Node> projectile;
    float heightOffset = 0;

private:
    void OnShow() override;
    void Aim(ObjectData& caster) override;
    void Fly(float progress) override;
    void LandHit();

    std::array<Vec3, 4> curve_{};
    Vec3 prePos_{};
    Weak<ObjectData> shooter_;
    int skillNum_ = 0;
};

// A straight shot at the target's body, or straight ahead when there is none.
class ProjectileShootObject : public MoveTargetObject {
public:
    static void Describe(Type<ProjectileShootObject>& type);

    // On arrival only its own particles vanish, and the rest of the effect plays out.
    bool isRenderHide = false;

private:
    void OnShow() override;
    void Aim(ObjectData& caster) override;
    void Fly(float progress) override;
    void AimAhead();
    void ShowParticles(bool isShown);

    bool isAimed_ = false;
};

// Pins an effect to where the character above it last saw its target, or ends it when there is no target.
class TargetSkill : public Component {
public:
    static void Describe(Type<TargetSkill>& type);

    // The place is taken again in the next frame.
    void resetTarget() { reset_ = true; }

private:
    void OnShow() override;
    void Update() override;
    void TakeTarget();

    Ref<CharAnimator> owner_;
    Vec3 targetPos_{};
    bool reset_ = true;
};

}  // namespace halcyra
