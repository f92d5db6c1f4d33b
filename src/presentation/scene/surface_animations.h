// Small components that animate or adjust the materials of the renderers on and below their node.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace halcyra {

class Material;
class Renderer;

// Scrolls the texture once in that many seconds along each axis; backwards for a negative number, and not for 0.
class AnimatedUV : public Component {
public:
    static void Describe(Type<AnimatedUV>& type);

    int framesPerSecondX = 1;
    int framesPerSecondY = 1;

private:
    void FixedUpdate() override;
};

// Flips through a sheet of frames, column after column, for all who share the material.
class TrailUVAnimation : public Component {
public:
    static void Describe(Type<TrailUVAnimation>& type);

    // Columns and rows.
    Vec2 textureTail{1, 1};
    float animationSpeed = 1;

private:
    void Update() override;

    int count_ = 0;
    float aniTime_ = 0;
};

// Lets a mesh's glow swell and ebb every two seconds.
class AniIllumin : public Component {
private:
    void Update() override;

    float time_ = 0;
};

// Lets an animation dissolve the first mesh below it.
class ShaderValueChange : public Component {
public:
    static void Describe(Type<ShaderValueChange>& type);

    float hideValue = 0;

private:
    void OnCreate() override { preValue_ = hideValue; }
    void Update() override;

    float preValue_ = 0;
};

// Takes shadows away from everything below it.
class StopCastShadow : public Component {
public:
    static void Describe(Type<StopCastShadow>& type);

    bool castShadow = true;
    bool receiveShadow = true;

private:
    void OnStart() override;
};

// Fades a piece of scenery to a quarter of its opacity while `isHide` is set.
class HideObject : public Component {
public:
    static void Describe(Type<HideObject>& type);

    bool isHide = false;

private:
    void OnStart() override;
    void Update() override;

    Ref<Renderer> renderer_;
    std::shared_ptr<Material> mat_;
    std::shared_ptr<Material> alphaMat_;
    float alpha_ = 1;
};

}  // namespace halcyra
