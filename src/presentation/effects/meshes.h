// Finds the meshes of a body or an effect, and shows, hides or dissolves them together.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace halcyra {

using Renderers = std::vector<Ref<Renderer>>;

// From 0, whole, to 1, dissolved.
inline constexpr std::string_view kHideValue = "_HideValue";

// The skinned meshes that are switched on, and then the rigid ones. None for an empty root.
Renderers MeshesUnder(const Ref<Node>& root);

// These pass over the renderers that are gone.
void SetVisible(const Renderers& renderers, bool isVisible);
void SetHideValue(const Renderers& renderers, float value);
// Takes the hide value evenly from one end of its range to the other.
Routine Dissolve(Renderers renderers, float from, float to, float seconds);

// Rises from 0 to 1 and falls back, over and over, while `time` grows by 2.
inline float PingPong(float time) {
    return 1 - std::abs(Wrap(time, 2) - 1);
}

}  // namespace halcyra
