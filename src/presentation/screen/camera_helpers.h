// Small components that change what the camera on their node draws or publishes.
#pragma once

#include <vector>

#include "engine/render/camera_effect.h"

namespace halcyra {

class Renderer;

// Publishes each picture as the global texture "_GrabTextureMobile".
class MobileGrabTexture : public CameraEffect {
public:
    bool ChangesPicture() const override { return true; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override;
};

// Makes the camera publish its depth texture.
class WaterDepthCamera : public Component {
private:
    void OnStart() override;
};

// Makes the camera draw the map without its characters.
class HideObjectCamera : public CameraEffect {
public:
    void BeforeCulling() override;
    void AfterDrawing() override;

private:
    void Hide(const Ref<Node>& body);

    std::vector<Ref<Renderer>> hidden_;
};

}  // namespace halcyra
