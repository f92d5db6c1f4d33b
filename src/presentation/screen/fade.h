// Covers and uncovers a camera's picture, one queued fade after the other.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/render/camera_effect.h"
#include "engine/render/material.h"

namespace halcyra {

class Fade : public CameraEffect {
public:
    using Callback = std::function<void()>;

    static void Describe(Type<Fade>& type);

    Fade& FadeOut(float seconds, Callback callback = {});
    Fade& FadeIn(float seconds, Callback callback = {});

    bool ChangesPicture() const override { return scale > 0; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override;

    // The darker it is, the later a place is covered. May be null.
    std::shared_ptr<Texture> ruleTex;
    // The fade that plays at the start.
    float fadeTime = 0;
    bool isFadeOut = false;
    // 0 shows the picture, and 1 covers it.
    float scale = 0;

private:
    struct FadeData {
        float time = 0;
        Callback callback;
        float start = 0;
        float end = 0;
    };

    void OnCreate() override;
    void Update() override;

    Material material_{shaders::kFade};
    std::deque<FadeData> que_;
    float time_ = 0;
};

}  // namespace halcyra
