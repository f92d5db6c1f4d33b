/*
 * Sets local transforms and computes world matrices only when they are read. A change marks the
 * node and its fresh descendants stale; `WorldMatrix` then recomputes upwards until it meets a
 * fresh ancestor. Both keep the parent's `freshChildren_` in step with `stale_`, so code that
 * changes one must change the other.
 */
#include "engine/scene/node.h"

namespace halcyra {

void Node::SetLocalPosition(Vec3 position) {
    SetLocalTransform(position, localRotation_, localScale_);
}

void Node::SetLocalRotation(Quat rotation) {
    SetLocalTransform(localPosition_, rotation, localScale_);
}

void Node::SetLocalScale(Vec3 scale) {
    SetLocalTransform(localPosition_, localRotation_, scale);
}

void Node::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkMoved();
}

// A stale node ends the walk, as its descendants are stale already. If only the first and third of
// ten children are fresh, the loop stops after the third.
void Node::MarkMoved() {
    if (std::exchange(stale_, true)) return;
    if (parent_) --parent_->freshChildren_;
    // Each child that is marked counts itself off, so the walk keeps its own count of those still to find.
    int fresh = freshChildren_;
    for (auto child = children_.begin(); fresh > 0 && child != children_.end(); ++child) {
        if ((*child)->stale_) continue;
        --fresh;
        (*child)->MarkMoved();
    }
}

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(stale_, false)) {
        // Counted even when the parent is a holder, to match the decrement in `MarkMoved`.
        if (parent_) ++parent_->freshChildren_;
        worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
        if (const Node* parent = SpaceParent()) worldMatrix_ = parent->WorldMatrix() * worldMatrix_;
        ++transformVersion_;
    }
    return worldMatrix_;
}

uint32_t Node::TransformVersion() const {
    // Brings in a pending move first. Several moves between two reads raise the version by one.
    WorldMatrix();
    return transformVersion_;
}

Quat Node::Rotation() const {
    const Node* parent = SpaceParent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

Vec3 Node::Scale() const {
    const Node* parent = SpaceParent();
    return parent ? parent->Scale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
    const Node* parent = SpaceParent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    const Node* parent = SpaceParent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(Facing(direction));
}

// With position 1, scale 2 and no rotation or parent, 5 becomes (5 - 1) / 2 = 2.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Node* parent = SpaceParent();
    const Vec3 point = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::inverse(localRotation_) * (point - localPosition_);
    for (int axis = 0; axis < 3; ++axis) {
        // A zero scale cannot be undone, so that axis yields 0 instead of a division by zero.
        local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    }
    return local;
}

}  // namespace halcyra
