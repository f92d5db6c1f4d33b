// The named ways in which a material can be drawn.
#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"

namespace halcyra {

enum class Blending { Opaque, Alpha, Additive };

struct Shader {
    struct Number {
        std::string_view name;
        float start = 0;
    };
    struct Tint {
        std::string_view name;
        Color start = kWhite;
    };

    // Null when there is no shader of that name.
    static const Shader* Find(std::string_view name);
    static const std::vector<Shader>& All();

    std::string_view name;
    // The body of the fragment stage; see shaders/ for what it may use.
    std::string_view source;
    // A screen shader turns one picture into another; the others draw surfaces.
    bool isForScreen = false;
    bool isLit = false;
    Blending blending = Blending::Opaque;
    std::vector<Number> numbers = {};
    std::vector<Tint> colors = {};
    // Besides "_MainTex", which every shader has.
    std::vector<std::string_view> textures = {};
};

namespace shaders {

inline constexpr std::string_view kScenery = "Scenery";
inline constexpr std::string_view kCharacter = "Character";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kSky = "Sky";
inline constexpr std::string_view kUnlit = "Unlit";
inline constexpr std::string_view kEffectAdditive = "Effect/Additive";
inline constexpr std::string_view kEffectBlended = "Effect/Blended";
inline constexpr std::string_view kDecal = "Effect/Decal";
inline constexpr std::string_view kAfterImage = "Effect/AfterImage";
inline constexpr std::string_view kTransparent = "Legacy Shaders/Transparent/Diffuse";
inline constexpr std::string_view kObstacleHide = "Unlit/ObstacleHide";
inline constexpr std::string_view kCloaking = "FX/Bumped Specular Cloaking";

inline constexpr std::string_view kCopy = "Screen/Copy";
inline constexpr std::string_view kFade = "Screen/Fade";
inline constexpr std::string_view kGlow = "Screen/Glow";
inline constexpr std::string_view kRadialBlur = "Screen/RadialBlur";
inline constexpr std::string_view kLensDirt = "Hidden/LensEffects(Advance)";
inline constexpr std::string_view kLensBlur = "Hidden/LensEffects/Blur";
inline constexpr std::string_view kLensBloom = "Hidden/LensEffects/Bloom";
inline constexpr std::string_view kLensChromatic = "Hidden/LensEffects/ChromaticAberration";

}  // namespace shaders

}  // namespace halcyra
