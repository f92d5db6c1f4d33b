/*
 * Moves, searches and copies scene nodes, and measures distances to points and segments. The
 * searches accept a null root and then find nothing, while the functions that place a node use it
 * unchecked.
 */
#include "data/util/nodes.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace halcyra::CommonUtil {

void InitTransform(Ref<Node> node) {
    node->SetLocalTransform(kZero, kNoRotation, kOne);
}

void PlaceUnder(Ref<Node> node, Ref<Node> parent) {
    node->SetParent(parent);
    // Must follow SetParent: the values are local, so they have to be set relative to the new
    // parent.
    InitTransform(node);
}

void LeaveAt(Ref<Node> node, Ref<Node> place, float yaw) {
    node->SetParent(nullptr);
    // Without a parent, local values are world values, so those of the place can be stored
    // directly. The yaw is multiplied on the right and therefore turns about the place's own axis.
    node->SetLocalTransform(place->Position(), place->Rotation() * FromYaw(yaw), place->Scale());
}

void CopyTransform(const Node& from, Node& to) {
    to.SetLocalTransform(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
}

Ref<Node> FindChild(Ref<Node> root, std::string_view name) {
    return root ? root->FindInTree(name) : nullptr;
}

Ref<Node> FindChildTag(Ref<Node> root, std::string_view tag) {
    const auto tagged = FindChildTagAll(root, tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<Node>> FindChildTagAll(Ref<Node> root, std::string_view tag) {
    std::vector<Ref<Node>> tagged;
    if (!root) return tagged;
    root->VisitTree([&](Node& node) {
        if (node.Tag() == tag) tagged.emplace_back(&node);
    });
    return tagged;
}

Ref<Component> CopyComponent(Component& original, Node& node) {
    Component& copy = node.Add(original.GetType());
    for (const FieldInfo& field : original.Description().Fields()) {
        // Both components have the same type, so one field description fits both addresses. Fields
        // without a description keep what the new component gave them.
        field.type->copy(field.In(copy.Address()), field.In(original.Address()));
    }
    return &copy;
}

void ChangeLayersRecursively(Ref<Node> root, std::string_view layerName) {
    const Layer layer(layerName);
    const Layer shadows("CharShadow");
    root->VisitTree([&](Node& node) {
        if (node.GetLayer() != shadows) node.SetLayer(layer);
    });
}

float Distance2D(Vec3 a, Vec3 b) {
    return Distance(Flat(a), Flat(b));
}

Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    // Clamping keeps the result on the segment. From (0,0,0) to (10,0,0), the point (12,0,3) gives
    // 12, cut to 10, hence the end point. The points are not flattened first, as they are in
    // Distance2D.
    const float along = std::clamp(glm::dot(direction, point - lineStart), 0.0f, Distance(lineStart, lineEnd));
    return lineStart + direction * along;
}

float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return Distance(ProjectPointLine(point, lineStart, lineEnd), point);
}

}  // namespace halcyra::CommonUtil
