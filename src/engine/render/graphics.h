// Draws every camera in each frame, and holds the quality settings. With drawing off it never touches the driver.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/global.h"
#include "engine/scene/layers.h"
#include "engine/scene/live_list.h"

namespace halcyra {

class Camera;
class DetailLevels;
class Light;
class Renderer;

class Graphics {
public:
    static constexpr Global<Graphics> instance{};

    Graphics();
    ~Graphics();

    // Draws a mesh in this frame only, without a node.
    void DrawOnce(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, const Mat4& toWorld,
                  Layer layer);
    // Of the last frame, over all cameras and with their shadows.
    size_t TrianglesDrawn() const;

    bool shadows = true;
    // Each level halves the size at which the textures of models are shown.
    int droppedTextureLevels = 0;

    // The components that are shown. They list themselves.
    LiveList<Camera> cameras;
    LiveList<DetailLevels> detailLevels;
    LiveList<Light> lights;
    LiveList<Renderer> renderers;

private:
    struct Device;
    struct LooseMesh {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Mat4 toWorld;
        Layer layer;
    };

    void BeginDrawing();
    void DrawCameras(bool overInterface);
    void DrawCamera(Camera& camera);
    DrawList Collect(const Camera& camera);
    void ApplyImageEffects(Camera& camera);

    std::vector<LooseMesh> looseMeshes_;
    std::unique_ptr<Device> device_;
};

}  // namespace halcyra
