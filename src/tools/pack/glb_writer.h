// Writes a model that is given in the engine's space as a binary glTF 2.0 file.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/animation/animation_clip.h"
#include "tools/pack/mesh_builder.h"

namespace halcyra {

struct GlbMaterial {
    std::string name;
    // Name of the engine's shader; empty for the default one.
    std::string shader;
    Vec4 color{1};
    Vec3 emission{0};
};

struct GlbPrimitive {
    MeshData mesh;
    int material = 0;
};

struct GlbNode {
    std::string name;
    // Index of an earlier node, or -1 for a node at the top.
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::string tag;
    bool active = true;
    std::vector<GlbPrimitive> primitives;
    // The vertices are in model space and follow the model's joints.
    bool skinned = false;
};

struct GlbModel {
    std::vector<GlbNode> nodes;
    std::vector<GlbMaterial> materials;
    // The nodes that skinned vertices refer to. They are bound in the pose that `nodes` gives.
    std::vector<int> joints;
    // Channels that name no node are left out.
    std::vector<AnimationClip> clips;
};

// The bytes of the file. glTF is right-handed, so x is negated.
std::string WriteGlb(const GlbModel& model);

}  // namespace halcyra
