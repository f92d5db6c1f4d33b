/*
 * Gathers the elements of a description first and builds the model from them afterwards, so that
 * parts may name bones and materials that are written further down. Bones become the first nodes
 * of the model, in the order they were read, and motions are baked for those nodes alone. Parts
 * follow as further nodes, their shapes sorted into one primitive per material. Because bones come
 * first, an index into the list of bones is also an index into the model's nodes, and parents and
 * joints rely on that.
 */
#include "tools/pack/bodies/body.h"

#include <algorithm>

#include "tools/pack/bodies/motions.h"
#include "tools/pack/shape_reader.h"

namespace halcyra {
namespace {

constexpr float kSmoothDegrees = 65;

struct Bone {
    std::string name;
    std::string parent;
    // In the model's space.
    Vec3 position;
    Quat rotation;
};

// Puts the entry in the place of the one of its name, or at the end.
template <class Entry>
void Put(std::vector<Entry>& entries, Entry entry) {
    // Replacing in place keeps the order of the entries. For bones this matters: one that is
    // redefined still stands before its children.
    const auto found = std::ranges::find(entries, entry.name, &Entry::name);
    if (found == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *found = std::move(entry);
    }
}

// The fault is raised on the element that used the name, so that the message leads to the place of
// the slip.
template <class Entry>
int IndexOf(const std::vector<Entry>& entries, const std::string& name, const XmlElement& user) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) throw user.Fault("nothing is named '" + name + "'");
    return int(found - entries.begin());
}

// Keeps pointers to elements of the description, in `parts_` and in the motions, so the
// description must outlive the builder. Serves for one call of Build, which moves the body out.
class BodyBuilder {
public:
    explicit BodyBuilder(const XmlElement& description)
        : description_(description), scale_(description.Get("scale", 1.0f)) {
        body_.controller = description.Derive("Controller");
    }

    Body Build() {
        for (const XmlElement& child : description_.children) Read(child);
        // Needs the complete list of bones, since a later entry may have replaced an earlier one.
        for (const Bone& bone : bones_) AddBoneNode(bone);
        // A still body keeps its bones, so parts can hang from them as before, but it gets no
        // clips, no controller entries and no components.
        if (description_.Get("still", false)) {
            body_.controller.children.clear();
            body_.components.clear();
        } else {
            // Runs before the parts are added, so only bones are offered as targets for channels.
            body_.model.clips = motions_.Bake(body_.model.nodes, scale_);
        }
        for (const XmlElement* part : parts_) AddPart(*part);
        return std::move(body_);
    }

private:
    void Read(const XmlElement& element) {
        if (element.name == "Bone") {
            ReadBone(element);
        } else if (element.name == "Material") {
            ReadMaterial(element);
        } else if (element.name == "Part") {
            parts_.push_back(&element);
        } else if (element.name == "Pose") {
            motions_.AddPose(element);
        } else if (element.name == "Motion") {
            motions_.AddMotion(element);
        } else if (element.name == "State") {
            ReadState(element);
        } else if (element.name == "Parameter" || element.name == "To") {
            body_.controller.children.push_back(element);
        } else if (element.name == "Root") {
            body_.components.insert(body_.components.end(), element.children.begin(), element.children.end());
        } else {
            throw element.Fault("unknown element " + element.name);
        }
    }

    void ReadBone(const XmlElement& element) {
        const Bone bone{element.Require("name"), element.Get("parent"), element.Get("at", kZero) * scale_,
                        element.Get("rot", kNoRotation)};
        Put(bones_, bone);
        // A right bone brings its left twin along: "Arm.R" at (0.2, 1, 0) also gives "Arm.L" at
        // (-0.2, 1, 0), with the side of the parent swapped too. An entry for the left bone itself
        // must come after the right one, or the twin replaces it.
        if (!bone.name.ends_with(".R")) return;
        Put(bones_, Bone{OtherSide(bone.name), OtherSide(bone.parent), bone.position * Vec3(-1, 1, 1), kNoRotation});
    }

    void ReadMaterial(const XmlElement& element) {
        Put(body_.model.materials,
            GlbMaterial{element.Require("name"), element.Get("shader"), element.Get("color", kWhite).ToVec4(),
                        Vec3(element.Get("emission", kBlack).ToVec4())});
    }

    // Naming a state again adds to it.
    void ReadState(const XmlElement& element) {
        // Attributes of the later element win, while its children are added behind those already
        // there.
        for (XmlElement& state : body_.controller.children) {
            if (state.name != "State" || state.Get("name") != element.Require("name")) continue;
            for (const auto& [name, value] : element.attributes) state.Set(name, value);
            state.children.insert(state.children.end(), element.children.begin(), element.children.end());
            return;
        }
        body_.controller.children.push_back(element);
    }

    // Only bones without children are turned at rest, so a parent's position is all that counts.
    void AddBoneNode(const Bone& bone) {
        GlbNode node{.name = bone.name, .position = bone.position, .rotation = bone.rotation};
        // The parent is looked up among the nodes made so far, so a bone must be read after its
        // parent. Positions turn from model space to the parent's: a child at height 1.5 under a
        // parent at height 1 gets 0.5.
        if (!bone.parent.empty()) {
            node.parent = IndexOf(body_.model.nodes, bone.parent, description_);
            node.position -= bones_[node.parent].position;
        }
        body_.model.nodes.push_back(node);
    }

    // Gives the place of a bone in the model's list of joints, not its node index, and adds the
    // bone at its first use. With joints {4, 7}, bone 7 gives 1, and bone 2 is appended and gives
    // 2.
    uint8_t Joint(const std::string& name, bool mirrored, const XmlElement& shape) {
        std::vector<int>& joints = body_.model.joints;
        const int node = IndexOf(bones_, mirrored ? OtherSide(name) : name, shape);
        if (std::ranges::count(joints, node) == 0) joints.push_back(node);
        return uint8_t(std::ranges::find(joints, node) - joints.begin());
    }

    // Called back by ReadShape with a solid and the context that applies to it. The context names
    // bones for the unmirrored side, and Joint swaps the side where needed.
    void AddToPart(GlbNode& part, const Solid& solid, const ShapeContext& context, const XmlElement& shape) {
        SolidStyle style = context.style;
        if (part.skinned) style.joint = Joint(context.bone, context.mirrored, shape);
        if (!context.bottomBone.empty()) style.bottomJoint = Joint(context.bottomBone, context.mirrored, shape);
        const int material = IndexOf(body_.model.materials, context.material, shape);
        auto primitive = std::ranges::find(part.primitives, material, &GlbPrimitive::material);
        // Solids of one material share a primitive, in whatever order they come.
        if (primitive == part.primitives.end()) primitive = part.primitives.insert(primitive, {.material = material});
        AddSolid(primitive->mesh, solid, style);
    }

    void AddPart(const XmlElement& element) {
        GlbNode part{.name = element.Require("name"), .tag = element.Get("tag"), .active = element.Get("active", true)};
        if (element.Has("parent")) part.parent = IndexOf(bones_, element.Require("parent"), element);
        // A part that names a parent bone moves rigidly with it. Without a parent it is skinned,
        // provided the body has bones at all.
        part.skinned = !bones_.empty() && part.parent < 0;

        ShapeContext context{.detail = description_.Get("detail", 1.0f), .material = "body"};
        // Scales the shapes by the same factor that ReadBone applied to the positions of the
        // bones, so that both fit together.
        context.style.transform = Compose(kZero, kNoRotation, Vec3(scale_));
        context.style.smoothDegrees = kSmoothDegrees;
        // The copy under another name lets ReadShape take the part itself as a group of shapes.
        XmlElement group = element;
        group.name = "Group";
        // Without std::ref the callback would hold a copy of the part, and the solids would be
        // lost with it.
        ReadShape(group, context, std::bind_front(&BodyBuilder::AddToPart, this, std::ref(part)));
        body_.model.nodes.push_back(std::move(part));
    }

    const XmlElement& description_;
    float scale_;
    std::vector<Bone> bones_;
    std::vector<const XmlElement*> parts_;
    Motions motions_;
    Body body_;
};

}  // namespace

Body BuildBody(const XmlElement& description) {
    return BodyBuilder(description).Build();
}

}  // namespace halcyra
