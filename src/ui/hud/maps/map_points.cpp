/*
 * Turns table rows into what the map views draw: a spawn area into its centre, a world position
 * into picture pixels, and a bonus code into a sprite name.
 */
#include "ui/hud/maps/map_points.h"

#include "data/tables/map_tables.h"
#include "data/tables/spawn_tables.h"

namespace halcyra {

namespace {
// Tables measure the ground in tenths of a unit.
constexpr float kTenth = 0.1f;
}  // namespace

std::optional<Vec2> SpawnCentre(const TXGameTable::XML_SpawnArea& area) {
    if (area.IsRectangle()) {
        // The sum is halved as a float, so an odd one keeps its half: edges of 10 and 25 give 17.5
        // tenths, or 1.75 units.
        const auto middle = [](int low, int high) { return static_cast<float>(low + high) / 2 * kTenth; };
        return Vec2(middle(area.left, area.right), middle(area.bottom, area.top));
    }
    if (area.IsCircle()) {
        return Vec2(static_cast<float>(area.circle_pos_x) * kTenth, static_cast<float>(area.circle_pos_y) * kTenth);
    }
    return std::nullopt;
}

void MinimapScale::Read(const TXGameTable::XML_Map& map) {
    sizeX = static_cast<float>(map.minimap_size_x);
    sizeY = static_cast<float>(map.minimap_size_y);
    offsetX = static_cast<float>(map.minimap_offset_x);
    offsetY = static_cast<float>(map.minimap_offset_y);
}

Vec2 MinimapScale::PixelOf(float x, float y) const {
    // A span of zero would be a division by zero below. With a span of 200, a picture 400 wide and
    // an offset of 10, x = 50 lands on 400 * 50 / 200 + 10 = 110.
    if (sizeX == 0 || sizeY == 0) return Vec2(0, 0);
    return Vec2(picture.x * x / sizeX + offsetX, picture.y * y / sizeY + offsetY);
}

std::string_view BonusFontSprite(int expup) {
    switch (expup) {
        case 1: return "font_exp_up";
        case 2: return "font_gold_up";
        case 3: return "font_drop_up";
        default: return " ";
    }
}

}  // namespace halcyra
