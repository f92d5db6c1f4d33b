// GLSL of the shaders that turn one picture into another. PASS is the number of the pass that is drawn.
#pragma once

#include <string_view>

namespace halcyra::glsl {

inline constexpr std::string_view kScreenVertex = R"(
layout(location = 0) in vec3 position;
uniform vec4 uvTransform;
out vec2 vUv;
void main() {
    gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
    vUv = (position.xy + 0.5) * uvTransform.xy + uvTransform.zw;
}
)";

// What every screen shader may use. The shader itself supplies `vec4 Shade()`.
inline constexpr std::string_view kScreenFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
// How far the four taps lie from the pixel, in texture coordinates; zero for a plain pass.
uniform vec2 tapOffset;
out vec4 result;

vec4 Source(vec2 at) {
#ifdef FOUR_TAPS
    vec2 across = vec2(tapOffset.x, -tapOffset.y);
    return (texture(_MainTex, at + tapOffset) + texture(_MainTex, at - tapOffset) +
            texture(_MainTex, at + across) + texture(_MainTex, at - across)) * 0.25;
#else
    return texture(_MainTex, at);
#endif
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec4 Shade();

void main() {
    result = Shade();
}
)";

inline constexpr std::string_view kCopy = "vec4 Shade() { return Source(vUv); }";

// The darker the rule texture, the later a place is covered. Without one the picture darkens evenly.
inline constexpr std::string_view kFade = R"(
uniform float _Scale;
uniform sampler2D _RuleTex;
vec4 Shade() {
    float delay = (1.0 - texture(_RuleTex, vUv).r) * 0.8;
    return mix(Source(vUv), vec4(0.0, 0.0, 0.0, 1.0), clamp((_Scale - delay) / (1.0 - delay), 0.0, 1.0));
}
)";

// Pass 1 keeps what is bright; pass 0 adds the blurred result to the picture.
inline constexpr std::string_view kGlow = R"(
uniform float _Threshold;
uniform float _Intensity;
uniform sampler2D _Glow;
vec4 Shade() {
    vec4 source = Source(vUv);
#if PASS == 1
    return vec4(max(source.rgb - _Threshold, 0.0), 1.0);
#else
    return vec4(source.rgb + texture(_Glow, vUv).rgb * _Intensity, source.a);
#endif
}
)";

inline constexpr std::string_view kRadialBlur = R"(
uniform float _Strength;
vec4 Shade() {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 6; ++i) {
        sum += Source(mix(vUv, vec2(0.5), _Strength * float(i) / 6.0));
    }
    return sum / 6.0;
}
)";

// Pass 1 keeps what is bright; pass 3 lays the lens layer over the picture through the dirt.
inline constexpr std::string_view kLensDirt = R"(
uniform float _Threshold;
uniform float _LensIntensity;
uniform float _LensBloom;
uniform float _DiffractionIntensity;
uniform float _Desaturate;
uniform vec4 _DiffractionTint;
uniform sampler2D _Lens;
uniform sampler2D _LensDirt;
uniform sampler2D _LensDiffraction;
vec4 Shade() {
    vec4 source = Source(vUv);
#if PASS == 1
    vec3 bright = max(source.rgb - _Threshold, 0.0);
    return vec4(mix(bright, vec3(Brightness(bright)), _Desaturate), 1.0);
#else
    vec3 dirt = texture(_LensDirt, vUv).rgb * _LensIntensity;
    vec3 rays = texture(_LensDiffraction, vUv).rgb * _DiffractionTint.rgb * _DiffractionIntensity;
    return vec4(source.rgb + texture(_Lens, vUv).rgb * (_LensBloom + dirt + rays) * 0.1, source.a);
#endif
}
)";

inline constexpr std::string_view kLensBloom = R"(
uniform float _BloomIntensity;
uniform vec4 _Tint;
vec4 Shade() {
    vec4 source = Source(vUv);
    float excess = max(Brightness(source.rgb) - 0.6, 0.0);
    return vec4(source.rgb * (1.0 + _Tint.rgb * excess * _BloomIntensity * 0.25), source.a);
}
)";

inline constexpr std::string_view kLensChromatic = R"(
uniform float _ChromaticIntensity;
vec4 Shade() {
    vec2 shift = (vUv - 0.5) * _ChromaticIntensity * 0.004;
    vec4 source = Source(vUv);
    return vec4(Source(vUv + shift).r, source.g, Source(vUv - shift).b, source.a);
}
)";

}  // namespace halcyra::glsl
