#include "ui/hud/maps/map_points.h"

#include "data/tables/spawn_tables.h"

namespace halcyra {

namespace {
// Tables measure the ground in tenths of a unit.
constexpr float kTenth = 0.1f;
}  // namespace

std::optional<Vec2> SpawnCentre(const TXGameTable::XML_SpawnArea& area) {
    if (area.IsRectangle()) {
        return Vec2(static_cast<float>(area.left + (area.right - area.left) / 2) * kTenth,
                    static_cast<float>(area.bottom + (area.top - area.bottom) / 2) * kTenth);
    }
    if (area.IsCircle()) {
        return Vec2(static_cast<float>(area.circle_pos_x) * kTenth, static_cast<float>(area.circle_pos_y) * kTenth);
    }
    return std::nullopt;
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
