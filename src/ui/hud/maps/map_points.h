// What the world map's views share: where a spawn area lies, and the marks of bonus areas.
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace halcyra {

namespace TXGameTable {
struct XML_SpawnArea;
}

// The middle of a spawn area in world units, x and z; none for a shape without one.
std::optional<Vec2> SpawnCentre(const TXGameTable::XML_SpawnArea& area);

// The mark of a monster's bonus: experience, gold or drops; one blank for none.
std::string_view BonusFontSprite(int expup);

}  // namespace halcyra
