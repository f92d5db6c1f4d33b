// The packer's step that turns a file of short effect descriptions into one template for each.

#include "engine/ui/definitions.h"
#include "tools/pack/pack_step.h"

namespace halcyra {
namespace {

constexpr int kDeepestPreset = 16;

void ExpandPresets(XmlElement& element, const Definitions& presets, int depth = 0) {
    while (presets.Expand(element)) {
        if (++depth > kDeepestPreset) throw element.Fault("a preset uses itself");
    }
    for (XmlElement& child : element.children) ExpandPresets(child, presets, depth);
}

// The root is an emitter without particles, which stays alive for as long as those below it, and at least `seconds`.
void PackEffect(PackJob& job, const std::string& folder, XmlElement effect) {
    if (effect.name != "Effect") throw effect.Fault("<" + effect.name + "> is no effect");
    effect.name = "Particles";
    if (const auto seconds = effect.Take("seconds")) effect.Set("delay", *seconds);
    for (const std::string& name : SplitWords(effect.Require("name"))) {
        effect.Set("name", name);
        job.Emit(fmt::format("{}/{}/{}.prefab", job.Rule().to, folder, name), WriteXml(effect));
    }
}

void PackEffects(PackJob& job) {
    const XmlElement file = job.ReadXml();
    Definitions presets;
    presets.AddFrom(job.ReadXml(job.Option("presets")));
    presets.AddFrom(file);
    for (const XmlElement& folder : file.children) {
        if (folder.name == "Define") continue;
        for (XmlElement effect : folder.children) {
            ExpandPresets(effect, presets);
            PackEffect(job, folder.Require("name"), std::move(effect));
        }
    }
}

const PackStep kEffectStep("effects", ".xml", PackEffects);

}  // namespace
}  // namespace halcyra
