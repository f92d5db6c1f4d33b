// What a glTF 2.0 file holds, checked and turned into the engine's left-handed space by negating x.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/archive.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace halcyra {

struct ModelNode {
    std::string name;
    // Index of an earlier node, or -1 for a node at the top.
    int parent = -1;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    // From the node's extras.
    std::string tag;
    bool active = true;

    std::shared_ptr<Mesh> mesh;
    // One for each part of the mesh.
    std::vector<std::shared_ptr<Material>> materials;
    // Of a skinned mesh: for each joint its node, and the step from the mesh's space into that node's.
    std::vector<int> joints;
    std::vector<Mat4> bindPoses;
};

struct Model {
    static constexpr std::array kExtensions{".glb", ".gltf"};
    // Throws an Error that names a damaged file. The file has to be whole: it may refer to no other file.
    static std::shared_ptr<Model> Decode(const AssetFile& file);

    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

}  // namespace halcyra
