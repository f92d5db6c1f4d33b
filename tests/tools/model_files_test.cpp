// Every packed model is checked against the rules of glTF 2.0 by a reader of its own, so that a fault which our
// loader happens to tolerate still shows before another program opens the file.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "support/core/packed_content.h"

namespace halcyra::test {
namespace {

using Json = nlohmann::json;

// The file header and the JSON chunk's own header come before the JSON text.
constexpr size_t kJsonStart = 20;
// Compared with a whole word that WordAt reads, so the check rests on the same byte order as the
// sizes beside it.
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinaryChunk = 0x004E4942;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
// Bounds how far a vector's length or a vertex's sum of weights may lie from 1. A rotation written
// as 0.7071 and 0.7071 has length 0.99999 and passes, while 0.99 would not.
constexpr double kUnitTolerance = 0.0005;

// Copies four bytes in the machine's own order, which matches a glb file on a little-endian
// machine. The copy also works where the offset is not aligned for a uint32_t. Nothing is checked
// here: the caller must know that offset + 4 lies within the bytes.
uint32_t WordAt(std::string_view bytes, size_t offset) {
    uint32_t word;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// Gives the bytes of one component. An unknown type gives 0, which ReadAccessor reports before it
// divides by the size.
int ComponentSize(int type) {
    switch (type) {
        case 5120:
        case 5121: return 1;
        case 5122:
        case 5123: return 2;
        case 5125:
        case 5126: return 4;
        default: return 0;
    }
}

// Gives the numbers in one element, such as 3 for VEC3. An unknown or empty name gives 0, which
// ReadAccessor reports as a fault of kind instead of dividing by it.
int Width(const std::string& type) {
    static const std::map<std::string, int> kWidths = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                       {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    const auto found = kWidths.find(type);
    return found == kWidths.end() ? 0 : found->second;
}

// Collects the faults of one file; each names the object that it is about.
class Checker {
public:
    // The whole check runs in the constructor, and the faults land in the caller's vector. It
    // returns early only where nothing further could be read: a bad header, a bad JSON chunk or
    // text that is no JSON object. A wrong version or total length is noted and reading goes on.
    Checker(std::string_view file, std::vector<std::string>& faults) : faults_(faults) {
        // The size is tested first, since the words at offsets 4 to 16 are read without a check of
        // their own.
        if (!Expect(file.size() >= kJsonStart && file.starts_with("glTF"), "the header")) return;
        Expect(WordAt(file, 4) == 2, "the container version");
        Expect(WordAt(file, 8) == file.size(), "the length in the header");
        const size_t jsonSize = WordAt(file, 12);
        if (!Expect(WordAt(file, 16) == kJsonChunk && jsonSize % 4 == 0 && kJsonStart + jsonSize <= file.size(),
                    "the JSON chunk"))
            return;
        // With exceptions turned off, text that does not parse gives a discarded value. That is
        // not an object, so the next line reports it as a fault instead of the test ending in a
        // throw.
        root_ = Json::parse(file.substr(kJsonStart, jsonSize), nullptr, false);
        if (!Expect(root_.is_object(), "the JSON text")) return;
        const std::string_view rest = file.substr(kJsonStart + jsonSize);
        // A file may end after its JSON, and binary_ then stays empty. Otherwise the rest must be
        // exactly one chunk: 8 bytes of header and the size that it states.
        if (!rest.empty()) {
            // Fewer than 8 bytes count as size 0, so the comparison with size + 8 fails and the &&
            // stops before the word at offset 4 is read. A remainder of 5 bytes is thus a fault,
            // not a read past the end.
            const size_t size = rest.size() >= 8 ? WordAt(rest, 0) : 0;
            if (Expect(rest.size() == size + 8 && size % 4 == 0 && WordAt(rest, 4) == kBinaryChunk, "the BIN chunk"))
                binary_ = rest.substr(8);
        }
        CheckAll();
    }

private:
    // Notes the fault and hands the condition back, so that a caller can guard the code that
    // relies on it. Joined by ||, a second Expect runs only if the first one held, which keeps one
    // cause from being reported twice.
    bool Expect(bool holds, const std::string& what) {
        if (!holds) faults_.push_back(what);
        return holds;
    }

    // A list that the file leaves out comes back as an empty array, so callers can loop over it or
    // take its size without asking. The test with contains is needed because [] on a const Json
    // must not be given a missing key.
    const Json& List(const char* name) const {
        // Static because the method returns a reference, which must outlive the call.
        static const Json kNone = Json::array();
        return root_.contains(name) ? root_[name] : kNone;
    }

    // True only if the field is there, is a whole number from 0 up and lies below the size of the
    // list. With 3 meshes, "mesh": 2 holds and "mesh": 3, -1 or "2" does not. Callers use it
    // before they index a list with the field.
    bool Refers(const Json& owner, const char* field, const char* list) const {
        return owner.contains(field) && owner[field].is_number_unsigned() && owner[field] < List(list).size();
    }

    // The order matters. CheckNodes must come before the meshes, because it fills skinnedMeshes_,
    // which CheckSkinning reads. Reading every accessor up front also covers those that no mesh,
    // skin or animation uses.
    void CheckAll() {
        // root_ is not const here, so a missing "asset" or "version" becomes null, which differs
        // from "2.0" and is reported.
        Expect(root_["asset"]["version"] == "2.0", "asset.version");
        Expect(!root_.contains("extensionsRequired"), "a required extension");
        CheckBuffers();
        for (size_t i = 0; i < List("accessors").size(); ++i) ReadAccessor(i);
        CheckNodes();
        for (size_t i = 0; i < List("meshes").size(); ++i) {
            for (const Json& primitive : List("meshes")[i]["primitives"]) CheckPrimitive(i, primitive);
        }
        for (size_t i = 0; i < List("skins").size(); ++i) CheckSkin(List("skins")[i]);
        for (const Json& animation : List("animations")) CheckAnimation(animation);
        for (const Json& material : List("materials")) CheckMaterial(material);
    }

    void CheckBuffers() {
        const Json& buffers = List("buffers");
        if (buffers.empty()) return;
        // The data must lie in the file itself, so a second buffer or one that points elsewhere by
        // "uri" is a fault.
        Expect(buffers.size() == 1 && !buffers[0].contains("uri"), "the one buffer of the BIN chunk");
        const size_t length = buffers[0].value("byteLength", size_t{0});
        // The chunk is padded to a multiple of 4, so it may be up to 3 bytes longer than the
        // buffer. A length of 10 fits a chunk of 12, but not one of 8 or 16. The first comparison
        // also keeps the subtraction from wrapping below 0.
        Expect(length <= binary_.size() && binary_.size() - length < 4, "buffer 0's length");
        for (size_t i = 0; i < List("bufferViews").size(); ++i) {
            const Json& view = List("bufferViews")[i];
            const size_t offset = view.value("byteOffset", size_t{0});
            const std::string name = "buffer view " + std::to_string(i);
            Expect(Refers(view, "buffer", "buffers") && offset + view.value("byteLength", size_t{0}) <= length,
                   name + " passes its buffer");
            if (view.contains("target"))
                Expect(view["target"] == kArrayBuffer || view["target"] == kElementArrayBuffer, name);
            if (view.contains("byteStride")) {
                const int stride = view["byteStride"];
                Expect(stride >= 4 && stride <= 252 && stride % 4 == 0, name + "'s stride");
            }
        }
    }

    // The numbers of an accessor, checked for their place and their bounds; empty when they cannot be read.
    const std::vector<double>& ReadAccessor(size_t index) {
        // Each accessor is read once. Later callers get the stored numbers, and its faults are not
        // noted again.
        if (const auto known = numbers_.find(index); known != numbers_.end()) return known->second;
        // The entry is made before the checks, so an accessor that fails them leaves an empty
        // vector behind, and that is what later calls find too. References into a std::map stay
        // valid as it grows, so callers may hold several of these at once.
        std::vector<double>& numbers = numbers_[index];
        const Json& accessor = List("accessors")[index];
        const std::string name = "accessor " + std::to_string(index);
        const int size = ComponentSize(accessor.value("componentType", 0));
        const int width = Width(accessor.value("type", ""));
        const size_t count = accessor.value("count", size_t{0});
        // A count of 0 must stop here, since count - 1 below would wrap round to a huge number.
        if (!Expect(size > 0 && width > 0 && count > 0, name + "'s kind") ||
            !Expect(Refers(accessor, "bufferView", "bufferViews"), name + "'s buffer view"))
            return numbers;
        const Json& view = List("bufferViews")[accessor["bufferView"].get<size_t>()];
        const size_t start = view.value("byteOffset", size_t{0}) + accessor.value("byteOffset", size_t{0});
        const size_t element = static_cast<size_t>(size) * width;
        // Without a stride the elements lie one right after another. A VEC3 of floats then steps
        // by 4 * 3 = 12 bytes.
        const size_t stride = view.value("byteStride", element);
        // The last element needs only its own bytes, not a whole stride. Ten elements of 12 bytes
        // with a stride of 16 end at 16 * 9 + 12 = 156, not at 160.
        const size_t end = accessor.value("byteOffset", size_t{0}) + stride * (count - 1) + element;
        if (!Expect(start % size == 0, name + " is not aligned") ||
            !Expect(end <= view.value("byteLength", size_t{0}) && start + end <= binary_.size(),
                    name + " passes its view"))
            return numbers;
        const int componentType = accessor["componentType"];
        numbers.reserve(count * width);
        for (size_t i = 0; i < count * width; ++i) {
            // i / width is the element and i % width the component within it. With width 3, size 4
            // and stride 16, number 7 is component 1 of element 2 and lies 2 * 16 + 1 * 4 = 36
            // bytes after the start.
            const char* at = binary_.data() + start + i / width * stride + i % width * size;
            numbers.push_back(ReadComponent(componentType, at));
        }
        Expect(std::ranges::all_of(numbers, [](double n) { return std::isfinite(n); }), name + " is not finite");
        CheckBounds(accessor, numbers, width, name);
        return numbers;
    }

    // A double holds each of these types exactly, so the numbers can be compared later without
    // loss. Integers are not scaled, even if the accessor calls them normalized. The default case
    // is float, as ReadAccessor has already turned away types that ComponentSize does not know.
    static double ReadComponent(int type, const char* at) {
        // The argument serves only to name the type T; its value is not used. The bytes are copied
        // because the view need not be aligned in memory.
        const auto read = [at]<class T>(T) {
            T value;
            std::memcpy(&value, at, sizeof value);
            return static_cast<double>(value);
        };
        switch (type) {
            case 5120: return read(int8_t{});
            case 5121: return read(uint8_t{});
            case 5122: return read(int16_t{});
            case 5123: return read(uint16_t{});
            case 5125: return read(uint32_t{});
            default: return read(float{});
        }
    }

    // Where an accessor states its least and greatest values, they are exactly those of its elements.
    void CheckBounds(const Json& accessor, const std::vector<double>& numbers, int width, const std::string& name) {
        // Bounds may be left out altogether, but one without the other is a fault, as is a list
        // whose length is not the element's width.
        if (!accessor.contains("min") && !accessor.contains("max")) return;
        if (!Expect(accessor.contains("min") && accessor.contains("max") && accessor["min"].size() == size_t(width) &&
                        accessor["max"].size() == size_t(width),
                    name + "'s bounds"))
            return;
        // Each component has bounds of its own. For the elements (1, 5, 2) and (3, 4, 0) the least
        // are 1, 4, 0 and the greatest 3, 5, 2.
        for (int c = 0; c < width; ++c) {
            double least = INFINITY;
            double most = -INFINITY;
            for (size_t i = c; i < numbers.size(); i += width)
                least = std::min(least, numbers[i]), most = std::max(most, numbers[i]);
            // Both sides are compared as floats. A stored float 0.1 widens to 0.100000001 as a
            // double and would differ from the 0.1 in the JSON text, but both narrow to the same
            // float.
            Expect(static_cast<float>(least) == accessor["min"][c].get<float>() &&
                       static_cast<float>(most) == accessor["max"][c].get<float>(),
                   name + "'s bounds are not those of its values");
        }
    }

    // A missing field gives nullptr and no fault, so the caller decides whether it was needed. A
    // bad index or another kind gives nullptr and a fault. A result that is not null may still be
    // an empty vector, if ReadAccessor could not read the numbers. It points into numbers_ and
    // lives as long as the checker.
    const std::vector<double>* Attribute(const Json& owner, const char* field, int componentType, const char* type,
                                         const std::string& name) {
        if (!owner.contains(field)) return nullptr;
        if (!Expect(Refers(owner, field, "accessors"), name)) return nullptr;
        const Json& accessor = List("accessors")[owner[field].get<size_t>()];
        if (!Expect(accessor["componentType"] == componentType && accessor["type"] == type, name + "'s kind"))
            return nullptr;
        return &ReadAccessor(owner[field]);
    }

    // Reports one fault for the whole list, however many vectors are off. An empty list passes. A
    // NaN fails, because its comparison with the tolerance is false.
    void ExpectUnits(const std::vector<double>& numbers, int width, const std::string& name) {
        bool allUnits = true;
        for (size_t i = 0; i + width <= numbers.size(); i += width) {
            double square = 0;
            for (int c = 0; c < width; ++c) square += numbers[i + c] * numbers[i + c];
            allUnits = allUnits && std::abs(std::sqrt(square) - 1) < kUnitTolerance;
        }
        Expect(allUnits, name + " holds a vector that is not of length 1");
    }

    // Both ends belong to the range, an empty list passes, and a NaN is out of range because it
    // fails either comparison.
    void ExpectInRange(const std::vector<double>& numbers, double least, double most, const std::string& name) {
        Expect(std::ranges::all_of(numbers, [&](double n) { return n >= least && n <= most; }), name + " out of range");
    }

    void CheckNodes() {
        const Json& nodes = List("nodes");
        // Holds the parent of each node, or -1 while none has claimed it. The loop check and the
        // check of the scene's roots below both rest on it.
        std::vector<int> parents(nodes.size(), -1);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Json& node = nodes[i];
            const std::string name = "node " + node.value("name", std::to_string(i));
            for (const Json& child : node.value("children", Json::array())) {
                // The tests for a number and its range come before parents is indexed. A child
                // that already has a parent is a fault, so each node has at most one way up. A
                // node that names itself is caught here too; the continue leaves the first parent
                // in place.
                if (!Expect(child.is_number_unsigned() && child < nodes.size() && parents[child] < 0 && child != i,
                            name + "'s children"))
                    continue;
                parents[child] = static_cast<int>(i);
            }
            if (node.contains("mesh")) Expect(Refers(node, "mesh", "meshes"), name + "'s mesh");
            if (node.contains("skin")) Expect(Refers(node, "skin", "skins") && node.contains("mesh"), name + "'s skin");
            if (node.contains("rotation"))
                ExpectUnits(node["rotation"].get<std::vector<double>>(), 4, name + "'s rotation");
            // A node gives its placement either as one matrix or as separate parts; both together
            // would leave it open which counts.
            if (node.contains("matrix"))
                Expect(!node.contains("translation") && !node.contains("rotation") && !node.contains("scale"), name);
        }
        // A loop in the tree would leave some node without a way up to a root.
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Climbing from a node of a proper tree reaches -1 in at most as many steps as there
            // are nodes: a chain of 3 takes 3. The limit on steps ends the climb where two nodes
            // are each other's parent, and up is then still 0 or more.
            int up = static_cast<int>(i);
            for (size_t steps = 0; up >= 0 && steps <= nodes.size(); ++steps) up = parents[up];
            Expect(up < 0, "the node tree has a loop");
        }
        Expect(Refers(root_, "scene", "scenes"), "the scene");
        for (const Json& scene : List("scenes")) {
            // A root must be a node that no other node lists as its child, so this can run only
            // after the parents have been gathered.
            for (const Json& root : scene.value("nodes", Json::array()))
                Expect(root.is_number_unsigned() && root < nodes.size() && parents[root] < 0, "a root of the scene");
        }
        // Remembers the skin that goes with each mesh, for CheckSkinning. If several nodes show
        // one mesh with skins, the last node's skin is kept. Only valid indices enter, so the skin
        // can later be looked up without another test.
        for (const Json& node : nodes) {
            if (Refers(node, "skin", "skins") && Refers(node, "mesh", "meshes"))
                skinnedMeshes_[node["mesh"]] = node["skin"];
        }
    }

    // The positions set the number of vertices, against which the other attributes, the indices
    // and the skinning are measured. A primitive without them ends here, since nothing else could
    // be judged.
    void CheckPrimitive(size_t mesh, const Json& primitive) {
        const std::string name = "mesh " + List("meshes")[mesh].value("name", std::to_string(mesh));
        const Json& attributes = primitive["attributes"];
        const std::vector<double>* positions = Attribute(attributes, "POSITION", 5126, "VEC3", name + "'s positions");
        if (!Expect(positions != nullptr, name + " has no positions")) return;
        const size_t count = positions->size() / 3;
        // Looking for "min" is enough, because CheckBounds has already reported a "min" that
        // stands without its "max".
        Expect(List("accessors")[attributes["POSITION"].get<size_t>()].contains("min"),
               name + "'s positions lack bounds");
        for (const auto& [semantic, accessor] : attributes.items()) {
            Expect(accessor.is_number_unsigned() && accessor < List("accessors").size() &&
                       List("accessors")[accessor.get<size_t>()]["count"] == count,
                   fmt::format("{}'s {} has another count", name, semantic));
        }
        if (const auto* normals = Attribute(attributes, "NORMAL", 5126, "VEC3", name + "'s normals"))
            ExpectUnits(*normals, 3, name + "'s normals");
        // The result is not needed; the call is made for its checks of the reference and the kind.
        // Places outside 0 to 1 are allowed.
        Attribute(attributes, "TEXCOORD_0", 5126, "VEC2", name + "'s texture places");
        if (const auto* colours = Attribute(attributes, "COLOR_0", 5126, "VEC4", name + "'s colours"))
            ExpectInRange(*colours, 0, 1, name + "'s colours");
        if (primitive.contains("material")) Expect(Refers(primitive, "material", "materials"), name + "'s material");
        // A primitive without a mode is of triangles, which is mode 4.
        Expect(primitive.value("mode", 4) == 4, name + " is not of triangles");
        if (primitive.contains("indices")) {
            const Json& accessor = List("accessors")[primitive["indices"].get<size_t>()];
            Expect(accessor["type"] == "SCALAR" && accessor["componentType"] != 5126, name + "'s indices' kind");
            const std::vector<double>& indices = ReadAccessor(primitive["indices"]);
            Expect(indices.size() % 3 == 0, name + "'s indices are no whole triangles");
            // With 24 vertices the indices may run from 0 to 23. With unreadable positions the
            // upper end is -1 and no index fits.
            ExpectInRange(indices, 0, static_cast<double>(count) - 1, name + "'s indices");
        }
        CheckSkinning(mesh, primitive, name, count);
    }

    // Joints, weights and a skin on the mesh's node must come together or not at all. Needs
    // skinnedMeshes_ from CheckNodes and the vertex count from CheckPrimitive.
    void CheckSkinning(size_t mesh, const Json& primitive, const std::string& name, size_t count) {
        const Json& attributes = primitive["attributes"];
        const bool isSkinned = attributes.contains("JOINTS_0");
        const auto skin = skinnedMeshes_.find(mesh);
        Expect(isSkinned == attributes.contains("WEIGHTS_0"), name + " has joints and weights apart");
        Expect(isSkinned == (skin != skinnedMeshes_.end()), name + " and the skin of its node disagree");
        if (!isSkinned) return;
        const std::vector<double>* joints = Attribute(attributes, "JOINTS_0", 5121, "VEC4", name + "'s joints");
        if (!joints) joints = Attribute(attributes, "JOINTS_0", 5123, "VEC4", name + "'s joints");
        const std::vector<double>* weights = Attribute(attributes, "WEIGHTS_0", 5126, "VEC4", name + "'s weights");
        // Keeps the loop below from reading past either list. It adds no fault of its own, since a
        // missing, unreadable or unequal list has been reported by then.
        if (!joints || !weights || joints->size() != count * 4 || weights->size() != count * 4) return;
        // A mesh without a skin has 0 joints, so that no joint number can hold for it.
        const size_t jointCount = skin == skinnedMeshes_.end() ? 0 : List("skins")[skin->second]["joints"].size();
        bool jointsHold = true;
        bool weightsAddUp = true;
        for (size_t v = 0; v < count; ++v) {
            double sum = 0;
            for (int c = 0; c < 4; ++c) {
                const double weight = (*weights)[v * 4 + c];
                const double joint = (*joints)[v * 4 + c];
                sum += weight;
                // Even a joint without weight must lie within the skin, and a place that is not
                // used must name joint 0. Joints 3, 7, 0, 0 with weights 0.75, 0.25, 0, 0 hold in
                // a skin of 8 joints; with weights 1, 0, 0, 0 the 7 would be a fault.
                jointsHold = jointsHold && weight >= 0 && joint < jointCount && (weight > 0 || joint == 0);
            }
            weightsAddUp = weightsAddUp && std::abs(sum - 1) < kUnitTolerance;
        }
        Expect(jointsHold, name + "'s joints");
        Expect(weightsAddUp, name + "'s weights do not add up to 1");
    }

    void CheckSkin(const Json& skin) {
        const Json& joints = skin["joints"];
        std::set<size_t> seen;
        // The insert comes last in the condition, so only valid node numbers enter the set, and
        // its second is false for a joint listed before.
        for (const Json& joint : joints)
            Expect(
                joint.is_number_unsigned() && joint < List("nodes").size() && seen.insert(joint.get<size_t>()).second,
                "a skin's joints");
        // The matrices may be left out, but if given there are 16 numbers for each joint: 320 for
        // a skin of 20.
        if (const auto* matrices = Attribute(skin, "inverseBindMatrices", 5126, "MAT4", "a skin's inverse binds"))
            Expect(matrices->size() == joints.size() * 16, "a skin has a bind for each joint");
    }

    void CheckAnimation(const Json& animation) {
        const std::string name = "animation " + animation.value("name", "");
        const Json& samplers = animation["samplers"];
        // Pairs of node and path that a channel already drives. One node may have a channel each
        // for translation, rotation and scale, but not two for the same path.
        std::set<std::pair<size_t, std::string>> targets;
        for (const Json& channel : animation["channels"]) {
            const Json& target = channel["target"];
            const std::string path = target.value("path", "");
            if (!Expect(channel["sampler"].is_number_unsigned() && channel["sampler"] < samplers.size(),
                        name + "'s sampler") ||
                !Expect(Refers(target, "node", "nodes"), name + "'s target"))
                continue;
            Expect(targets.emplace(target["node"], path).second, name + " moves a node twice");
            const Json& sampler = samplers[channel["sampler"].get<size_t>()];
            const std::vector<double>* times = Attribute(sampler, "input", 5126, "SCALAR", name + "'s times");
            const bool isRotation = path == "rotation";
            Expect(path == "translation" || isRotation || path == "scale", name + "'s path");
            const std::vector<double>* values = Attribute(sampler, "output", 5126, isRotation ? "VEC4" : "VEC3",
                                                          fmt::format("{}'s values of {}", name, path));
            if (!times || !values) continue;
            Expect(List("accessors")[sampler["input"].get<size_t>()].contains("min"), name + "'s times lack bounds");
            Expect(times->front() >= 0 && std::ranges::adjacent_find(*times, std::greater_equal<>()) == times->end(),
                   name + "'s times do not rise");
            const std::string interpolation = sampler.value("interpolation", "LINEAR");
            // A cubic spline stores a tangent, the value and a second tangent for each time. A
            // rotation with 10 times thus needs 10 * 4 = 40 numbers when linear and 120 as a
            // spline.
            const size_t perTime = interpolation == "CUBICSPLINE" ? 3 : 1;
            Expect(values->size() == times->size() * perTime * (isRotation ? 4 : 3),
                   name + " has a value for each time");
            if (isRotation) ExpectUnits(*values, 4, name + "'s rotations");
        }
    }

    void CheckMaterial(const Json& material) {
        const std::string name = "material " + material.value("name", "");
        // A factor that the material leaves out is not checked. The capture by reference is fine
        // because the lambda is used only within this call.
        const auto factors = [&](const Json& owner, const char* field) {
            if (owner.contains(field))
                ExpectInRange(owner[field].get<std::vector<double>>(), 0, 1, name + "'s " + field);
        };
        factors(material, "emissiveFactor");
        if (material.contains("pbrMetallicRoughness")) {
            const Json& pbr = material["pbrMetallicRoughness"];
            factors(pbr, "baseColorFactor");
            // These two are single numbers, so each is wrapped in a list of one to pass through
            // the same range check.
            for (const char* field : {"metallicFactor", "roughnessFactor"})
                if (pbr.contains(field)) ExpectInRange({pbr[field].get<double>()}, 0, 1, name + "'s " + field);
        }
        const std::string mode = material.value("alphaMode", "OPAQUE");
        Expect(mode == "OPAQUE" || mode == "MASK" || mode == "BLEND", name + "'s alpha mode");
    }

    // Belongs to the caller and must outlive the checker.
    std::vector<std::string>& faults_;
    Json root_;
    // A view into the bytes given to the constructor, not a copy, so those bytes must last as long
    // as the checker. Empty if the file has no BIN chunk.
    std::string_view binary_;
    std::map<size_t, std::vector<double>> numbers_;
    std::map<size_t, size_t> skinnedMeshes_;
};

// Building the checker does all the work. Sorting first lets unique drop repeats, such as one
// fault found in several primitives of the same mesh. An empty result means that no rule was
// broken.
std::vector<std::string> FaultsOf(std::string_view file) {
    std::vector<std::string> faults;
    const Checker checker(file, faults);
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    return faults;
}

// Takes the file from the first bundle in the manifest that holds the path. The built-in archive
// is not searched, and an empty string means that no bundle has it.
std::string Binary(const std::string& path) {
    for (const Manifest::Entry& bundle : PackedManifest().bundles) {
        const Archive archive = Archive::Open(PackedContent().Bundles() / bundle.name);
        if (archive.Contains(path)) return archive.Read(path)->bytes;
    }
    return {};
}

// Builds the file anew round the changed JSON, with sizes that fit, so that a test sees only the
// fault it put in. The BIN chunk is carried over with its own header.
std::string WithJson(std::string_view file, const Json& root) {
    std::string text = root.dump();
    // The JSON chunk's size must be a multiple of 4, and spaces after the text do not change its
    // meaning. A text of 21 bytes gets 3 spaces; the outer % 4 gives one of 24 bytes none.
    text.append((4 - text.size() % 4) % 4, ' ');
    const std::string_view rest = file.substr(kJsonStart + WordAt(file, 12));
    std::string result = "glTF";
    // Version, total length, JSON size and chunk kind, in the order in which the constructor reads
    // them. With the four letters in front they fill the 20 bytes of kJsonStart.
    for (const size_t word : {size_t{2}, kJsonStart + text.size() + rest.size(), text.size(), size_t{kJsonChunk}}) {
        const auto value = static_cast<uint32_t>(word);
        result.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return result + text + std::string(rest);
}

TEST(ModelFiles, TheCheckFindsEachKindOfFault) {
    const std::string file = Binary("assets/design/char/player/lancer/prefabs/lancer_char.glb");
    ASSERT_FALSE(file.empty());
    // The file must be faultless as packed, or the faults found below could have been there before
    // the damage.
    ASSERT_THAT(FaultsOf(file), testing::IsEmpty());
    const Json root = Json::parse(file.substr(kJsonStart, WordAt(file, 12)));
    // Each entry damages the JSON in one way and names a part of the fault that must follow. The
    // model has to offer what they touch: two nodes, a skin, a material and an animation. Removing
    // the last joint leaves a vertex that uses it with a number no longer below the joint count.
    const std::pair<std::function<void(Json&)>, std::string> kFaults[] = {
        {[](Json& r) { r["asset"]["version"] = "1.0"; }, "asset.version"},
        {[](Json& r) { r["accessors"][0]["max"][0] = 99.0; }, "bounds are not those of its values"},
        {[](Json& r) { r["accessors"][0]["count"] = 1'000'000; }, "passes its view"},
        {[](Json& r) { r["nodes"][1]["rotation"] = {0, 0, 0, 2}; }, "rotation"},
        {[](Json& r) { r["nodes"][1]["children"].push_back(1); }, "children"},
        {[](Json& r) { r["materials"][0]["emissiveFactor"] = {2, 0, 0}; }, "emissiveFactor out of range"},
        {[](Json& r) { r["skins"][0]["joints"].erase(r["skins"][0]["joints"].size() - 1); }, "joints"},
        {[](Json& r) { r["animations"][0]["channels"].push_back(r["animations"][0]["channels"][0]); },
         "moves a node twice"},
    };
    for (const auto& [damage, fault] : kFaults) {
        // Each damage starts from a fresh copy, so they do not add up.
        Json changed = root;
        damage(changed);
        // One damage may cause further faults, so the list need only contain the expected one.
        EXPECT_THAT(FaultsOf(WithJson(file, changed)), testing::Contains(testing::HasSubstr(fault))) << fault;
    }
}

TEST(ModelFiles, EveryPackedModelFollowsTheFormat) {
    std::vector<std::filesystem::path> archives = {PackedContent().BuiltIn()};
    for (const Manifest::Entry& bundle : PackedManifest().bundles)
        archives.push_back(PackedContent().Bundles() / bundle.name);
    int models = 0;
    for (const std::filesystem::path& file : archives) {
        const Archive archive = Archive::Open(file);
        for (const std::string& path : archive.Paths()) {
            if (!path.ends_with(".glb")) continue;
            ++models;
            EXPECT_THAT(FaultsOf(archive.Read(path)->bytes), testing::IsEmpty()) << path;
        }
    }
    // Guards against a run that passes because it found few or no models to check.
    EXPECT_GT(models, 50);
}

}  // namespace
}  // namespace halcyra::test
