/*
 * Builds the JSON tree and the binary buffer of a glTF file side by side, then joins them into one
 * container. Vertices, indices, key times and matrices are appended to the buffer, while the tree
 * gets a view and an accessor for each block. Entries refer to one another by their place in a
 * list, so materials and nodes are added in the model's own order and its indices hold in the file
 * too. Everything spatial is mirrored in x on the way: points, normals, rotations, bind matrices,
 * keys and the winding of triangles have to change together.
 */
#include "tools/pack/glb_writer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

namespace halcyra {
namespace {

using Json = nlohmann::json;

// These codes are written to the file as they are, so their values belong to the format.
enum ComponentType { kUnsignedByte = 5121, kUnsignedInt = 5125, kFloat = 5126 };
// AddAccessor leaves the field out for kNoTarget, as 0 is no target that glTF knows.
enum BufferTarget { kNoTarget = 0, kVertexBuffer = 34962, kIndexBuffer = 34963 };

constexpr uint32_t kFormatVersion = 2;

// Being a reflection, this turns triangles inside out, which Primitive makes good by swapping
// corners.
Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

// Gives (x, y, z, w).
Vec4 Mirrored(Quat rotation) {
    // A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y,
    // (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

template <int N>
Json ToJson(glm::vec<N, float> vector) {
    return std::vector<float>(&vector[0], &vector[0] + N);
}

// Writes the lowest byte first on any machine, as the container demands: 300 becomes 2C 01 00 00.
// Only the low 32 bits are written.
void AppendWord(std::string& bytes, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += char(value >> shift);
}

// The outer remainder keeps a full word from growing: 5 bytes get (4 - 1) % 4 = 3 more, 8 bytes
// get 4 % 4 = 0.
void PadToWord(std::string& bytes, char filler) {
    bytes.append((4 - bytes.size() % 4) % 4, filler);
}

// Good for one call of Write, since the tree and the buffer only ever grow. The model is held by
// reference and has to outlive the writer.
class Writer {
public:
    explicit Writer(const GlbModel& model) : model_(model) {}

    std::string Write() {
        root_["asset"] = {{"version", "2.0"}, {"generator", "halcyra-pack"}};
        root_["scene"] = 0;
        for (const GlbMaterial& material : model_.materials) AddMaterial(material);
        for (const GlbNode& node : model_.nodes) AddNode(node);
        if (!model_.joints.empty()) AddSkin();
        for (const AnimationClip& clip : model_.clips) AddClip(clip);
        // The length is known only after the last accessor. Without data there is neither this
        // entry nor a binary chunk, as glTF allows no empty buffer.
        if (!buffer_.empty()) root_["buffers"].push_back({{"byteLength", buffer_.size()}});
        return Container();
    }

private:
    // Copies the values as they lie in memory, so T must be tightly packed and match `component`
    // and `type`: a u8vec4 for four unsigned bytes, for example.
    template <class T>
    size_t AddAccessor(const std::vector<T>& values, ComponentType component, const char* type, BufferTarget target) {
        const size_t length = values.size() * sizeof(T);
        Json view = {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", length}};
        if (target != kNoTarget) view["target"] = target;
        buffer_.append(reinterpret_cast<const char*>(values.data()), length);
        // Keeps the next block's offset a multiple of four, which floats and 32-bit indices need.
        // The view's length was taken before and leaves the padding out.
        PadToWord(buffer_, '\0');
        return Append("accessors", {{"bufferView", Append("bufferViews", view)},
                                    {"componentType", component},
                                    {"count", values.size()},
                                    {"type", type}});
    }

    // What `pick` returns sets the element type and with it the size of each entry in the buffer.
    template <class Pick>
    size_t AddAttribute(const MeshData& mesh, ComponentType component, const char* type, Pick pick) {
        std::vector<decltype(pick(MeshVertex{}))> values;
        std::ranges::transform(mesh.vertices, std::back_inserter(values), pick);
        return AddAccessor(values, component, type, kVertexBuffer);
    }

    // The list comes into being with its first entry, so one that gets none is missing from the
    // file; glTF forbids empty lists.
    size_t Append(const char* list, Json entry) {
        root_[list].push_back(std::move(entry));
        return root_[list].size() - 1;
    }

    // glTF requires the range for positions and for key times. Both ends are arrays, even for
    // single numbers.
    void SetRange(size_t accessor, Json least, Json most) {
        root_["accessors"][accessor]["min"] = std::move(least);
        root_["accessors"][accessor]["max"] = std::move(most);
    }

    void AddMaterial(const GlbMaterial& material) {
        Json entry = {{"name", material.name}, {"emissiveFactor", ToJson(material.emission)}};
        entry["pbrMetallicRoughness"] = {{"baseColorFactor", ToJson(material.color)}, {"metallicFactor", 0}};
        // Without a mode, glTF takes a material as opaque and ignores its alpha.
        if (material.color.a < 1) entry["alphaMode"] = "BLEND";
        if (!material.shader.empty()) entry["extras"]["shader"] = material.shader;
        Append("materials", entry);
    }

    size_t AddPositions(const MeshData& mesh) {
        Vec3 least{INFINITY};
        Vec3 most{-INFINITY};
        for (const MeshVertex& vertex : mesh.vertices) {
            // The range is taken after mirroring, because negating x swaps its ends: 1 to 3
            // becomes -3 to -1.
            least = glm::min(least, Mirrored(vertex.position));
            most = glm::max(most, Mirrored(vertex.position));
        }
        const size_t accessor = AddAttribute(mesh, kFloat, "VEC3", [](MeshVertex v) { return Mirrored(v.position); });
        SetRange(accessor, ToJson(least), ToJson(most));
        return accessor;
    }

    Json Primitive(const GlbPrimitive& primitive, bool skinned) {
        const MeshData& mesh = primitive.mesh;
        Json attributes;
        attributes["POSITION"] = AddPositions(mesh);
        attributes["NORMAL"] = AddAttribute(mesh, kFloat, "VEC3", [](MeshVertex v) { return Mirrored(v.normal); });
        attributes["TEXCOORD_0"] = AddAttribute(mesh, kFloat, "VEC2", [](MeshVertex v) { return v.uv; });
        attributes["COLOR_0"] = AddAttribute(mesh, kFloat, "VEC4", [](MeshVertex v) { return v.color; });
        if (skinned) {
            // A joint without weight has to be written as joint 0.
            attributes["JOINTS_0"] = AddAttribute(mesh, kUnsignedByte, "VEC4", [](MeshVertex v) {
                return glm::u8vec4(v.secondWeight < 1 ? v.joints[0] : 0, v.secondWeight > 0 ? v.joints[1] : 0, 0, 0);
            });
            // The first joint gets what the second leaves, so that the weights sum to 1: 0.25
            // gives 0.75 and 0.25.
            attributes["WEIGHTS_0"] = AddAttribute(
                mesh, kFloat, "VEC4", [](MeshVertex v) { return Vec4(1 - v.secondWeight, v.secondWeight, 0, 0); });
        }
        std::vector<uint32_t> indices = mesh.indices;
        // Restores the winding that mirroring reversed: corners 0 1 2 become 0 2 1.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        Json entry = {{"attributes", attributes}};
        entry["indices"] = AddAccessor(indices, kUnsignedInt, "SCALAR", kIndexBuffer);
        // The cast makes a negative index huge, so it fails the test just like one past the end,
        // and the primitive goes without a material.
        if (size_t(primitive.material) < model_.materials.size()) entry["material"] = primitive.material;
        return entry;
    }

    void AddNode(const GlbNode& node) {
        Json entry = {{"name", node.name}};
        if (node.position != Vec3(0)) entry["translation"] = ToJson(Mirrored(node.position));
        if (node.rotation != Quat(1, 0, 0, 0)) entry["rotation"] = ToJson(Mirrored(node.rotation));
        // A scale along the axes is the same in the mirrored space.
        if (node.scale != Vec3(1)) entry["scale"] = ToJson(node.scale);
        if (!node.tag.empty()) entry["extras"]["tag"] = node.tag;
        if (!node.active) entry["extras"]["active"] = false;

        Json primitives;
        for (const GlbPrimitive& primitive : node.primitives) {
            if (!primitive.mesh.indices.empty()) primitives.push_back(Primitive(primitive, node.skinned));
        }
        if (!primitives.empty()) {
            entry["mesh"] = Append("meshes", {{"name", node.name}, {"primitives", primitives}});
            // The file's only skin, which AddSkin appends later; a skinned node therefore needs a
            // model with joints.
            if (node.skinned) entry["skin"] = 0;
        }
        const size_t index = Append("nodes", entry);
        // Looked up only after Append, which may move the nodes as the list grows. The parent's
        // entry must already exist.
        Json& siblings = node.parent < 0 ? root_["scenes"][0]["nodes"] : root_["nodes"][node.parent]["children"];
        siblings.push_back(index);
    }

    // Climbs to the root and applies each node's scale, then rotation, then translation, within
    // its parent. The result is in the engine's space, not yet mirrored.
    Mat4 ToModelSpace(int index) const {
        if (index < 0) return Mat4(1);
        const GlbNode& node = model_.nodes[index];
        const Mat4 placed = glm::translate(ToModelSpace(node.parent), node.position);
        return glm::scale(placed * glm::mat4_cast(node.rotation), node.scale);
    }

    void AddSkin() {
        const Mat4 mirror = glm::scale(Mat4(1), {-1, 1, 1});
        std::vector<Mat4> inverseBinds;
        inverseBinds.reserve(model_.joints.size());
        // Takes a mirrored vertex back to the engine's space, into the joint's space, and mirrors
        // it again. For an unturned joint at x = 2 the inverse shifts by -2 and the result by +2,
        // which fits the joint's place at -2 in the file.
        for (int joint : model_.joints) inverseBinds.push_back(mirror * glm::inverse(ToModelSpace(joint)) * mirror);
        const size_t accessor = AddAccessor(inverseBinds, kFloat, "MAT4", kNoTarget);
        Append("skins", {{"joints", model_.joints}, {"inverseBindMatrices", accessor}});
    }

    size_t AddKeyValues(const AnimationChannel& channel) {
        using enum AnimationChannel::Property;
        if (channel.property == Rotation) {
            std::vector<Vec4> rotations;
            rotations.reserve(channel.values.size());
            // The keys hold x, y, z, w, whereas the constructor takes w first.
            for (const Vec4& q : channel.values) rotations.push_back(Mirrored(Quat(q.w, q.x, q.y, q.z)));
            return AddAccessor(rotations, kFloat, "VEC4", kNoTarget);
        }
        std::vector<Vec3> vectors;
        vectors.reserve(channel.values.size());
        for (const Vec3& v : channel.values) vectors.push_back(channel.property == Position ? Mirrored(v) : v);
        return AddAccessor(vectors, kFloat, "VEC3", kNoTarget);
    }

    void AddClip(const AnimationClip& clip) {
        // Indexed by the channel's property, so the order has to follow that enumeration.
        static constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
        Json channels;
        Json samplers;
        for (const AnimationChannel& channel : clip.channels) {
            const auto node = std::ranges::find(model_.nodes, channel.target, &GlbNode::name);
            // If nodes share a name, the first is animated. A channel without keys is dropped
            // before it adds anything, as it has no first and last time.
            if (node == model_.nodes.end() || channel.times.empty()) continue;
            const size_t times = AddAccessor(channel.times, kFloat, "SCALAR", kNoTarget);
            // The first and last key serve as the range, so the times must ascend.
            SetRange(times, Json::array({channel.times.front()}), Json::array({channel.times.back()}));
            const bool steps = channel.interpolation == AnimationChannel::Interpolation::Step;
            const Json target = {{"node", node - model_.nodes.begin()}, {"path", kPaths[int(channel.property)]}};
            // The size before the push is the index that the sampler below will get.
            channels.push_back({{"sampler", samplers.size()}, {"target", target}});
            samplers.push_back(
                {{"input", times}, {"output", AddKeyValues(channel)}, {"interpolation", steps ? "STEP" : "LINEAR"}});
        }
        if (channels.empty()) return;
        Append("animations", {{"name", clip.name}, {"channels", channels}, {"samplers", samplers}});
    }

    std::string Container() const {
        std::string text = root_.dump();
        // Spaces are still valid JSON at the end of the text, zero bytes would not be. The chunk's
        // length includes them.
        PadToWord(text, ' ');
        std::string chunks;
        AppendWord(chunks, text.size());
        chunks += "JSON" + text;
        if (!buffer_.empty()) {
            AppendWord(chunks, buffer_.size());
            // The explicit length keeps the zero byte, at which the literal would otherwise end.
            chunks += std::string("BIN\0", 4) + buffer_;
        }
        constexpr size_t kHeaderSize = 12;
        std::string file = "glTF";
        AppendWord(file, kFormatVersion);
        // The total counts the header too: 100 bytes of text and 60 of data make 108 + 68 + 12 =
        // 188.
        AppendWord(file, kHeaderSize + chunks.size());
        return file + chunks;
    }

    const GlbModel& model_;
    Json root_;
    // A multiple of four long between calls of AddAccessor.
    std::string buffer_;
};

}  // namespace

std::string WriteGlb(const GlbModel& model) {
    return Writer(model).Write();
}

}  // namespace halcyra
