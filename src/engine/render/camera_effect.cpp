/*
 * Draws a camera's picture into an output through full-screen materials. The glow first builds a
 * small blurred copy of the bright parts in borrowed targets and then combines it with the
 * untouched picture, while the radial blur gets by with a single pass.
 */
#include "engine/render/camera_effect.h"

namespace halcyra {

HALCYRA_COMPONENT(GlowEffect);
HALCYRA_COMPONENT(RadialBlurEffect);

void GlowEffect::Describe(Type<GlowEffect>& type) {
    type.Field("threshold", &GlowEffect::threshold);
    type.Field("intensity", &GlowEffect::intensity);
}

void GlowEffect::Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) {
    constexpr int kShrink = 4;
    constexpr int kBrightPass = 1;
    Material glow(shaders::kGlow);
    glow.SetFloat("_Threshold", threshold);
    glow.SetFloat("_Intensity", intensity);

    std::shared_ptr<RenderTarget> blurred = passes.Borrow(picture->Size() / kShrink);
    std::shared_ptr<RenderTarget> spare = passes.Borrow(blurred->Size());
    // A 1920 by 1080 picture is worked on at 480 by 270, so each blur pass fills a sixteenth of
    // the pixels and a spread of one pixel covers four of the picture's.
    passes.DrawFourTaps(*picture, *blurred, glow, 1, kBrightPass);
    for (const float spread : {0.5f, 1.5f, 2.5f}) {
        passes.DrawFourTaps(*blurred, *spare, Material(shaders::kCopy), spread);
        // A pass can't read the target it writes, so the two take turns. After the swap `blurred`
        // is the newest result, also when the loop ends.
        std::swap(blurred, spare);
    }
    glow.SetTexture("_Glow", blurred);
    passes.Draw(*picture, output, glow);
}

void RadialBlurEffect::Describe(Type<RadialBlurEffect>& type) {
    type.Field("strength", &RadialBlurEffect::strength);
}

void RadialBlurEffect::Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture,
                               RenderTarget& output) {
    Material blur(shaders::kRadialBlur);
    blur.SetFloat("_Strength", strength);
    passes.Draw(*picture, output, blur);
}

}  // namespace halcyra
