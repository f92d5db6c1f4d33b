// The base of components that take part in the drawing of the camera on their node, and two ready-made image effects.
#pragma once

#include <memory>

#include "engine/render/screen_passes.h"
#include "engine/scene/component.h"

namespace halcyra {

// None of these is called while drawing is off.
class CameraEffect : public Component {
public:
    virtual void BeforeCulling() {}
    virtual void AfterDrawing() {}

    // Image effects run in the order of their components. One that has nothing to do saves copying the picture.
    virtual bool ChangesPicture() const { return false; }
    // Has to fill `output`, which has the picture's size.
    virtual void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) {
        passes.Copy(*picture, output);
    }
};

// Lets what is bright bleed into its surroundings.
class GlowEffect : public CameraEffect {
public:
    static void Describe(Type<GlowEffect>& type);

    bool ChangesPicture() const override { return intensity > 0; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override;

    float threshold = 0.6f;
    float intensity = 1;
};

// Smears the picture away from its middle, as in a rush forward.
class RadialBlurEffect : public CameraEffect {
public:
    static void Describe(Type<RadialBlurEffect>& type);

    bool ChangesPicture() const override { return strength > 0; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override;

    float strength = 0.08f;
};

}  // namespace halcyra
