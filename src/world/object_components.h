// Small components that the templates of characters and effects carry.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

// On a part of a body that must vanish while its character is cloaked.
class ObjectDataEffect : public Component {
public:
    Shared<ObjectData> obj;

private:
    void Update() override;
};

// Destroys its node after a time.
class ObjectDestroy : public Component {
public:
    static void Describe(Type<ObjectDestroy>& type);

    float stayTime = 0;

private:
    void Update() override;

    float age_ = 0;
};

// Says where an animation event places the effect.
class EffectType : public Component {
public:
    enum class E_TYPE { E_NONE, E_TARGET };

    static void Describe(Type<EffectType>& type);

    E_TYPE effectType = E_TYPE::E_NONE;
};

}  // namespace halcyra
