/*
 * Turns or places nodes frame by frame, each component acting on its own node. Most work in
 * Update; FindHeadPos waits for LateUpdate, and ResetObject acts only when shown.
 */
#include "presentation/scene/node_motions.h"

#include "characters/char_animator.h"
#include "engine/ui/tween.h"

namespace halcyra {

HALCYRA_COMPONENT(AnimationRotate);
HALCYRA_COMPONENT(Rotate);
HALCYRA_COMPONENT(FixedRotate);
HALCYRA_COMPONENT(ConstraintTransform);
HALCYRA_COMPONENT(MoveRootObject);
HALCYRA_COMPONENT(FindHeadPos);
HALCYRA_COMPONENT(ResetObject);

void AnimationRotate::Describe(Type<AnimationRotate>& type) {
    type.Field("rotateDir", &AnimationRotate::rotateDir);
    type.Field("speed", &AnimationRotate::speed);
}

void AnimationRotate::Update() {
    // The angles are kept here and not read back from the node. Wrapping keeps them from growing
    // without end: at speed 1, half a second adds 180 degrees, and 350 plus 20 becomes 10.
    angles_ = glm::mod(angles_ + rotateDir * speed * Time::Delta() * 360.0f, 360.0f);
    GetNode().SetLocalRotation(FromEuler(angles_));
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field("axis", &Rotate::axis);
    type.Field("rate", &Rotate::rate);
}

void Rotate::Update() {
    // Multiplying on the right turns about the node's own axes; normalizing stops rounding errors
    // from piling up. The length of `axis` counts too: (0, 2, 0) at rate 45 turns 90 degrees a
    // second.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler(axis * Time::Delta() * rate)));
}

void ConstraintTransform::Describe(Type<ConstraintTransform>& type) {
    type.Field("m_target", &ConstraintTransform::m_target).Optional();
    type.Field("scaleMode", &ConstraintTransform::scaleMode);
}

void ConstraintTransform::Update() {
    if (!m_target) return;
    GetNode().SetPosition(m_target->Position());
    GetNode().SetRotation(m_target->Rotation());
    GetNode().SetLocalScale(scaleMode == ScaleMode::LocalScale ? m_target->LocalScale() : m_target->Scale());
}

void MoveRootObject::Describe(Type<MoveRootObject>& type) {
    type.Field("root", &MoveRootObject::root).Optional();
}

void MoveRootObject::Update() {
    if (root) GetNode().SetLocalPosition(root->LocalPosition());
}

void FindHeadPos::LateUpdate() {
    // The flag is cleared even if no character is found, so there is one try per showing.
    if (std::exchange(isReset_, false)) MoveHead();
}

void FindHeadPos::MoveHead() {
    const auto controller = GetNode().GetInParents<CharAnimator>();
    if (!controller || !controller->objData) return;
    // An objHeight of 180 puts the node 1.8 units above the character's position.
    const float height = static_cast<float>(controller->objData->objHeight) * 0.01f;
    GetNode().SetPosition(controller->GetNode().Position() + kUp * height);
}

void ResetObject::OnShow() {
    RestartTweens(&GetNode());
}

}  // namespace halcyra
