/*
 * Holds the table of built-in shaders: for each a name, its source, how it blends and the material
 * values it takes with their defaults. Two functions build the surface and the screen shaders, All
 * joins them once, and Find looks a shader up by name.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "engine/render/shaders/screen_sources.h"
#include "engine/render/shaders/surface_sources.h"

namespace halcyra {
namespace {

// The two effect shaders share one source and differ only in name and blending. An entry with a
// name alone leaves its value to the default of its type, while one such as `_Rim` starts at the
// number given. The initializers must follow the order in which Shader declares its members.
std::vector<Shader> SurfaceShaders() {
    std::vector<Shader> all = {
        {.name = shaders::kScenery,
         .source = glsl::kScenery,
         .isLit = true,
         .numbers = {{"_EmissionLM"}, {"_HideValue"}}},
        {.name = shaders::kCharacter,
         .source = glsl::kCharacter,
         .isLit = true,
         .numbers = {{"_Hit"}, {"_HideValue"}, {"_Rim", 0.5f}},
         .colors = {{"_RimColor", {0.55f, 0.6f, 0.7f, 1}}, {"_SpecularColor", kBlack}, {"_SpecularColor2", kBlack}}},
        {.name = shaders::kWater, .source = glsl::kWater, .isLit = true, .blending = Blending::Alpha},
        {.name = shaders::kSky,
         .source = glsl::kSky,
         .numbers = {{"_Clouds"}},
         .colors = {{"_ZenithColor", {0.3f, 0.52f, 0.86f, 1}}, {"_HorizonColor", {0.76f, 0.85f, 0.93f, 1}}}},
        {.name = shaders::kUnlit, .source = glsl::kUnlit, .numbers = {{"_HideValue"}}},
        {.name = shaders::kEffectAdditive,
         .source = glsl::kEffect,
         .blending = Blending::Additive,
         .numbers = {{"_HideValue"}}},
        {.name = shaders::kEffectBlended,
         .source = glsl::kEffect,
         .blending = Blending::Alpha,
         .numbers = {{"_HideValue"}}},
        {.name = shaders::kDecal, .source = glsl::kDecal, .blending = Blending::Alpha},
        {.name = shaders::kAfterImage,
         .source = glsl::kAfterImage,
         .blending = Blending::Additive,
         .numbers = {{"_AllPower", 1}}},
        {.name = shaders::kTransparent, .source = glsl::kTransparent, .isLit = true, .blending = Blending::Alpha},
        {.name = shaders::kObstacleHide, .source = glsl::kObstacleHide, .blending = Blending::Alpha},
        {.name = shaders::kCloaking,
         .source = glsl::kCloaking,
         .isLit = true,
         .blending = Blending::Alpha,
         .numbers = {{"_Alpha", 0.5f}, {"_BumpAmt"}},
         .textures = {"_BumpMap"}},
    };
    // Added here for the whole list, so a new surface shader gets `_Color` without naming it.
    for (Shader& shader : all) {
        shader.colors.push_back({"_Color"});
    }
    return all;
}

// The lens blur runs the plain copy source under a name of its own.
std::vector<Shader> ScreenShaders() {
    std::vector<Shader> all = {
        {.name = shaders::kCopy, .source = glsl::kCopy},
        {.name = shaders::kFade, .source = glsl::kFade, .numbers = {{"_Scale"}}, .textures = {"_RuleTex"}},
        {.name = shaders::kGlow,
         .source = glsl::kGlow,
         .numbers = {{"_Threshold", 0.6f}, {"_Intensity", 1}},
         .textures = {"_Glow"}},
        {.name = shaders::kRadialBlur, .source = glsl::kRadialBlur, .numbers = {{"_Strength", 0.1f}}},
        {.name = shaders::kLensDirt,
         .source = glsl::kLensDirt,
         .numbers = {{"_Threshold"}, {"_LensIntensity"}, {"_LensBloom"}, {"_DiffractionIntensity"}, {"_Desaturate"}},
         .colors = {{"_DiffractionTint"}},
         .textures = {"_Lens", "_LensDirt", "_LensDiffraction"}},
        {.name = shaders::kLensBlur, .source = glsl::kCopy},
        {.name = shaders::kLensBloom,
         .source = glsl::kLensBloom,
         .numbers = {{"_BloomIntensity"}},
         .colors = {{"_Tint"}}},
        {.name = shaders::kLensChromatic, .source = glsl::kLensChromatic, .numbers = {{"_ChromaticIntensity"}}},
    };
    // ScreenPasses throws on a shader without this flag, so it is set for the whole list and can't
    // be forgotten on one entry.
    for (Shader& shader : all) {
        shader.isForScreen = true;
    }
    return all;
}

}  // namespace

const std::vector<Shader>& Shader::All() {
    // Built on the first call and constant from then on, so the pointers that Find gives out stay
    // valid for as long as the program runs.
    static const std::vector<Shader> all = [] {
        std::vector<Shader> joined = SurfaceShaders();
        std::ranges::copy(ScreenShaders(), std::back_inserter(joined));
        return joined;
    }();
    return all;
}

const Shader* Shader::Find(std::string_view name) {
    // Compares the names one by one, exactly, and takes the first match, with surface shaders
    // ahead of screen shaders. An unknown name gives null, which the caller has to check for.
    const auto found = std::ranges::find(All(), name, &Shader::name);
    return found == All().end() ? nullptr : &*found;
}

}  // namespace halcyra
