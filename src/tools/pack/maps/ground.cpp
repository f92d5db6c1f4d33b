/*
 * Lays a grid of uneven triangles over a terrain, colours them, and adds paving stones and water.
 * PaintGround takes the triangles that GroundSurface gave, so the coloured ground keeps the shape
 * of the bare one. Faces travel as polygons, are cut where colours change, and end in AddFace,
 * which gives each its own corners and one normal, so that edges look hard. Regions measure
 * distance as negative inside, which the cuts, the stones and the water rely on.
 */
#include "tools/pack/maps/ground.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace halcyra {
namespace {

using Polygon = std::vector<Vec3>;

constexpr float kCell = 2;
// Neighbouring grid points are 2 apart and each moves by at most 0.5, so they can't change places.
constexpr float kCellJitter = 0.5f;
// The upward share of the normal of the steepest face that is still soil.
constexpr float kCliffNormal = 0.76f;
constexpr float kFaceShading = 0.018f;
constexpr float kStoneSize = 1.25f;
constexpr float kStoneGap = 0.04f;
constexpr float kStoneLift = 0.012f;
constexpr float kMortarShade = 0.45f;

// Uses the first three corners only, which must not lie in one line.
Vec3 NormalOf(const Polygon& polygon) {
    return Normalized(glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
}

// The polygon is convex.
template <class ColorAt>
void AddFace(MeshData& mesh, const Polygon& polygon, Vec3 normal, ColorAt colorAt) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : polygon) {
        // The cap is needed because shading can lift a bright colour above 1.
        mesh.vertices.push_back({.position = corner, .normal = normal, .color = glm::min(colorAt(corner), 1.0f)});
    }
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3. With fewer than three
    // there is no triangle, so empty parts of a cut may be passed in.
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

Vec4 Shaded(Color color, float brightness) {
    return {Vec3(color.ToVec4()) * brightness, color.a};
}

// The parts inside and outside a region; a part without area has fewer than three corners.
std::pair<Polygon, Polygon> Cut(const Polygon& polygon, const Region& region) {
    std::vector<float> distances;
    for (const Vec3& corner : polygon) distances.push_back(region.DistanceTo(OnPlane(corner)));
    Polygon inside;
    Polygon outside;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t next = (i + 1) % polygon.size();
        (distances[i] < 0 ? inside : outside).push_back(polygon[i]);
        // A distance of 0 counts as outside. Past this line the two signs differ, so the division
        // below never meets a zero.
        if ((distances[i] < 0) == (distances[next] < 0)) continue;
        // Distances of -1 and 3 put the crossing at -1 / (-1 - 3) = 0.25 of the edge. Both parts
        // get it, so no gap opens between them.
        const Vec3 crossing = Lerp(polygon[i], polygon[next], distances[i] / (distances[i] - distances[next]));
        inside.push_back(crossing);
        outside.push_back(crossing);
    }
    return {inside, outside};
}

void PaintSoil(MeshData& mesh, const Terrain& terrain, Polygon rest, float brightness) {
    // Taken before cutting, as what is left later may have too few corners for a normal.
    const Vec3 normal = NormalOf(rest);
    const auto paint = [&](const Polygon& part, const Mottle& colors) {
        AddFace(mesh, part, normal, [&](Vec3 corner) { return Shaded(colors.At(OnPlane(corner)), brightness); });
    };
    // From last to first: a later patch lies over earlier ones, so it takes its share before them.
    // Each cut passes on only what is left, and no two parts overlap.
    for (auto patch = terrain.patches.rbegin(); patch != terrain.patches.rend(); ++patch) {
        auto [inside, outside] = Cut(rest, patch->region);
        paint(inside, patch->colors);
        rest = std::move(outside);
    }
    paint(rest, terrain.soil);
}

// Rock lies in level strata.
void PaintCliff(MeshData& mesh, const Terrain& terrain, const Polygon& face, float brightness) {
    AddFace(mesh, face, NormalOf(face), [&](Vec3 corner) {
        return Shaded(Lerp(terrain.cliff.first, terrain.cliff.second, 0.5f + std::sin(corner.y * 1.3f)), brightness);
    });
}

// Rings of stones around the middle of a disc.
std::vector<std::vector<Vec2>> RingCourses(const Region& disc) {
    const Vec2 middle = (disc.Low() + disc.High()) / 2.0f;
    // A radius of 3 gives 2.4, so 2 rings, each 1.5 deep. At least one ring is kept, which also
    // keeps the division below valid.
    const int rings = std::max(1, RoundHalfEven(disc.Radius() / kStoneSize));
    const float depth = disc.Radius() / static_cast<float>(rings);
    std::vector<std::vector<Vec2>> stones;
    for (int ring = 0; ring < rings; ++ring) {
        const int count = 6 + ring * 5;
        const auto corner = [&](int stone, int edge) {
            // Adding `ring` turns each ring by one radian against the one before, so that the
            // joints do not line up. In the innermost ring both inner corners fall on the middle.
            const float angle = 2 * kPi * static_cast<float>(stone) / static_cast<float>(count) + ring;
            return middle + Vec2(std::sin(angle), std::cos(angle)) * (depth * static_cast<float>(ring + edge));
        };
        for (int i = 0; i < count; ++i)
            stones.push_back({corner(i, 1), corner(i + 1, 1), corner(i + 1, 0), corner(i, 0)});
    }
    return stones;
}

// Rows of stones, each shifted by half a stone against the last.
std::vector<std::vector<Vec2>> StraightCourses(const Region& region) {
    const Vec2 stone(kStoneSize * 1.4f, kStoneSize);
    std::vector<std::vector<Vec2>> stones;
    float shift = 0;
    // The shift alternates between 0 and half a stone, 0.875.
    for (int row = 0; region.Low().y + row * stone.y < region.High().y; ++row, shift = stone.x / 2 - shift) {
        const float z = region.Low().y + row * stone.y;
        for (int column = 0; region.Low().x - shift + column * stone.x < region.High().x; ++column) {
            const float x = region.Low().x - shift + column * stone.x;
            // A stone is laid whole or not at all, depending on its middle, so the border of a
            // path is stepped.
            if (region.DistanceTo(Vec2(x, z) + stone / 2.0f) > 0) continue;
            stones.push_back({{x, z}, {x, z + stone.y}, {x + stone.x, z + stone.y}, {x + stone.x, z}});
        }
    }
    return stones;
}

// `lift` is the height of the stones above the terrain.
void Pave(MeshData& mesh, const Terrain& terrain, const Terrain::Patch& paving, float lift, RandomSource& random) {
    for (const auto& outline : paving.region.IsDisc() ? RingCourses(paving.region) : StraightCourses(paving.region)) {
        // Corners 0 and 2 lie opposite each other in both kinds of courses.
        const Vec2 middle = (outline[0] + outline[2]) / 2.0f;
        Polygon bed;
        Polygon stone;
        for (const Vec2& corner : outline) {
            // Pulls each corner inwards by 0.04 to 0.088, so that the gaps between stones vary in
            // width.
            const Vec2 inset = corner + Normalized(middle - corner) * kStoneGap * random.Float(1, 2.2f);
            // The bed keeps the full outline and lies 0.006 below the stone, which is enough to
            // show in the gaps without covering it.
            bed.push_back(terrain.PointAt(corner) + kUp * (lift - kStoneLift / 2));
            stone.push_back(terrain.PointAt(inset) + kUp * lift);
        }
        const Color color = Lerp(paving.colors.first, paving.colors.second, random.Float());
        // Laid over other stones, it needs mortar of its own.
        if (lift > kStoneLift) AddFace(mesh, bed, kUp, [&](Vec3) { return Shaded(color, kMortarShade); });
        AddFace(mesh, stone, kUp, [&](Vec3) { return color.ToVec4(); });
    }
}

}  // namespace

Solid GroundSurface(const Terrain& terrain) {
    const int cells = RoundHalfEven((terrain.size + 2 * terrain.margin) / kCell);
    RandomSource random;
    std::vector<std::vector<Vec3>> grid(cells + 1);
    for (int x = 0; x <= cells; ++x) {
        for (int z = 0; z <= cells; ++z) {
            // The field starts at 0 and the margin lies around it: a size of 100 and a margin of
            // 10 give 60 cells from -10 to 110. Cells share these points, so the jitter opens no
            // cracks.
            grid[x].push_back(terrain.PointAt(Vec2(x, z) * kCell - terrain.margin + random.InUnitDisc() * kCellJitter));
        }
    }
    Solid surface;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            // In this order the faces look up.
            const std::array corners{grid[x][z], grid[x][z + 1], grid[x + 1][z + 1], grid[x + 1][z]};
            // Splits the cell along its shorter diagonal. With `start` 1 the triangles are 1 2 3
            // and 1 3 0.
            const int start = Distance(corners[0], corners[2]) < Distance(corners[1], corners[3]) ? 0 : 1;
            surface.push_back({corners[start], corners[start + 1], corners[start + 2]});
            surface.push_back({corners[start], corners[start + 2], corners[(start + 3) % 4]});
        }
    }
    return surface;
}

MeshData PaintGround(const Terrain& terrain, const Solid& surface) {
    MeshData mesh;
    RandomSource random;
    for (const Triangle& triangle : surface) {
        const Polygon face(triangle.begin(), triangle.end());
        // One factor for the whole face, from 0.982 to 1.018, which sets it off from its
        // neighbours.
        const float brightness = 1 + random.Float(-kFaceShading, kFaceShading);
        if (NormalOf(face).y < kCliffNormal) {
            PaintCliff(mesh, terrain, face, brightness);
        } else {
            PaintSoil(mesh, terrain, face, brightness);
        }
    }
    float lift = 0;
    // The lift grows before each call, so a later paving lies 0.012 above the one before and
    // covers it. The first gets exactly kStoneLift, which Pave takes as lying on bare ground.
    for (const Terrain::Patch& paving : terrain.pavings) Pave(mesh, terrain, paving, lift += kStoneLift, random);
    return mesh;
}

// It is clearer where it is shallow. Its rim lies hidden under the shore.
MeshData WaterSurface(const Terrain& terrain) {
    MeshData mesh;
    for (const Terrain::Pond& pond : terrain.ponds) {
        const auto colorAt = [&](Vec3 corner) {
            // Used directly as the blend: 0 at the shore gives the pale colour with alpha 0.55, a
            // depth of 1 the pond's own with 0.9.
            const float depth = corner.y - terrain.HeightAt(OnPlane(corner));
            return Lerp(Lerp(pond.color, kWhite, 0.45f).WithAlpha(0.55f), pond.color.WithAlpha(0.9f), depth).ToVec4();
        };
        const float y = Terrain::kWaterLevel;
        const Vec2 first = pond.region.Low() - Vec2(2 * kCell);
        const Vec2 end = pond.region.High() + Vec2(kCell);
        for (int column = 0; first.x + column * kCell < end.x; ++column) {
            const float x = first.x + column * kCell;
            for (int row = 0; first.y + row * kCell < end.y; ++row) {
                const float z = first.y + row * kCell;
                // Keeps cells whose middle is up to 3 outside the pond, so that the water reaches
                // below the shore.
                if (pond.region.DistanceTo(Vec2(x, z) + kCell / 2) > kCell * 1.5f) continue;
                AddFace(mesh, {{x, y, z}, {x, y, z + kCell}, {x + kCell, y, z + kCell}, {x + kCell, y, z}}, kUp,
                        colorAt);
            }
        }
    }
    return mesh;
}

}  // namespace halcyra
