/*
 * Turns a <Model> element into a ModelRoot with one child element for each node of the model, and
 * later fills the nodes built from them with transforms, meshes, materials and bones. RewriteModel
 * does the first half on the template, OnBuilt the second on the live nodes. The halves are joined
 * only by the order of children, which ElementsBelow lays down and FindModelNodes retraces, so a
 * change to one needs the same change in the other.
 */
#include "engine/render/model_root.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/template.h"

namespace halcyra {
namespace {

// Merges the <Part> elements that name the node into its element.
void TakeParts(std::vector<XmlElement>& parts, XmlElement& element) {
    const auto isMine = [name = element.Get("name")](const XmlElement& part) { return part.Require("name") == name; };
    for (const XmlElement& part : parts) {
        if (!isMine(part)) continue;
        for (const auto& [name, value] : part.attributes) element.Set(name, value);
        std::ranges::copy(part.children, std::back_inserter(element.children));
    }
    // Parts that were taken are gone, so a second node of the same name gets nothing, and what is
    // left at the end matched no node.
    std::erase_if(parts, isMine);
}

std::vector<XmlElement> ElementsBelow(const Model& model, int parent, const XmlElement& origin,
                                      std::vector<XmlElement>& parts) {
    std::vector<XmlElement> elements;
    // Parents stand before their children in the model, so the search can start just after the
    // parent; -1 starts it at node 0.
    for (int index = parent + 1; index < std::ssize(model.nodes); ++index) {
        const ModelNode& node = model.nodes[index];
        if (node.parent != parent) continue;
        const char* kind = !node.mesh ? "Node" : node.joints.empty() ? "StaticMesh" : "SkinnedMesh";
        XmlElement element = origin.Derive(kind, {{"name", node.name}});
        if (!node.tag.empty()) element.Set("tag", node.tag);
        if (!node.active) element.Set("active", "false");
        // Has to come before TakeParts, which appends: the model's nodes keep the first places,
        // and children from a part follow them.
        element.children = ElementsBelow(model, index, origin, parts);
        TakeParts(parts, element);
        elements.push_back(std::move(element));
    }
    return elements;
}

// The model's nodes come first among their siblings, which is how OnBuilt finds them again.
void RewriteModel(XmlElement& element) {
    if (element.name != "Model") return;
    const auto model = element.Require<std::shared_ptr<Model>>("source");
    std::vector<XmlElement> parts;
    std::vector<XmlElement> others;
    for (XmlElement& child : element.children) (child.name == "Part" ? parts : others).push_back(std::move(child));
    element.name = "ModelRoot";
    element.children = ElementsBelow(*model, -1, element, parts);
    // A part still here names a node that the model lacks, such as a misspelled one.
    if (!parts.empty()) throw parts.front().Fault("the model has no node " + parts.front().Get("name"));
    std::ranges::move(others, std::back_inserter(element.children));
}

std::vector<Ref<Node>> FindModelNodes(const Model& model, Node& root) {
    std::vector<Ref<Node>> nodes;
    // By the parent's index plus one.
    std::vector<int> childrenSeen(model.nodes.size() + 1);
    for (const ModelNode& node : model.nodes) {
        // The parent has a lower index, so it has been found already. With parents -1, 0, 0, -1
        // the nodes are the root's child 0, that node's children 0 and 1, and the root's child 1.
        Node& parent = node.parent < 0 ? root : *nodes[node.parent];
        nodes.push_back(parent.Child(childrenSeen[node.parent + 1]++));
    }
    return nodes;
}

[[maybe_unused]] const bool kRewriterRegistered = RegisterTemplateRewriter(RewriteModel);

}  // namespace

HALCYRA_COMPONENT(ModelRoot);

std::optional<std::shared_ptr<Model>> TextForm<std::shared_ptr<Model>>::Parse(std::string_view text) {
    const std::shared_ptr<Model> model = Assets::instance->Load<Model>(text);
    return model ? std::optional(model) : std::nullopt;
}

void ModelRoot::Describe(Type<ModelRoot>& type) {
    type.Field("source", &ModelRoot::source);
    type.Field("material", &ModelRoot::material_);
}

void ModelRoot::OnBuilt() {
    if (!source) return;
    // All nodes are found before any is filled, because a joint may be a node later in the list.
    const std::vector<Ref<Node>> nodes = FindModelNodes(*source, GetNode());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& described = source->nodes[i];
        nodes[i]->SetLocalTransform(described.position, described.rotation, described.scale);
        if (!described.mesh) continue;
        nodes[i]->Get<Renderer>()->SetSharedMaterials(material_ ? std::vector{material_} : described.materials);
        if (const Ref<SkinnedMesh> skin = nodes[i]->Get<SkinnedMesh>()) {
            skin->mesh = described.mesh;
            skin->bindPoses = described.bindPoses;
            // Keeps the order of the joints, so that bones[i] goes with bindPoses[i].
            for (const int joint : described.joints) skin->bones.push_back(nodes[joint]);
        } else {
            nodes[i]->Get<StaticMesh>()->mesh = described.mesh;
        }
    }
}

std::shared_ptr<const AnimationClip> ModelRoot::FindClip(std::string_view name) const {
    if (!source) return nullptr;
    // Of several clips with the same name the first is found.
    const auto found = std::ranges::find(source->clips, name, &AnimationClip::name);
    return found == source->clips.end() ? nullptr : *found;
}

}  // namespace halcyra
