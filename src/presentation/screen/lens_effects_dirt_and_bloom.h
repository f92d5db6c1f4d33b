// The look of a real lens: bloom, chromatic aberration, and dirt that lights up before what is bright.
#pragma once

#include <memory>

#include "engine/render/camera_effect.h"
#include "engine/render/material.h"

namespace halcyra {

enum class LensEffect { BloomOnly, ChromaticAberrationOnly, DirtOnly, DirtAndBloom, DirtAndChromaticAberration };
enum class Lens { BlurLens, ChromaticLens };

class LensEffectsDirtAndBloom : public CameraEffect {
public:
    static void Describe(Type<LensEffectsDirtAndBloom>& type);

    bool ChangesPicture() const override { return true; }
    void Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) override;

    LensEffect Effect = LensEffect::BloomOnly;
    Lens LensType = Lens::BlurLens;
    std::shared_ptr<Texture> dirtTexture;
    std::shared_ptr<Texture> diffractTexture;
    float saturation = 0.9f;
    float lensIntensity = 2.5f;
    float lensBloom = 1;
    float diffractIntensity = 2.5f;
    Color diffractTint{1, 1, 1, 0};
    float bloomIntensity = 2;
    Color bloomTint{1, 1, 1, 0};
    float chromaticIntensity = 2;
    float threshold = 0.5f;
    // The blur of the lens layer: how much wider each round is, how many there are, and how coarse its picture is.
    float haloIntensity = 0.6f;
    int blurIntensity = 10;
    int downsample = 6;

private:
    void SetUpMaterials();
    std::shared_ptr<RenderTarget> MakeLensLayer(ScreenPasses& passes, RenderTarget& bloom);

    Material dirtMaterial_{shaders::kLensDirt};
    Material blurMaterial_{shaders::kLensBlur};
    Material bloomMaterial_{shaders::kLensBloom};
    Material chromMaterial_{shaders::kLensChromatic};
};

}  // namespace halcyra
