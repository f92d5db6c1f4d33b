/*
 * Collects the mesh renderers under a node and changes them as a group, through their visibility
 * or the hide value of their materials.
 */
#include "presentation/effects/meshes.h"

#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"

namespace halcyra {

Renderers MeshesUnder(const Ref<Node>& root) {
    Renderers meshes;
    if (!root) return meshes;
    for (const Ref<SkinnedMesh>& mesh : root->GetAllInTree<SkinnedMesh>()) meshes.emplace_back(mesh);
    for (const Ref<StaticMesh>& mesh : root->GetAllInTree<StaticMesh>()) meshes.emplace_back(mesh);
    return meshes;
}

void SetVisible(const Renderers& renderers, bool isVisible) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetVisible(isVisible);
    }
}

void SetHideValue(const Renderers& renderers, float value) {
    for (const Ref<Renderer>& renderer : renderers) {
        // A list can be kept for longer than its meshes live, as a fade runs over many frames, so
        // each entry is checked at every use.
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials()) material->SetFloat(kHideValue, value);
    }
}

// The list is taken by value because the routine goes on after its caller has returned. Over 1
// second with frames of 0.25, a fade from 0 to 1 sets 0, 0.25, 0.5 and 0.75, and then 1.
Routine Dissolve(Renderers renderers, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        SetHideValue(renderers, Lerp(from, to, elapsed / seconds));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here. With a duration of 0 the
    // loop is skipped, nothing is divided by 0, and this is the only step.
    SetHideValue(renderers, to);
}

}  // namespace halcyra
