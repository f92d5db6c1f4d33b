// Small operations on scene nodes, and geometry on the ground plane.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace halcyra::CommonUtil {

// Local position zero, no rotation, scale one.
void InitTransform(Ref<Node> node);
// Makes `node` the last child of `parent`, with its transform reset.
void PlaceUnder(Ref<Node> node, Ref<Node> parent);
// Puts `node` where `place` is, turned by `yaw` degrees, and leaves it there when `place` moves on or goes.
void LeaveAt(Ref<Node> node, Ref<Node> place, float yaw);
void CopyTransform(const Node& from, Node& to);

// All search depth first, starting with `root` itself.
Ref<Node> FindChild(Ref<Node> root, std::string_view name);
Ref<Node> FindChildTag(Ref<Node> root, std::string_view tag);
std::vector<Ref<Node>> FindChildTagAll(Ref<Node> root, std::string_view tag);

// Adds to `node` a component of the same class with the same described fields.
Ref<Component> CopyComponent(Component& original, Node& node);
// Leaves the characters' shadows on their own layer.
void ChangeLayersRecursively(Ref<Node> root, std::string_view layerName);

float Distance2D(Vec3 a, Vec3 b);
// The point of the segment that is nearest to `point`, and the distance to it.
Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

}  // namespace halcyra::CommonUtil
