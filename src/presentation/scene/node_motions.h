// Small components that turn or place their node.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

// Adds `speed` whole turns a second to its Euler angles.
class AnimationRotate : public Component {
public:
    static void Describe(Type<AnimationRotate>& type);

    Vec3 rotateDir = kUp;
    float speed = 1;

private:
    void OnStart() override { angles_ = ToEuler(GetNode().LocalRotation()); }
    void Update() override;

    Vec3 angles_{};
};

// Turns about its own axes by `rate` degrees a second.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);

    Vec3 axis{};
    float rate = 0;

private:
    void Update() override;
};

// Stays upright however its parent turns.
class FixedRotate : public Component {
private:
    void LateUpdate() override { GetNode().SetRotation(kNoRotation); }
};

// Takes the place, rotation and scale of another node.
class ConstraintTransform : public Component {
public:
    enum class ScaleMode { LocalScale, HierarchyScale };

    static void Describe(Type<ConstraintTransform>& type);

    Ref<Node> m_target;
    ScaleMode scaleMode = ScaleMode::LocalScale;

private:
    void Update() override;
};

// Takes the local position of another node.
class MoveRootObject : public Component {
public:
    static void Describe(Type<MoveRootObject>& type);

    Ref<Node> root;

private:
    void Update() override;
};

// Goes to the head of the character above it, after each showing.
class FindHeadPos : public Component {
public:
    void MoveHead();

private:
    // An effect is shown first and put on its character afterwards.
    void OnShow() override { isReset_ = true; }
    void LateUpdate() override;

    bool isReset_ = false;
};

// Plays the tweens below it again at each showing.
class ResetObject : public Component {
private:
    void OnShow() override;
};

}  // namespace halcyra
