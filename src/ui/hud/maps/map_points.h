// What the world map's views share: where a spawn area lies, and the marks of bonus areas.
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace halcyra {

namespace TXGameTable {
struct XML_Map;
struct XML_SpawnArea;
}  // namespace TXGameTable

// The middle of a spawn area in world units, x and z; none for a shape without one.
std::optional<Vec2> SpawnCentre(const TXGameTable::XML_SpawnArea& area);

// How a map's picture lies over its ground: the map row's span and offset, and the picture's size in pixels.
struct MinimapScale {
    // The span and offset; the picture's size is set once its sprite is.
    void Read(const TXGameTable::XML_Map& map);
    // A world position (x along x, y along z) in pixels of the picture; the origin before a map is read.
    Vec2 PixelOf(float x, float y) const;

    float sizeX = 0;
    float sizeY = 0;
    float offsetX = 0;
    float offsetY = 0;
    Vec2 picture{0, 0};
};

// The mark of a monster's bonus: experience, gold or drops; one blank for none.
std::string_view BonusFontSprite(int expup);

}  // namespace halcyra
