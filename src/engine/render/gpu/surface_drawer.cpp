/*
 * Turns a list of surfaces into OpenGL ES calls in up to three passes: the sun's shadow map, a
 * plain depth map and the lit picture. Each pass culls and orders the items, then takes them one
 * by one through `Prepare`, which chooses a program and sets the transforms, and `Submit`, which
 * draws and counts triangles. `DrawShadows` leaves `sun_` and `worldToShadow_` behind for the next
 * `Draw`, which forgets the sun when it ends. Since `sun_` points into the list's own lights, both
 * calls need the same list, alive and unchanged between them.
 */
#include "engine/render/gpu/surface_drawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh.h"

namespace halcyra {
namespace {

// Used both to create the map and to work out its texel size, which must agree for the snapping in
// `FitShadowVolume` to hold.
constexpr int kShadowMapSide = 2048;
// How far before and behind the shadowed area things still throw and catch shadows.
constexpr float kShadowReach = 60;
// How far below a thing the ground is expected at most, and the sine of the sun's height below which shadows stop
// growing longer.
constexpr float kGroundSlack = 3;
constexpr float kLowestSun = 0.1f;
// Serves as the name of the material's property and of the program's uniform.
constexpr std::string_view kHideValue = "_HideValue";

bool IsOpaque(const SurfaceItem& item) {
    return item.material->GetShader().blending == Blending::Opaque;
}

// The corners double as directions of sight.
std::unique_ptr<Mesh> MakeSkyBox() {
    std::vector<Vertex> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners.push_back({.position = corner, .normal = corner});
    }
    auto box = std::make_unique<Mesh>();
    // The winding of these triangles does not matter while the sky shader draws them, as
    // `SetCulling` turns culling off for it.
    box->SetGeometry(std::move(corners), {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    return box;
}

// Colour is left multiplied by alpha, so that a target can be laid over other pictures.
void SetBlending(Blending blending) {
    // See-through surfaces are tested against depth but do not write it. The mask outlives the
    // call and also governs glClear, which is why `Clear` turns it on again.
    glDepthMask(blending == Blending::Opaque);
    (blending == Blending::Opaque ? glDisable : glEnable)(GL_BLEND);
    if (blending == Blending::Additive) {
        // Additive light brightens the colour but leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha adds up as coverage: 0.5 laid over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Unlit see-through surfaces are effects, which have no back; a see-through obstacle is a solid, whose far side would
// lie over its near one.
void SetCulling(const SurfaceItem& item) {
    const Shader& shader = item.material->GetShader();
    const bool isEffect = !shader.isLit && shader.blending != Blending::Opaque && shader.name != shaders::kObstacleHide;
    const bool twoSided = shader.name == shaders::kSky || isEffect;
    (twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // A mirroring transform has a negative determinant and reverses the winding on screen, so the
    // front face is swapped with it; otherwise the near sides would be culled.
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
}

// The map moves in whole texels, or the edges of shadows would crawl as the camera moves.
Mat4 FitShadowVolume(const LightSample& sun, Vec3 center, float radius) {
    // A directional light's `place` is the direction towards it, so its negative is the way the
    // light travels. This is a rotation without translation, which keeps the texel grid fixed in
    // the world.
    const Mat4 toLight = glm::mat4_cast(glm::inverse(Facing(-sun.place)));
    // With a radius of 32, a texel covers 64 / 2048 = 0.03125 units, and the middle moves in steps
    // of that size.
    const float texel = 2 * radius / kShadowMapSide;
    const Vec3 middle = glm::round(Vec3(toLight * Vec4(center, 1)) / texel) * texel;
    return glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                           middle.z - kShadowReach, middle.z + kShadowReach) *
           toLight;
}

// Those in the shadow volume whose shadows may fall into the picture.
std::vector<const SurfaceItem*> ShadowCasters(const DrawList& list, const LightSample& sun, const Mat4& volume) {
    const Frustum inVolume(volume);
    const Frustum inPicture(list.viewpoint.worldToClip);
    std::vector<const SurfaceItem*> casters;
    for (const SurfaceItem& item : list.items) {
        if (!item.castsShadows || !inVolume.Sees(item.bounds)) continue;
        // The shadow is followed down by the height of the box plus the slack. A box 2 high gives
        // 5; with `place.y` at 0.5 the cast is ten times the light's direction, which drops by
        // exactly 5. With `place.y` at 0.05 the divisor stays 0.1, so the cast is 50 times the
        // direction and not 100.
        const float fall = item.bounds.HalfSize().y * 2 + kGroundSlack;
        const Vec3 cast = -sun.place * fall / std::max(sun.place.y, kLowestSun);
        // The box around both the thing and its cast end also covers the path between them, so a
        // caster outside the picture is kept when its shadow may enter it.
        Extent swept = item.bounds;
        swept.Add(Extent{item.bounds.low + cast, item.bounds.high + cast});
        if (inPicture.Sees(swept)) casters.push_back(&item);
    }
    return casters;
}

// How much a light matters to a box; 0 when it does not reach it.
float Influence(const LightSample& light, const Extent& box) {
    const float brightness = Length(light.color);
    // The added 100 ranks directional lights before point lights of ordinary brightness, and keeps
    // them above 0 wherever the box is.
    if (light.IsDirectional()) return brightness + 100;
    // Clamping gives the box's nearest point to the light, or the light's own place when it is
    // inside. For brightness 2, range 10 and distance 4 the result is 2 * (1 - 0.4) = 1.2.
    const float distance = Distance(light.place, glm::clamp(light.place, box.low, box.high));
    return brightness * std::max(1 - distance / light.range, 0.0f);
}

// Opaque items go front to back, so that hidden pixels are not shaded; see-through ones back to front.
std::vector<const SurfaceItem*> VisibleInOrder(const DrawList& list) {
    const Frustum frustum(list.viewpoint.worldToClip);
    std::vector<const SurfaceItem*> visible;
    for (const SurfaceItem& item : list.items) {
        if (frustum.Sees(item.bounds)) visible.push_back(&item);
    }
    // The leading 0 or 1 puts the opaque items before the see-through ones, which `Draw` relies on
    // to find where they part. `order` outweighs distance within each group, and ties keep the
    // order of the list.
    std::ranges::stable_sort(visible, {}, [&](const SurfaceItem* item) {
        const float distance = Distance(item->bounds.Center(), list.viewpoint.eye);
        return IsOpaque(*item) ? std::tuple(0, item->order, distance) : std::tuple(1, item->order, -distance);
    });
    return visible;
}

}  // namespace

SurfaceDrawer::SurfaceDrawer(ProgramLibrary& programs) : programs_(programs), skyBox_(MakeSkyBox()) {}

// Defined here because deleting `skyBox_` needs the complete `Mesh` type.
SurfaceDrawer::~SurfaceDrawer() = default;

void SurfaceDrawer::DrawShadows(const DrawList& list, Vec3 center, float radius) {
    const auto sun = std::ranges::find_if(
        list.lights, [](const LightSample& light) { return light.castsShadows && light.IsDirectional(); });
    // Returning here leaves `sun_` as it was, which is null once a `Draw` has finished, so the
    // next picture has no shadows.
    if (sun == list.lights.end() || std::ranges::none_of(list.items, &SurfaceItem::receivesShadows)) return;

    // Made on first use and then kept, so a scene without shadows never pays for it.
    if (!shadowMap_) shadowMap_.emplace(glm::ivec2(kShadowMapSide), DepthMap::Use::Shadows);
    const Mat4 worldToClip = FitShadowVolume(*sun, center, radius);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that lit surfaces do not shadow themselves
    // through rounding.
    glPolygonOffset(1.5f, 8);
    DrawDepthOf(ShadowCasters(list, *sun, worldToClip), worldToClip, *shadowMap_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clip coordinates run from -1 to 1, texture coordinates and stored depth from 0 to 1; halving
    // and adding 0.5 takes -1 to 0 and 1 to 1.
    worldToShadow_ = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * worldToClip;
    sun_ = &*sun;
}

void SurfaceDrawer::DrawDepth(const DrawList& list, DepthMap& map) {
    DrawDepthOf(VisibleInOrder(list), list.viewpoint.worldToClip, map);
}

void SurfaceDrawer::DrawDepthOf(const std::vector<const SurfaceItem*>& items, const Mat4& worldToClip, DepthMap& map) {
    map.Begin();
    glEnable(GL_DEPTH_TEST);
    SetBlending(Blending::Opaque);
    // One unlit program family serves for all items, since only their shape counts here; `Prepare`
    // still adds skinning and dissolving for each.
    const ShaderVariant depthOnly{.shader = Shader::Find(shaders::kUnlit), .depthOnly = true};
    for (const SurfaceItem* item : items) {
        if (!IsOpaque(*item)) continue;
        Prepare(*item, depthOnly, worldToClip).Set(kHideValue, item->material->GetFloat(kHideValue));
        Submit(*item);
    }
}

void SurfaceDrawer::Clear(std::optional<Color> color) {
    // Both the scissor test and the depth mask restrict glClear, so leftovers of earlier drawing
    // would leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

void SurfaceDrawer::Draw(const DrawList& list, bool withSky) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same as the cleared buffer, and would fail a strict less-than
    // test.
    glDepthFunc(GL_LEQUAL);
    // A set `sun_` implies that `shadowMap_` exists, because `DrawShadows` fills the map before it
    // sets the pointer.
    if (sun_) shadowMap_->Bind(ProgramLibrary::kShadowUnit);

    const std::vector<const SurfaceItem*> visible = VisibleInOrder(list);
    const auto firstSeeThrough =
        std::ranges::find_if(visible, [](const SurfaceItem* item) { return !IsOpaque(*item); });
    const auto draw = [&](const SurfaceItem* item) { DrawLit(list, *item); };
    std::for_each(visible.begin(), firstSeeThrough, draw);
    // After the opaque items, so that covered pixels are skipped, and before the see-through ones,
    // which must blend over it.
    if (withSky && list.atmosphere.sky) DrawSky(list);
    std::for_each(firstSeeThrough, visible.end(), draw);

    // Keeps a later `Draw` without its own `DrawShadows` from using an old map or a pointer into a
    // list that is gone.
    sun_ = nullptr;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// At the greatest depth, so that only the pixels which nothing covers are shaded.
void SurfaceDrawer::DrawSky(const DrawList& list) {
    // Half the side of the box around the eye. Its apparent size does not depend on this; it only
    // has to clear the near plane.
    constexpr float kBeyondNearPlane = 8;
    glDepthRangef(1, 1);
    DrawLit(list, {.mesh = skyBox_.get(),
                   .material = list.atmosphere.sky.get(),
                   .toWorld = Compose(list.viewpoint.eye, kNoRotation, Vec3(kBeyondNearPlane))});
    glDepthRangef(0, 1);
}

void SurfaceDrawer::DrawLit(const DrawList& list, const SurfaceItem& item) {
    const Material& material = *item.material;
    const Shader& shader = material.GetShader();
    const std::shared_ptr<Texture> texture = material.MainTexture();
    const ShaderVariant variant{
        .shader = &shader, .textured = texture != nullptr, .shadowed = sun_ && shader.isLit && item.receivesShadows};
    // Comes first because it picks the program that the values below are set on.
    GpuProgram& program = Prepare(item, variant, list.viewpoint.worldToClip);
    programs_.Apply(program, material);
    if (texture) texture->Bind(ProgramLibrary::kMainTextureUnit, droppedTextureLevels);
    program.Set("uvTransform",
                texture ? UvTransform(*texture, material.textureScale, material.textureOffset) : Vec4(1, 1, 0, 0));
    program.Set("eye", list.viewpoint.eye);
    program.Set("seconds", list.seconds);
    program.Set("fogColor", Vec3(list.atmosphere.fogColor.ToVec4()));
    program.Set("fogDensity", list.atmosphere.fogDensity);
    program.Set("reflection", list.atmosphere.reflectionIntensity);
    if (shader.isLit) SetLights(program, list, item);
    SetBlending(shader.blending);
    Submit(item);
}

GpuProgram& SurfaceDrawer::Prepare(const SurfaceItem& item, ShaderVariant variant, const Mat4& worldToClip) {
    // Completes the caller's variant with what depends on the item, so the depth and lit passes
    // treat skinning and dissolving alike.
    variant.skinned = !item.boneRows.empty();
    // `GetFloat` also returns a number set under a name that the shader lacks, hence the second
    // test.
    variant.dissolving = item.material->GetFloat(kHideValue) > 0 && item.material->HasProperty(kHideValue);
    GpuProgram& program = programs_.Use(variant);
    program.Set("toClip", worldToClip);
    if (variant.skinned) {
        program.Set("boneRows", item.boneRows);
    } else {
        program.Set("toWorld", item.toWorld);
    }
    SetCulling(item);
    return program;
}

void SurfaceDrawer::SetLights(GpuProgram& program, const DrawList& list, const SurfaceItem& item) const {
    std::vector<const LightSample*> lights;
    for (const LightSample& light : list.lights) {
        // The shift binds before the `&`: a mask of binary 100 and layer 2 give 1.
        if ((light.layers >> item.layer & 1) && Influence(light, item.bounds) > 0) lights.push_back(&light);
    }
    // In descending order true precedes false, so the sun takes the first place, the shadowed one,
    // even when another light is stronger.
    std::ranges::stable_sort(lights, std::greater(), [&](const LightSample* light) {
        return std::pair(light == sun_, Influence(*light, item.bounds));
    });

    std::array<Vec4, ShaderVariant::kLights> places;
    std::array<Vec4, ShaderVariant::kLights> colors;
    // Places that no light fills keep a black colour and so add nothing.
    places.fill(Vec4(kUp, 0));
    colors.fill(Vec4(0));
    // The first place is shadowed, so it stays dark when the sun does not shine on this layer.
    size_t place = sun_ && (lights.empty() || lights.front() != sun_) ? 1 : 0;
    for (const LightSample* light : lights) {
        if (place == places.size()) break;
        // The fourth component is the inverse range, 0.1 for a range of 10; 0 marks a directional
        // light and avoids dividing by its range of 0.
        places[place] = Vec4(light->place, light->IsDirectional() ? 0 : 1 / light->range);
        colors[place++] = Vec4(light->color, 1);
    }
    program.Set("lightPlaces", places);
    program.Set("lightColors", colors);
    program.Set("toShadow", worldToShadow_);

    const Atmosphere& air = list.atmosphere;
    const Color below = air.ambientMode == Atmosphere::Ambient::Flat ? air.ambientColor : air.ambientGroundColor;
    program.Set("ambientAbove", Vec3(air.ambientColor.ToVec4()));
    program.Set("ambientBelow", Vec3(below.ToVec4()));
}

void SurfaceDrawer::Submit(const SurfaceItem& item) {
    item.mesh->Draw(item.part);
    trianglesDrawn += item.mesh->Parts()[item.part].indexCount / 3;
}

}  // namespace halcyra
