// The white shapes that particles, lines and decals are drawn with.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/image.h"

namespace halcyra {

// glow, dot, spark, star, smoke, flame, ring, rune, slash, beam, rays, shard, circle, sector or rectangle.
// Directed shapes point up. Nothing for another name.
std::optional<Image> PaintEffectSprite(std::string_view name);

}  // namespace halcyra
