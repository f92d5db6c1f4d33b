// The shape and the colours of a map's ground.
#pragma once

#include <vector>

#include "base/xml.h"
#include "tools/pack/maps/region.h"

namespace halcyra {

// Two colours, which noise blends.
struct Mottle {
    static Mottle Read(const XmlElement& element, std::string_view attribute);
    Color At(Vec2 point) const;

    Color first;
    Color second;
};

class Terrain {
public:
    struct Patch {
        Region region;
        Mottle colors;
    };
    struct Pond {
        Region region;
        Color color;
    };

    static constexpr float kWaterLevel = -0.35f;

    explicit Terrain(const XmlElement& map);

    float HeightAt(Vec2 point) const;
    Vec3 PointAt(Vec2 point) const { return {point.x, HeightAt(point), point.y}; }
    // Rise over run.
    float SlopeAt(Vec2 point) const;
    // Whether a character may stand on the ground here, props aside.
    bool IsWalkable(Vec3 point) const;
    // Distance from the nearest water, path, paving or, if asked, clearing.
    float RoomAt(Vec2 point, bool countClearings) const;

    // The map runs from 0 to `size`; the ground goes on for `margin` beyond it.
    float size;
    float margin;
    // Where characters may go. The rim rises around it.
    Region field;
    Mottle soil;
    Mottle cliff;
    // Later ones cover earlier ones.
    std::vector<Patch> patches;
    std::vector<Patch> pavings;
    std::vector<Pond> ponds;

private:
    struct Hill {
        Region region;
        float height;
        float run;
    };

    void ReadFeature(const XmlElement& element);

    float bumps_;
    float rimHeight_;
    float rimRun_;
    std::vector<Hill> hills_;
    // Level ground that nothing grows on.
    std::vector<Region> ways_;
    std::vector<Region> clearings_;
};

}  // namespace halcyra
