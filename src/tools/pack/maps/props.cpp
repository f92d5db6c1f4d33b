#include "tools/pack/maps/props.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_baker.h"
#include "tools/pack/maps/region.h"
#include "tools/pack/shape_reader.h"

namespace halcyra {
namespace {

// Lower than a character, so that the ground inside is no room of its own, and too high to step on.
constexpr float kFootprintTop = 1.3f;
constexpr float kFootprintBottom = -1;
// Shapes lower than this meet a walker's legs; a lamp's head or a sign's board above it are passed by.
constexpr float kLegHeight = 0.7f;
// The camera looks at a hero's head, 1.9 high, through a volume about a quarter of a unit to each side of its line, so
// whatever rises above this can come to stand between them.
constexpr float kSightLineBottom = 1.6f;

// `block` is a diameter, or a width and a depth. The footprint also covers whatever of the prop's shapes stands lower
// than a walker's legs reach, so that no body passes into a basin or the foot of a post that is wider than its
// `block`. A round one is a polygon around its circle, not within it, widened by what the navigation mesh's outline
// cuts off the round hole that it leaves.
void AddFootprint(Prop& prop, const XmlElement& element) {
    constexpr int kSides = 8;
    const bool isRound = SplitWords(element.Require("block")).size() == 1;
    const Vec2 block = element.Require<Vec2>("block");
    Vec2 low = -block / 2.0f;
    Vec2 high = block / 2.0f;
    for (const MeshVertex& vertex : prop.lit.vertices) {
        if (vertex.position.y >= kLegHeight) continue;
        const Vec2 point = OnPlane(vertex.position);
        const Vec2 reach = isRound ? Vec2(glm::length(point)) : point;
        low = glm::min(low, isRound ? -reach : reach);
        high = glm::max(high, reach);
    }
    const Vec2 middle = (low + high) / 2.0f;
    Vec2 size = high - low;
    if (isRound) {
        constexpr NavBakeSettings kMesh;
        size = (size + 2 * kMesh.outlineError * kMesh.cellSize) / std::cos(glm::pi<float>() / kSides);
    }
    const Solid solid = isRound ? LatheSolid({{0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, kSides) : BoxSolid(kOne);
    const Vec3 center(middle.x, (kFootprintTop + kFootprintBottom) / 2, middle.y);
    AddSolid(prop.footprint, solid,
             {.transform = Compose(center, kNoRotation, {size.x, kFootprintTop - kFootprintBottom, size.y})});
}

// A colour that is given is exchanged for another: swap="b04a3a 3f6fa8".
void SwapColors(XmlElement& element, const std::vector<std::string>& pairs) {
    if (const std::string* color = element.Find("color")) {
        std::string swapped = *color;
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) swapped = ReplaceAll(swapped, pairs[i], pairs[i + 1]);
        element.Set("color", swapped);
    }
    for (XmlElement& child : element.children) SwapColors(child, pairs);
}

// Gives a prop that is `like` an earlier one that one's attributes and shapes.
XmlElement Inherit(const XmlElement& element, const std::map<std::string, XmlElement>& earlier) {
    if (!element.Has("like")) return element;
    const auto base = earlier.find(element.Require("like"));
    if (base == earlier.end()) throw element.Fault("there is no earlier prop " + element.Require("like"));
    XmlElement merged = base->second;
    SwapColors(merged, SplitWords(element.Get("swap")));
    for (const XmlAttribute& attribute : element.attributes) merged.Set(attribute.name, attribute.value);
    std::ranges::copy(element.children, std::back_inserter(merged.children));
    return merged;
}

}  // namespace

PropLibrary::PropLibrary(PackJob& job, const std::string& folder) {
    for (const std::string& source : job.List(folder, ".xml")) {
        std::map<std::string, XmlElement> earlier;
        for (const XmlElement& element : job.ReadXml(source).children) {
            if (element.name == "Prop") Read(earlier[element.Require("name")] = Inherit(element, earlier));
        }
    }
}

void PropLibrary::Read(const XmlElement& element) {
    Prop prop;
    prop.name = element.Require("name");
    prop.isCover = element.Get("cover", false);
    for (const XmlElement& child : element.children) {
        if (!IsShape(child)) {
            prop.attachments.push_back(child);
            continue;
        }
        ReadShape(child, {}, [&](const Solid& solid, const ShapeContext& context, const XmlElement&) {
            AddSolid(context.material == "glow" ? prop.glowing : prop.lit, solid, context.style);
        });
    }
    for (MeshVertex& vertex : prop.lit.vertices) {
        prop.radius = std::max(prop.radius, glm::length(OnPlane(vertex.position)));
        prop.height = std::max(prop.height, vertex.position.y);
        // Lit like the ground, cover blends into it.
        if (prop.isCover) vertex.normal = Normalized(vertex.normal + kUp * 2.5f);
    }
    prop.isObstacle = !prop.isCover && prop.height > kSightLineBottom;
    if (element.Has("block")) AddFootprint(prop, element);
    if (!props_.emplace(prop.name, prop).second) throw element.Fault("there are two props " + prop.name);
}

std::vector<const Prop*> PropLibrary::NamedBy(const XmlElement& element) const {
    std::vector<const Prop*> named;
    for (const std::string& name : SplitWords(element.Require("prop"))) {
        if (!props_.contains(name)) throw element.Fault("there is no prop " + name);
        named.push_back(&props_.at(name));
    }
    if (named.empty()) throw element.Fault("no prop is named");
    return named;
}

GlbModel PropLibrary::EmptyModel() {
    GlbModel model;
    model.materials = {{.name = "lit", .shader = "Scenery"}, {.name = "glow", .shader = "Unlit"}};
    return model;
}

GlbModel PropLibrary::ModelOf(const Prop& prop) {
    GlbModel model = EmptyModel();
    GlbNode& node = model.nodes.emplace_back();
    node.name = prop.name;
    if (!prop.lit.indices.empty()) node.primitives.push_back({prop.lit, kLitMaterial});
    if (!prop.glowing.indices.empty()) node.primitives.push_back({prop.glowing, kGlowMaterial});
    return model;
}

void AppendMesh(MeshData& to, const MeshData& from, const Mat4& transform, Vec3 tint) {
    const auto first = static_cast<uint32_t>(to.vertices.size());
    for (MeshVertex vertex : from.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(Vec3(transform * Vec4(vertex.normal, 0)));
        vertex.color = glm::min(vertex.color * Vec4(tint, 1), 1.0f);
        to.vertices.push_back(vertex);
    }
    for (const uint32_t index : from.indices) to.indices.push_back(first + index);
}

}  // namespace halcyra
