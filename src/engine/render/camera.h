// Shows what lies along its node's z axis, in the window or in a texture.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/scene/component.h"

namespace halcyra {

// Screen places are pixels from the bottom left corner of what the camera draws into.
class Camera : public Component {
public:
    enum class Background { Sky, Color, Keep };

    static constexpr const char* kDepthTexture = "_CameraDepthTexture";

    static void Describe(Type<Camera>& type);

    // The shown camera with `main` set that came last; empty when there is none.
    static Ref<Camera> Main();
    static glm::ivec2 WindowSize();

    glm::ivec2 PixelSize() const { return target ? target->Size() : WindowSize(); }
    float Aspect() const;
    // The node's scale plays no part.
    Viewpoint GetViewpoint() const;
    // z is the distance along the line of sight, and negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    // It starts on the near plane.
    Ray RayThrough(Vec2 pixel) const;
    // How many world units the picture is high at that distance.
    float HeightAt(float distance) const;

    bool main = false;
    // Degrees from the bottom of the picture to its top.
    float fieldOfView = 45;
    // Above 0 there is no perspective, and the picture is this many units high.
    float flatHeight = 0;
    float nearClip = 0.3f;
    float farClip = 200;
    LayerMask layers = LayerMask::All();
    // Cameras draw in rising order, each over the last.
    float depth = 0;
    // Draws after the interface, so that its image effects change that too.
    bool overInterface = false;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    // For a stage of its own: no fog, the default ambient light, and only the lights whose nodes are on its layers.
    bool ignoresEnvironment = false;
    // Of the area ahead that has shadows; 0 for none.
    float shadowRadius = 26;
    // Publishes the global texture kDepthTexture before it draws.
    bool producesDepth = false;
    // Null for the window.
    std::shared_ptr<RenderTarget> target;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
