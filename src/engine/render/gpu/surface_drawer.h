// Draws the lists that cameras make. Everything here needs a drawing context.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/depth_map.h"
#include "engine/render/gpu/program_library.h"

namespace halcyra {

class SurfaceDrawer {
public:
    explicit SurfaceDrawer(ProgramLibrary& programs);
    ~SurfaceDrawer();

    // Draws the shadows that the list's first shadow-casting light throws within `radius` of `center`, for the next
    // `Draw`. It leaves the shadow map as the active target.
    void DrawShadows(const DrawList& list, Vec3 center, float radius);
    void DrawDepth(const DrawList& list, DepthMap& map);

    // These act on the active target. Clearing always clears its depth.
    static void Clear(std::optional<Color> color);
    void Draw(const DrawList& list, bool withSky);

    int droppedTextureLevels = 0;
    // Counts up; shadows and depth are included.
    size_t trianglesDrawn = 0;

private:
    void DrawDepthOf(const std::vector<const SurfaceItem*>& items, const Mat4& worldToClip, DepthMap& map);
    void DrawSky(const DrawList& list);
    void DrawLit(const DrawList& list, const SurfaceItem& item);
    GpuProgram& Prepare(const SurfaceItem& item, ShaderVariant variant, const Mat4& worldToClip);
    void SetLights(GpuProgram& program, const DrawList& list, const SurfaceItem& item) const;
    void Submit(const SurfaceItem& item);

    ProgramLibrary& programs_;
    std::unique_ptr<Mesh> skyBox_;
    std::optional<DepthMap> shadowMap_;
    // Set from `DrawShadows` to the end of `Draw`.
    const LightSample* sun_ = nullptr;
    Mat4 worldToShadow_{1};
};

}  // namespace halcyra
