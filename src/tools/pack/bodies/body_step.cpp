// The packer's step for content/models/bodies: every <Model> becomes a model file, a controller and a template.
#include <filesystem>

#include "tools/pack/bodies/body.h"
#include "tools/pack/bodies/pieces.h"
#include "tools/pack/pack_step.h"

namespace halcyra {
namespace {

// For a path "bodies/guard" the template is named "guard" and its source is "bodies/guard.glb". It
// refers to a controller only if that has children, the same condition under which PackModel
// writes one.
XmlElement TemplateOf(const Body& body, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    XmlElement root{.name = "Model", .attributes = {{"name", name}, {"source", path + ".glb"}}};
    if (!body.controller.children.empty()) {
        root.children.push_back(root.Derive("Component", {{"type", "Animator"}, {"controller", path + ".controller"}}));
    }
    for (XmlElement component : body.components) {
        // The element's name becomes its type: <Health max="5"/> turns into a Component with
        // max="5" and type="Health". The loop works on a copy, as the body is needed again for the
        // next bundle.
        component.Set("type", std::exchange(component.name, "Component"));
        root.children.push_back(std::move(component));
    }
    return root;
}

// A slip in a name should stop the build, not leave a body frozen in the game.
void CheckClips(const Body& body) {
    for (const XmlElement& state : body.controller.children) {
        if (state.name != "State") continue;
        // A state without a clip plays the motion of its own name. Several clips may be listed,
        // and each of them must exist.
        for (const std::string& clip : SplitWords(state.Get("clip", state.Require("name")))) {
            if (std::ranges::count(body.model.clips, clip, &AnimationClip::name) > 0) continue;
            throw state.Fault("there is no motion '" + clip + "'");
        }
    }
}

void PackModel(PackJob& job, const XmlElement& description) {
    const Body body = BuildBody(description);
    // Comes before anything is emitted, so a body with a missing motion leaves no files of its own
    // behind.
    CheckClips(body);
    const std::string path = job.Rule().to + "/" + description.Require("path");
    const std::string model = WriteGlb(body.model);
    for (const std::string& bundle : SplitWords(description.Require("bundle"))) {
        job.EmitTo(bundle, path + ".glb", model);
        job.EmitTo(bundle, path + ".prefab", WriteXml(TemplateOf(body, path)));
        if (!body.controller.children.empty()) job.EmitTo(bundle, path + ".controller", WriteXml(body.controller));
    }
}

void PackBodies(PackJob& job) {
    Pieces pieces;
    // All pieces, the shared ones and then the root's own, are known before anything is expanded.
    // One name may appear only once among them all.
    for (const std::string& source : job.List(job.Option("pieces"), ".xml")) pieces.AddAll(job.ReadXml(source));
    const XmlElement root = job.ReadXml();
    pieces.AddAll(root);
    // The loop keeps the whole expanded tree alive until its end, which the builder needs for its
    // pointers.
    for (const XmlElement& description : pieces.Expand(root).children) PackModel(job, description);
}

const PackStep kStep("bodies", ".xml", PackBodies);

}  // namespace
}  // namespace halcyra
