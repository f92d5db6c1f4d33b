/*
 * Decodes the bytes of a glTF file into a Model, with placements, bind poses and animation keys
 * mirrored in x. Model::Decode runs a ModelReader once, as Read moves the model out. Read first
 * walks the chosen scene to place its nodes, then adds meshes, materials and skins to them, and
 * takes the clips last. That order matters, because skins and clips look nodes up in places_,
 * which is complete only after the walk.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/render/gltf/document.h"
#include "engine/render/gltf/mesh_reader.h"
#include "engine/render/model.h"

namespace halcyra {
namespace {

// Top nodes have depth 0, so depth 128 is still read and 129 is refused, which bounds the
// recursion of ReadNode.
constexpr int kDeepestNode = 128;
constexpr Vec4 kMirrorPosition(-1, 1, 1, 1);
// Mirroring x keeps a turn about the x axis and reverses turns about y and z, so only those two
// parts of a quaternion change sign.
constexpr Vec4 kMirrorRotation(1, -1, -1, 1);

// The mirror is its own inverse. Applying it on both sides gives a matrix that takes mirrored
// points to mirrored results: a shift of 3 along x becomes one of -3.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(kZero, kNoRotation, kMirrorPosition);
    return mirror * matrix * mirror;
}

// `absent` for an empty list.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 absent) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) absent[i] = static_cast<float>(numbers[i]);
    return absent;
}

// A node gives either a full matrix or separate parts, whose defaults are no shift, no turn and a
// scale of 1.
void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.size() != 16) {
        const Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        node.position = ToVector(source.translation, Vec4(0)) * kMirrorPosition;
        node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
        node.scale = ToVector(source.scale, Vec4(1));
        return;
    }
    Mat4 matrix;
    // The numbers come column by column, so number 12 lands in matrix[3][0], the shift along x.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
    matrix = Mirrored(matrix);
    node.position = matrix[3];
    node.rotation = Facing(matrix[2], matrix[1]);
    node.scale = {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
    // Lengths are never negative, so a matrix that turns space inside out would lose its flip.
    // Negating one scale restores the sign of the determinant.
    if (glm::determinant(matrix) < 0) node.scale.x = -node.scale.x;
}

const tinygltf::Value* FindExtra(const tinygltf::Value& extras, const std::string& key) {
    return extras.Has(key) ? &extras.Get(key) : nullptr;
}

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) : document_(bytes) {}

    Model Read() {
        if (document_.scenes.empty()) throw Error("no scene");
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int top : Item(document_.scenes, std::max(document_.defaultScene, 0), "scene").nodes) {
            ReadNode(top, -1, 0);
        }
        for (const auto [index, place] : places_) {
            const tinygltf::Node& source = document_.nodes[index];
            if (source.mesh >= 0) ReadMesh(source, model_.nodes[place]);
        }
        for (const tinygltf::Animation& animation : document_.animations) model_.clips.push_back(ReadClip(animation));
        return std::move(model_);
    }

private:
    template <class T>
    static const T& Item(const std::vector<T>& items, int index, std::string_view kind) {
        return GltfDocument::Item(items, index, kind);
    }

    void ReadNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Item(document_.nodes, index, "node");
        const int place = static_cast<int>(model_.nodes.size());
        // A node reached a second time, through a cycle or another parent, cannot be emplaced
        // again, so the walk ends here.
        if (!places_.emplace(index, place).second || depth > kDeepestNode) throw Error("the nodes do not form a tree");

        // Clips and skins find nodes by name, so each needs one.
        ModelNode node{.name = source.name.empty() ? fmt::format("node{}", index) : source.name, .parent = parent};
        ReadPlacement(source, node);
        if (const auto* tag = FindExtra(source.extras, "tag")) node.tag = tag->Get<std::string>();
        if (const auto* active = FindExtra(source.extras, "active")) node.active = active->Get<bool>();
        // The node goes in before its children, so a parent's place is always lower than theirs.
        model_.nodes.push_back(std::move(node));
        for (const int child : source.children) ReadNode(child, place, depth + 1);
    }

    int PlaceOf(int nodeIndex) const {
        if (!places_.contains(nodeIndex)) throw Error("a reference to a node outside the scene");
        return places_.at(nodeIndex);
    }

    void ReadMesh(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Mesh& mesh = Item(document_.meshes, source.mesh, "mesh");
        if (!meshes_.contains(source.mesh)) meshes_[source.mesh] = ReadGltfMesh(document_, mesh);
        node.mesh = meshes_[source.mesh];
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // A primitive without a material has a negative index, which serves as a key like the
            // others, so such primitives share one default material.
            if (!materials_.contains(primitive.material)) {
                materials_[primitive.material] = ReadMaterial(primitive.material);
            }
            // One entry for each primitive, repeated if need be, keeps the materials in line with
            // the parts of the mesh.
            node.materials.push_back(materials_[primitive.material]);
        }
        // ReadSkin looks at node.mesh, so the mesh has to be set by now.
        if (source.skin >= 0) ReadSkin(Item(document_.skins, source.skin, "skin"), node);
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        if (skin.joints.size() > Mesh::kMaxJoints) throw Error("a skin with too many joints");
        for (const int joint : skin.joints) node.joints.push_back(PlaceOf(joint));
        node.bindPoses.assign(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) node.bindPoses = document_.ReadMatrices(skin.inverseBindMatrices);
        if (node.bindPoses.size() < node.joints.size() || node.joints.size() < node.mesh->JointBounds().size()) {
            throw Error("a skin with too few joints");
        }
        // Surplus matrices are dropped, which leaves exactly one for each joint.
        node.bindPoses.resize(node.joints.size());
        std::ranges::transform(node.bindPoses, node.bindPoses.begin(), Mirrored);
    }

    std::shared_ptr<Material> ReadMaterial(int index) const {
        if (index < 0) return std::make_shared<Material>(shaders::kScenery);
        const tinygltf::Material& source = Item(document_.materials, index, "material");
        auto material =
            std::make_shared<Material>(source.alphaMode == "BLEND" ? shaders::kTransparent : shaders::kScenery);
        if (const auto* shader = FindExtra(source.extras, "shader")) material->SetShader(shader->Get<std::string>());
        if (material->GetShader().isForScreen) throw Error("a screen shader on a surface");

        const Vec4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        material->SetMainColor({color.r, color.g, color.b, color.a});
        const Vec4 emission = ToVector(source.emissiveFactor, Vec4(0));
        // The material takes a single strength, so the strongest channel of the emission is used:
        // 0.2, 0.5, 0.1 gives 0.5.
        material->SetFloat("_EmissionLM", std::max({emission.r, emission.g, emission.b}));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            const std::string_view bytes = document_.ImageBytes(Item(document_.textures, texture, "texture").source);
            const Sampling tiled{.repeat = true, .mipmaps = true};
            material->SetMainTexture(std::make_shared<Texture>(DecodeImage(bytes, "a texture"), tiled));
        }
        return material;
    }

    std::shared_ptr<const AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = animation.name;
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            if (source.target_path == "weights") continue;
            clip->channels.push_back(ReadChannel(source, Item(animation.samplers, source.sampler, "sampler")));
            clip->length = std::max(clip->length, clip->channels.back().times.back());
        }
        return clip;
    }

    AnimationChannel ReadChannel(const tinygltf::AnimationChannel& source,
                                 const tinygltf::AnimationSampler& sampler) const {
        AnimationChannel channel;
        channel.target = model_.nodes[PlaceOf(source.target_node)].name;
        if (sampler.interpolation == "STEP") channel.interpolation = AnimationChannel::Interpolation::Step;
        // A path other than rotation and scale keeps this mirror and the channel's default
        // property.
        Vec4 mirror = kMirrorPosition;
        if (source.target_path == "rotation") {
            channel.property = AnimationChannel::Property::Rotation;
            mirror = kMirrorRotation;
        } else if (source.target_path == "scale") {
            channel.property = AnimationChannel::Property::Scale;
            mirror = Vec4(1);
        }

        for (const Vec4& time : document_.ReadVectors(sampler.input)) channel.times.push_back(time.x);
        // A spline has a tangent on either side of each value; it is played straight from value to value.
        const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = document_.ReadVectors(sampler.output);
        if (values.size() != channel.times.size() * step || !std::ranges::is_sorted(channel.times)) {
            throw Error("animation keys that do not fit their times");
        }
        // For a spline the step is 3 and the start 1, which picks values 1, 4, 7 and skips the
        // tangents; otherwise the step is 1 and the start 0.
        for (size_t i = step / 2; i < values.size(); i += step) channel.values.push_back(values[i] * mirror);
        return channel;
    }

    GltfDocument document_;
    Model model_;
    // By the file's indices.
    std::map<int, int> places_;
    std::map<int, std::shared_ptr<Mesh>> meshes_;
    std::map<int, std::shared_ptr<Material>> materials_;
};

}  // namespace

std::shared_ptr<Model> Model::Decode(const AssetFile& file) {
    try {
        return std::make_shared<Model>(ModelReader(file.bytes).Read());
    } catch (const std::exception& problem) {
        // Any std::exception from the reading, also one from a library, leaves here as an Error
        // made with the file's origin.
        throw Error::In(file.origin, problem.what());
    }
}

}  // namespace halcyra
