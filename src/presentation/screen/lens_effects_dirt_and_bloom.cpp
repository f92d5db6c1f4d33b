/*
 * Draws a lens look over the camera's picture along one of three paths. Bloom alone and chromatic
 * aberration alone take a single draw. The dirt effects first make a bloom picture, take its
 * bright parts into a smaller layer, blur that and lay it with the dirt over a ground, which is
 * the plain picture, the bloom or the chromatic picture. The layers are borrowed from the passes,
 * and the materials are filled from the public fields before the first draw.
 */
#include "presentation/screen/lens_effects_dirt_and_bloom.h"

#include <algorithm>

namespace halcyra {
namespace {

constexpr int kBrightPass = 1;
constexpr int kDirtPass = 3;
constexpr int kLensDivisor = 4;
constexpr int kCoarsestBlur = 12;
constexpr float kStrongestLens = 15;

// The floor of 1 keeps a tiny picture from getting an empty target: 3 / 4 is 0 in whole numbers
// and becomes 1.
glm::ivec2 Shrunk(glm::ivec2 size, int divisor) {
    return glm::max(size / divisor, 1);
}

}  // namespace

HALCYRA_COMPONENT(LensEffectsDirtAndBloom);

void LensEffectsDirtAndBloom::Describe(Type<LensEffectsDirtAndBloom>& type) {
    using Self = LensEffectsDirtAndBloom;
    type.Field("Effect", &Self::Effect);
    type.Field("LensType", &Self::LensType);
    type.Field("dirtTexture", &Self::dirtTexture);
    type.Field("diffractTexture", &Self::diffractTexture);
    type.Field("saturation", &Self::saturation);
    type.Field("lensIntensity", &Self::lensIntensity);
    type.Field("lensBloom", &Self::lensBloom);
    type.Field("diffractIntensity", &Self::diffractIntensity);
    type.Field("diffractTint", &Self::diffractTint);
    type.Field("bloomIntensity", &Self::bloomIntensity);
    type.Field("bloomTint", &Self::bloomTint);
    type.Field("chromaticIntensity", &Self::chromaticIntensity);
    type.Field("threshold", &Self::threshold);
    type.Field("haloIntensity", &Self::haloIntensity);
    type.Field("blurIntensity", &Self::blurIntensity);
    type.Field("downsample", &Self::downsample);
}

// Only the layers that the chosen effect shows are drawn.
void LensEffectsDirtAndBloom::Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture,
                                      RenderTarget& output) {
    SetUpMaterials();
    if (Effect == LensEffect::BloomOnly) return passes.Draw(*picture, output, bloomMaterial_);
    if (Effect == LensEffect::ChromaticAberrationOnly) return passes.Draw(*picture, output, chromMaterial_);

    const auto bloom = passes.Borrow(picture->Size());
    // Needed even for DirtOnly, since the lens layer is drawn from the bloom and not from the
    // picture.
    passes.DrawFourTaps(*picture, *bloom, bloomMaterial_, 1);
    std::shared_ptr<RenderTarget> ground = Effect == LensEffect::DirtAndBloom ? bloom : picture;
    if (Effect == LensEffect::DirtAndChromaticAberration) {
        ground = passes.Borrow(picture->Size());
        passes.Draw(*picture, *ground, chromMaterial_);
    }
    dirtMaterial_.SetTexture("_Lens", MakeLensLayer(passes, *bloom));
    passes.Draw(*ground, output, dirtMaterial_, kDirtPass);
    // Lets go of the borrowed layer, which the material would otherwise still refer to after the
    // draw.
    dirtMaterial_.SetTexture("_Lens", nullptr);
}

void LensEffectsDirtAndBloom::SetUpMaterials() {
    dirtMaterial_.SetFloat("_Threshold", Clamp01(threshold));
    dirtMaterial_.SetFloat("_LensIntensity", std::clamp(lensIntensity, 0.0f, kStrongestLens));
    dirtMaterial_.SetFloat("_LensBloom", lensBloom);
    dirtMaterial_.SetFloat("_DiffractionIntensity", diffractIntensity);
    dirtMaterial_.SetColor("_DiffractionTint", diffractTint);
    dirtMaterial_.SetFloat("_Desaturate", 1 - saturation);
    dirtMaterial_.SetTexture("_LensDirt", dirtTexture);
    dirtMaterial_.SetTexture("_LensDiffraction", diffractTexture);
    bloomMaterial_.SetFloat("_BloomIntensity", bloomIntensity);
    bloomMaterial_.SetColor("_Tint", bloomTint);
    chromMaterial_.SetFloat("_ChromaticIntensity", chromaticIntensity);
}

// What is bright, blurred widely.
std::shared_ptr<RenderTarget> LensEffectsDirtAndBloom::MakeLensLayer(ScreenPasses& passes, RenderTarget& bloom) {
    const auto layer = passes.Borrow(Shrunk(bloom.Size(), kLensDivisor));
    passes.Draw(bloom, *layer, dirtMaterial_, kBrightPass);

    // With the default downsample of 6, a 1920 x 1080 picture gives a 480 x 270 layer and an 80 x
    // 45 blur.
    const glm::ivec2 blurSize = Shrunk(layer->Size(), std::clamp(downsample, 1, kCoarsestBlur));
    const Material& blur = LensType == Lens::ChromaticLens ? chromMaterial_ : blurMaterial_;
    auto blurred = passes.Borrow(blurSize);
    auto spare = passes.Borrow(blurSize);
    passes.Copy(*layer, *blurred);
    // A round reads the last result and writes the spare, then the two swap, so blurred holds the
    // newest. With haloIntensity 0.6 the offsets run 0.5, 1.1, 1.7 and so on to 5.9 in the tenth
    // round; with no rounds the layer is just scaled down and up.
    for (int round = 0; round < blurIntensity; ++round) {
        passes.DrawFourTaps(*blurred, *spare, blur, static_cast<float>(round) * haloIntensity + 0.5f);
        std::swap(blurred, spare);
    }
    passes.Copy(*blurred, *layer);
    return layer;
}

}  // namespace halcyra
