// The packer's steps for maps and props. A map becomes a scene with its models, navigation mesh and minimap.

#include <fmt/format.h>

#include "engine/navigation/nav_baker.h"
#include "tools/pack/maps/chunked_model.h"
#include "tools/pack/maps/ground.h"
#include "tools/pack/maps/minimap.h"
#include "tools/pack/maps/placement.h"

namespace halcyra {
namespace {

// How far beyond the field something can stand between the camera and the player.
constexpr float kCameraReach = 6;
constexpr int kMinimapSide = 256;
constexpr std::string_view kMinimapFolder = "UI/Minimaps/";

std::string TextOf(Vec3 vector) {
    return fmt::format("{:.3f} {:.3f} {:.3f}", vector.x, vector.y, vector.z);
}

// Packs one map. The constructor reads it and works out terrain, ground, water and placements;
// Pack turns them into files. Members are initialised in the order of their declaration and build
// on earlier ones, such as `ground_` on `terrain_` and `surface_`, so that order must be kept.
class MapPacker {
public:
    explicit MapPacker(PackJob& job)
        : job_(job),
          map_(job.ReadXml()),
          name_(std::filesystem::path(job.Source()).stem()),
          // A prefab is a map that some other scene includes.
          isPrefab_(map_.Get("prefab", false)),
          bundle_(map_.Require("bundle") + ".scenes"),
          terrain_(map_),
          library_(job, job.Option("props")),
          surface_(GroundSurface(terrain_)),
          ground_(PaintGround(terrain_, surface_)),
          water_(WaterSurface(terrain_)),
          placements_(PlaceProps(map_, terrain_, library_)) {}

    // Models and the navigation mesh are emitted while the tree is built, because the scene names
    // them by the paths that Emit returns. The scene itself can be written only after that. A
    // prefab gets no navigation mesh, but does get a minimap.
    void Pack() {
        XmlElement scenery = map_.Derive("Node", {{"name", "MAP"}});
        AddGround(scenery);
        AddProps(scenery);

        XmlElement scene = map_.Derive(isPrefab_ ? "Node" : "Scene", {{"name", name_}});
        scene.children.push_back(std::move(scenery));
        if (!isPrefab_) scene.children.push_back(PackNavigation());
        if (const XmlElement* extras = map_.FindChild("Scene")) {
            for (const XmlElement& extra : extras->children) scene.children.push_back(PutOnGround(extra));
        }
        job_.EmitTo(bundle_, job_.AssetPath() + (isPrefab_ ? ".prefab" : ".scene"), WriteXml(scene));
        PackMinimap();
    }

private:
    // Puts a file below the map's own asset path and returns the full path, for the scene to refer
    // to.
    std::string Emit(const std::string& fileName, std::string bytes) {
        std::string path = job_.AssetPath() + "/" + fileName;
        job_.EmitTo(bundle_, path, std::move(bytes));
        return path;
    }

    // Shadows are switched off part by part, through the names of the model's nodes. A model that
    // casts them needs no parts at all.
    XmlElement PackModel(const std::string& name, const GlbModel& model, bool castsShadows) {
        XmlElement element = map_.Derive("Model", {{"name", name}, {"source", Emit(name + ".glb", WriteGlb(model))}});
        for (const GlbNode& node : model.nodes) {
            if (!castsShadows)
                element.children.push_back(map_.Derive("Part", {{"name", node.name}, {"castsShadows", "false"}}));
        }
        return element;
    }

    void AddGround(XmlElement& scenery) {
        ChunkedModel chunks;
        // The chunks keep only the material's index, so it has to fit the list in EmptyModel, to
        // which they are added below.
        chunks.Spread(ground_, PropLibrary::kLitMaterial);
        XmlElement ground = PackModel("Ground", chunks.ToModel(PropLibrary::EmptyModel(), "Ground"), false);
        ground.Set("layer", "BackGround");
        // The collider shares the visible model's file, whose path PackModel has put into
        // `source`.
        ground.children.push_back(
            map_.Derive("Component", {{"type", "MeshCollider"}, {"model", ground.Get("source")}}));
        scenery.children.push_back(std::move(ground));
        if (water_.indices.empty()) return;

        GlbModel water;
        // The water does not use the props' materials. This one is the first in its model, hence
        // the 0 for Spread.
        water.materials.push_back({.name = "water", .shader = "Water"});
        ChunkedModel ponds;
        ponds.Spread(water_, 0);
        scenery.children.push_back(PackModel("Water", ponds.ToModel(water, "Water"), false));
    }

    // Sorts placements into two kinds. A prop that can hide the player stays a node with a model
    // of its own, while the others are merged into chunks. A merged prop with attachments still
    // gets a node, which carries only those.
    void AddProps(XmlElement& scenery) {
        ChunkedModel standing;
        ChunkedModel cover;
        for (const Placement& placement : placements_) {
            const Prop& prop = *placement.prop;
            if (CanHidePlayer(placement) || !prop.attachments.empty()) scenery.children.push_back(NodeOf(placement));
            if (CanHidePlayer(placement)) continue;
            // Cover is kept apart because its model casts no shadows.
            ChunkedModel& chunks = prop.isCover ? cover : standing;
            chunks.Add(prop.lit, PropLibrary::kLitMaterial, placement.position, placement.Transform(), placement.tint);
            // The glowing part is left untinted.
            chunks.Add(prop.glowing, PropLibrary::kGlowMaterial, placement.position, placement.Transform(), kOne);
        }
        const GlbModel materials = PropLibrary::EmptyModel();
        if (!standing.IsEmpty())
            scenery.children.push_back(PackModel("Props", standing.ToModel(materials, "Props"), true));
        if (!cover.IsEmpty()) scenery.children.push_back(PackModel("Cover", cover.ToModel(materials, "Cover"), false));
    }

    // Inside the field the distance is negative, so this holds for obstacles in the field and less
    // than 6 beyond its border. In a prefab it never holds, and all its props are merged.
    bool CanHidePlayer(const Placement& placement) const {
        return placement.prop->isObstacle && !isPrefab_ &&
               terrain_.field.DistanceTo(OnPlane(placement.position)) < kCameraReach;
    }

    XmlElement NodeOf(const Placement& placement) {
        const Prop& prop = *placement.prop;
        XmlElement node = map_.Derive("Node", {{"name", prop.name},
                                               {"position", TextOf(placement.position)},
                                               {"rotation", TextOf(kUp * placement.yaw)},
                                               {"scale", TextOf(Vec3(placement.scale))}});
        node.children = prop.attachments;
        // From here on the node also becomes a model with a collider; otherwise its geometry is
        // already in the chunks.
        if (!CanHidePlayer(placement)) return node;

        // The first placement writes the model, and later ones of the same prop reuse its path.
        if (!obstacleModels_.contains(&prop)) {
            obstacleModels_[&prop] = Emit(prop.name + ".glb", WriteGlb(PropLibrary::ModelOf(prop)));
        }
        Vec3 size(0, prop.height, 0);
        for (const MeshVertex& vertex : prop.lit.vertices) {
            // The box is centred on the prop's axis, so its width is twice the farthest reach to
            // either side: x from -0.3 to 0.5 gives 1, not 0.8.
            size = glm::max(size, glm::abs(Flat(vertex.position)) * 2.0f);
        }
        node.name = "Model";
        node.Set("source", obstacleModels_[&prop]);
        node.Set("layer", "Director");
        node.children.push_back(map_.Derive(
            "Component",
            {{"type", "BoxCollider"}, {"center", TextOf(kUp * prop.height / 2.0f)}, {"size", TextOf(size)}}));
        return node;
    }

    // Bakes the mesh from the bare surface, without the paving stones, and from the footprints of
    // the props.
    XmlElement PackNavigation() {
        NavBakeSource walkable;
        for (const Triangle& triangle : surface_) {
            // A triangle counts as a whole, by its middle, so the border of the walkable area
            // follows the triangles.
            if (terrain_.IsWalkable(CenterOf(triangle)))
                std::ranges::copy(triangle, std::back_inserter(walkable.corners));
        }
        MeshData footprints;
        for (const Placement& placement : placements_) {
            // A prop beyond the border still blocks if its radius reaches into the field: with a
            // radius of 2 it may stand up to 2 outside.
            const bool isInReach = terrain_.field.DistanceTo(OnPlane(placement.position)) < placement.prop->radius;
            if (isInReach) AppendMesh(footprints, placement.prop->footprint, placement.Transform());
        }
        NavBakeSource blocking{.corners = {}, .area = ""};
        // Spells out three corners for each triangle, the same form as in `walkable`.
        for (const uint32_t index : footprints.indices) blocking.corners.push_back(footprints.vertices[index].position);

        const std::string path = Emit("Navigation.navmesh", BakeNavMesh({walkable, blocking}));
        return map_.Derive("NavSurface", {{"name", "Navigation"}, {"mesh", path}});
    }

    // `on="x z"` stands for a position on the ground, also inside a group that stands at the origin.
    XmlElement PutOnGround(XmlElement element) const {
        if (element.Has("on")) element.Set("position", TextOf(terrain_.PointAt(element.Require<Vec2>("on"))));
        element.Take("on");
        // Each child is moved out, changed and put back in its place, so the order stays.
        for (XmlElement& child : element.children) child = PutOnGround(std::move(child));
        return element;
    }

    // As a sheet of one sprite, which bears the name of its atlas.
    void PackMinimap() {
        MeshData props;
        for (const Placement& placement : placements_) {
            // Cover is left off the minimap, and so are the glowing parts of props.
            if (!placement.prop->isCover) AppendMesh(props, placement.prop->lit, placement.Transform(), placement.tint);
        }
        const std::string sprite = "Minimap_" + name_;
        const std::string size = fmt::format("{0} {0}", kMinimapSide);
        XmlElement sheet = map_.Derive("Sheet", {{"atlas", sprite}});
        // The sprite spans the whole picture, with the source "0 0 256 256".
        sheet.children.push_back(map_.Derive("Sprite", {{"name", sprite}, {"size", size}, {"source", "0 0 " + size}}));

        const std::string path = std::string(kMinimapFolder) + name_;
        const Image picture = PaintMinimap({&ground_, &water_, &props}, terrain_.size, kMinimapSide);
        // Picture and sheet share one path but for the ending, and go to the built-in resources
        // instead of the map's bundle.
        job_.EmitTo(PackJob::kBuiltIn, path + ".bytes", EncodePng(picture));
        job_.EmitTo(PackJob::kBuiltIn, path + ".xml", WriteXml(sheet));
    }

    PackJob& job_;
    const XmlElement map_;
    const std::string name_;
    const bool isPrefab_;
    const std::string bundle_;
    const Terrain terrain_;
    const PropLibrary library_;
    // Kept beside the painted ground because navigation needs the uncut triangles.
    const Solid surface_;
    const MeshData ground_;
    const MeshData water_;
    const std::vector<Placement> placements_;
    // The path of each obstacle's model that has been written. The keys point into `library_`,
    // which must stay unchanged meanwhile.
    std::map<const Prop*, std::string> obstacleModels_;
};

// Each prop as a template of its own, for scenes that are not maps.
void PackProps(PackJob& job) {
    // Here the job's source is itself the library, which a map finds through its `props` option.
    const PropLibrary library(job, job.Source());
    for (const auto& [name, prop] : library.All()) {
        const std::string path = job.Rule().to + "/" + name;
        XmlElement model;
        model.name = "Model";
        model.attributes = {{"name", name}, {"source", path + ".glb"}};
        // As in NodeOf, the attachments are no part of the model file and become children of the
        // template.
        model.children = prop.attachments;
        job.Emit(path + ".glb", WriteGlb(PropLibrary::ModelOf(prop)));
        job.Emit(path + ".prefab", WriteXml(model));
    }
}

// Each job gets a packer of its own, so nothing carries over from one map to the next.
const PackStep kMapStep("map", ".xml", [](PackJob& job) { MapPacker(job).Pack(); });
const PackStep kPropStep("props", PackStep::kWholeFolder, PackProps);

}  // namespace
}  // namespace halcyra
