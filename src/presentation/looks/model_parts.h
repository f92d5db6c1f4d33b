// Small components that the models of characters and weapons carry.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"

namespace halcyra {

class CharAnimator;
class Renderer;
class Texture;

// Shows an effect while the character casts, and tells its controller.
class SkillMotionEffect : public Component {
public:
    static void Describe(Type<SkillMotionEffect>& type);

    void OnRecvCastingStart() { SetCasting(true); }
    void OnRecvCastingEnd() { SetCasting(false); }

    Ref<Node> effectRoot;

private:
    void SetCasting(bool isCasting);
};

// Plays the states "show" and "hide" of a weapon.
class HideWeapon : public Component {
public:
    static void Describe(Type<HideWeapon>& type);

    void Show();
    void Hide();
};

// Puts the textures of the fever on a model's parts, and takes them off again.
class ChangeTexture : public Component {
public:
    static void Describe(Type<ChangeTexture>& type);

    void ChangeTexure();
    void Revert();

private:
    struct Slot {
        Ref<Renderer> mesh;
        std::shared_ptr<Texture> fever;
        std::shared_ptr<Texture> original;
    };

    void OnCreate() override;
    std::array<Slot*, 5> Slots() { return {&head_, &body_, &hair_, &object1_, &object2_}; }

    Slot head_;
    Slot body_;
    Slot hair_;
    Slot object1_;
    Slot object2_;
};

// Poses a rider, whose own animator is off, in step with the vehicle's motion.
class VehiclePlayer : public Component {
public:
    // Its body is the vehicle.
    Ref<CharAnimator> animator;

private:
    void Update() override;
};

}  // namespace halcyra
