/*
 * Walks a tree of shape elements and hands each solid to a sink, together with the context that
 * applies to it. ReadShape makes the ring and mirror copies, and ReadOnce applies the element's
 * attributes and then either builds a solid or calls ReadShape for a group's children. The context
 * is copied on the way down, so a shape cannot affect its siblings. AddShape is a sink that feeds
 * a mesh.
 */
#include "tools/pack/shape_reader.h"

#include <algorithm>
#include <array>

namespace halcyra {
namespace {

constexpr int kFewestSides = 3;

// Points are separated by semicolons: "0.5 0;0.3 1" gives two Vec2 points. Fewer than two are an
// error.
template <class Point>
std::vector<Point> ReadPoints(const XmlElement& element) {
    std::vector<Point> points;
    for (const std::string& text : Split(element.Require("points"), ';')) {
        const auto point = ParseValue<Point>(text);
        if (!point) throw element.Fault("'" + text + "' is no point");
        points.push_back(*point);
    }
    if (points.size() < 2) throw element.Fault("there are too few points");
    return points;
}

int Sides(const XmlElement& element, const ShapeContext& context, int usual) {
    const int sides = element.Get("sides", usual);
    // Few sides are a choice of shape, not of detail.
    constexpr int kRoundSides = 6;
    // With detail 0.5, 12 sides become 6, while 4 stay 4 at any detail. The result is at least 3,
    // the fewest that enclose an area.
    return std::max(kFewestSides, sides < kRoundSides ? sides : RoundHalfEven(float(sides) * context.detail));
}

Solid ReadTube(const XmlElement& element, const ShapeContext& context) {
    std::vector<TubeKnot> knots;
    // The fourth number of a point is the radius there.
    for (const Vec4& point : ReadPoints<Vec4>(element)) knots.push_back({Vec3(point), point.w});
    return TubeSolid(knots, Sides(element, context, 6), element.Get("flatten", 1.0f));
}

Solid ReadSolid(const XmlElement& element, const ShapeContext& context) {
    const float arc = element.Get("arc", 360.0f);
    // Built at unit size, because `size` is already part of the transform made in Enter.
    if (element.name == "Box") return BoxSolid(kOne, element.Get("taper", Vec2(1)));
    if (element.name == "Ball") return BallSolid(Sides(element, context, 8), element.Get("band", Vec2(-90, 90)), arc);
    if (element.name == "Lathe") return LatheSolid(ReadPoints<Vec2>(element), Sides(element, context, 8), arc);
    if (element.name == "Tube") return ReadTube(element, context);
    // What is left is a Slab: ReadShape has refused unknown names and ReadOnce has handled groups.
    // Without `edge` the slab is equally thick throughout.
    const float thickness = element.Get("thickness", 0.05f);
    return SlabSolid(ReadPoints<Vec2>(element), thickness, element.Get("edge", thickness));
}

ShapeContext Enter(const XmlElement& element, ShapeContext context) {
    SolidStyle& style = context.style;
    // Multiplied on the right, so the element is placed within its parent's space.
    style.transform *= Compose(element.Get("at", kZero), element.Get("rot", kNoRotation), element.Get("size", kOne));
    style.smoothDegrees = element.Get("smooth", style.smoothDegrees);
    if (element.Has("color")) {
        const auto colors = element.Require<std::vector<Color>>("color");
        if (colors.empty() || colors.size() > 2)
            throw element.Fault("a shape has one colour, or a top and a bottom one");
        style.color = colors.front().ToVec4();
        // With one colour, front and back are the same, which also replaces a bottom colour
        // inherited from a group.
        style.bottomColor = colors.back().ToVec4();
    }
    context.bone = element.Get("bone", context.bone);
    context.bottomBone = element.Get("bottomBone", context.bottomBone);
    context.material = element.Get("material", context.material);
    return context;
}

void ReadOnce(const XmlElement& element, const ShapeContext& outer, const ShapeSink& sink) {
    const ShapeContext context = Enter(element, outer);
    if (element.name == "Group") {
        for (const XmlElement& child : element.children) ReadShape(child, context, sink);
        return;
    }
    const Solid solid = ReadSolid(element, context);
    sink(element.Get("twoSided", false) ? TwoSided(solid) : solid, context, element);
}

}  // namespace

bool IsShape(const XmlElement& element) {
    constexpr std::array<std::string_view, 6> kNames{"Group", "Box", "Ball", "Lathe", "Tube", "Slab"};
    return std::ranges::count(kNames, element.name) > 0;
}

void ReadShape(const XmlElement& element, const ShapeContext& context, const ShapeSink& sink) {
    if (!IsShape(element)) throw element.Fault(element.name + " is no shape");
    const int copies = element.Get("ring", 1);
    for (int copy = 0; copy < copies; ++copy) {
        ShapeContext turned = context;
        // The turn comes before the element's own `at`, so the copies stand around the parent's
        // origin instead of spinning in place. A ring of 4 turns by 0, 90, 180 and 270 degrees.
        turned.style.transform *= glm::mat4_cast(FromYaw(360.0f * float(copy) / float(copies)));
        ReadOnce(element, turned, sink);
        if (!element.Get("mirror", false)) continue;
        // Mirrors x within the turned space, so each copy of a ring gets its own mirror image.
        // Transformed puts the corner order right again.
        turned.style.transform *= Compose(kZero, kNoRotation, {-1, 1, 1});
        // A mirror inside the second half of another one counts as not mirrored.
        turned.mirrored = !context.mirrored;
        ReadOnce(element, turned, sink);
    }
}

// Passes on the style alone; bone and material names are left to callers with their own sink.
void AddShape(MeshData& mesh, const XmlElement& element, const ShapeContext& context) {
    ReadShape(element, context, [&](const Solid& solid, const ShapeContext& inner, const XmlElement&) {
        AddSolid(mesh, solid, inner.style);
    });
}

}  // namespace halcyra
