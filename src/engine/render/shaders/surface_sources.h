// GLSL of the shaders that draw surfaces.
//
// Light and fog are worked out for each vertex, which suits flat-faced models and keeps software drawing quick.
// The variants are SKINNED, TEXTURED, LIT, SHADOWED and DISSOLVING.
#pragma once

#include <string_view>

namespace halcyra::glsl {

// Moves each vertex into the world and works out its light and fog there. boneRows holds three
// rows per bone, so the vector stands left of the matrix and each result component is a dot
// product with one row. A light with w = 0 has sign 0 and reach 1: its place is taken as a
// direction and nothing fades. With w = 0.1, a vertex 5 units away gets reach 0.5 and thus a
// quarter of the light. Fog grows with the cube of haze: 0.5 gives about 0.12, 1 gives 0.63.
// Lighting() reads values that are written only under LIT.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 toWorld;
uniform mat4 toClip;
uniform mat4 toShadow;
uniform vec3 eye;
uniform vec4 uvTransform;
uniform vec4 _Color;
uniform float fogDensity;
uniform vec3 ambientAbove;
uniform vec3 ambientBelow;
// A direction towards the light (w = 0) or a position (w = 1 / range). Only the first light throws shadows.
uniform vec4 lightPlaces[LIGHTS];
uniform vec4 lightColors[LIGHTS];
#ifdef SKINNED
// The three rows of each bone's matrix.
uniform vec4 boneRows[BONES * 3];
#endif

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vFill;
out vec3 vSun;
out vec3 vShadow;
out float vFog;
out float vEdge;

vec3 LightFrom(int i, vec3 world, vec3 facing) {
    vec3 toLight = lightPlaces[i].xyz - world * sign(lightPlaces[i].w);
    float reach = max(1.0 - length(toLight) * lightPlaces[i].w, 0.0);
    return lightColors[i].rgb * reach * reach * max(dot(facing, normalize(toLight)), 0.0);
}

void main() {
#ifdef SKINNED
    mat3x4 rows = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        int row = int(joints[i]) * 3;
        rows += mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]) * weights[i];
    }
    vWorld = vec4(position, 1.0) * rows;
    vNormal = normalize(vec4(normal, 0.0) * rows);
#else
    vWorld = (toWorld * vec4(position, 1.0)).xyz;
    vNormal = normalize(mat3(toWorld) * normal);
#endif
    gl_Position = toClip * vec4(vWorld, 1.0);
    vColor = color * _Color;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    float haze = distance(eye, vWorld) * fogDensity;
    vFog = 1.0 - exp(-haze * haze * haze);
    vEdge = 1.0 - abs(dot(vNormal, normalize(eye - vWorld)));
#ifdef LIT
    vSun = LightFrom(0, vWorld, vNormal);
    vFill = mix(ambientBelow, ambientAbove, vNormal.y * 0.5 + 0.5);
    for (int i = 1; i < LIGHTS; ++i) {
        vFill += LightFrom(i, vWorld, vNormal);
    }
    // Moving out along the normal keeps a face from shading itself.
    vShadow = (toShadow * vec4(vWorld + vNormal * 0.06, 1.0)).xyz;
#endif
}
)";

// What every surface shader may use. The shader itself supplies `vec4 Shade()`.
inline constexpr std::string_view kSurfaceFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vFill;
in vec3 vSun;
in vec3 vShadow;
in float vFog;
in float vEdge;

uniform sampler2D _MainTex;
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform float seconds;
uniform float reflection;
uniform float _HideValue;

out vec4 result;

vec4 Base() {
#ifdef TEXTURED
    return vColor * texture(_MainTex, vUv);
#else
    return vColor;
#endif
}

vec3 Lighting() {
#ifdef SHADOWED
    // Shadows thin out towards the rim of the map instead of ending at a line.
    vec2 offCentre = abs(vShadow.xy - 0.5);
    float outside = clamp(max(offCentre.x, offCentre.y) * 20.0 - 9.0, 0.0, 1.0);
    return vFill + vSun * max(texture(shadowMap, vShadow), outside);
#else
    return vFill + vSun;
#endif
}

vec4 Fogged(vec3 color, float alpha) {
    return vec4(mix(color, fogColor, vFog), alpha);
}

float Speckle(vec3 cell) {
    return fract(sin(dot(floor(cell), vec3(12.9898, 78.233, 37.719))) * 437.585);
}

vec4 Shade();

void main() {
    result = Shade();
#ifdef DISSOLVING
    float left = Speckle(vWorld * 14.0) * 0.999 - _HideValue;
    if (left < 0.0) {
        discard;
    }
    result.rgb += vec3(1.0, 0.55, 0.2) * step(left, 0.08);
#endif
}
)";

// The colour is constant, so neither texture nor light is read. The shared main() still runs its
// DISSOLVING step around this body, so discarded specks leave no depth either.
inline constexpr std::string_view kDepthOnly = "vec4 Shade() { return vec4(1.0); }";

// Emission joins the light before the base colour is multiplied in, so at 1 a surface shows at
// least its full base colour even in darkness. Negative values count as zero. The base's alpha is
// dropped.
inline constexpr std::string_view kScenery = R"(
uniform float _EmissionLM;
vec4 Shade() {
    return Fogged(Base().rgb * (Lighting() + max(_EmissionLM, 0.0)), 1.0);
}
)";

// The rim grows with the cube of vEdge, so at 0.5 it has an eighth of its strength, while the
// highlight fades towards the silhouette and needs sunlight. A _Hit of -3 counts as 1 and mixes in
// 0.35 of the flash colour where the surface faces the eye, 0.85 at the silhouette. Fog comes last
// so that it covers rim and flash too.
inline constexpr std::string_view kCharacter = R"(
uniform float _Hit;
uniform float _Rim;
uniform vec4 _RimColor;
uniform vec4 _SpecularColor;
uniform vec4 _SpecularColor2;
vec4 Shade() {
    vec3 color = Base().rgb * Lighting();
    float edge = vEdge * vEdge;
    color += _RimColor.rgb * _Rim * edge * vEdge;
    color += mix(_SpecularColor.rgb, _SpecularColor2.rgb, vEdge) * vSun * (1.0 - edge) * 0.2 * reflection;
    // The flash curve swings far below zero; its distance from zero is the flash's strength.
    color = mix(color, vec3(1.0, 0.95, 0.85), min(abs(_Hit), 1.0) * (0.35 + 0.5 * edge));
    return Fogged(color, 1.0);
}
)";

// Waves follow world coordinates rather than uv, so neighbouring pieces of water join without a
// seam. The swell lies between -1 and 1; up to 0.8 it adds only a slight ripple, and at 1 the
// glint reaches 0.16 + 0.025 = 0.185. With reflection at zero both the sheen and the glint vanish,
// leaving plain lit water.
inline constexpr std::string_view kWater = R"(
vec4 Shade() {
    vec2 at = vWorld.xz;
    float swell = sin(at.x * 1.3 + sin(at.y * 0.9 + seconds * 0.7) * 1.6 + seconds) * sin(at.y * 1.7 - seconds * 0.8);
    float glint = smoothstep(0.8, 0.95, swell) * 0.16 + swell * 0.025;
    vec4 base = Base();
    vec3 color = mix(base.rgb * Lighting(), fogColor, vEdge * vEdge * 0.3 * reflection) + glint * reflection;
    return Fogged(color, base.a);
}
)";

// Drawn on a unit box around the eye, so the normal is the direction of sight.
inline constexpr std::string_view kSky = R"(
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
uniform float _Clouds;
vec4 Shade() {
    vec3 sight = normalize(vNormal);
    float height = max(sight.y, 0.0);
    vec3 color = mix(_HorizonColor.rgb, _ZenithColor.rgb, sqrt(height));
    vec2 at = sight.xz / (height + 0.25) * 2.0 + seconds * 0.01;
    float puff = sin(at.x * 1.1 + sin(at.y * 2.3)) * sin(at.y * 1.4 + sin(at.x * 2.9) * 0.6);
    float cloud = smoothstep(0.35, 0.7, puff) * smoothstep(0.03, 0.2, height) * _Clouds;
    return vec4(mix(color, _HorizonColor.rgb * 0.35 + 0.68, cloud), 1.0);
}
)";

// Lighting() is not called, so this body does not depend on the LIT variant. Fog still applies,
// and the base's alpha is replaced by one.
inline constexpr std::string_view kUnlit = "vec4 Shade() { return Fogged(Base().rgb, 1.0); }";

// Fog lowers the alpha instead of mixing in fogColor, because under additive blending a
// fog-coloured sprite would brighten the picture. At a vFog of 0.75 a quarter of the alpha is
// left.
inline constexpr std::string_view kEffect = R"(
vec4 Shade() {
    vec4 base = Base();
    return vec4(base.rgb, base.a * (1.0 - vFog));
}
)";

// The triangles under a decal reach beyond its texture.
inline constexpr std::string_view kDecal = R"(
vec4 Shade() {
    vec2 inside = step(abs(vUv - 0.5), vec2(0.5));
    return Base() * vec4(1.0, 1.0, 1.0, inside.x * inside.y);
}
)";

// The texture's alpha is ignored: with _AllPower at 1 the alpha runs from 0.04 where the surface
// faces the eye to 0.24 at the silhouette, so the outline stands out.
inline constexpr std::string_view kAfterImage = R"(
uniform float _AllPower;
vec4 Shade() {
    return vec4(Base().rgb, (0.04 + vEdge * vEdge * 0.2) * _AllPower);
}
)";

// Lit and fogged like scenery, but the base's alpha is kept. Fog changes only the colour, so a
// distant pane covers as much of what lies behind it as a near one.
inline constexpr std::string_view kTransparent = R"(
vec4 Shade() {
    vec4 base = Base();
    return Fogged(base.rgb * Lighting(), base.a);
}
)";

// An obstacle between the camera and the player, who stands on the camera's line of sight: it is clear around that
// line and grows into a faint, even ghost of itself towards the sides of the picture, so that neither a band nor a
// sheet lies over the player. The line of sight is the clip matrix's depth row.
inline constexpr std::string_view kObstacleHide = R"(
uniform vec3 eye;
uniform mat4 toClip;
vec4 Shade() {
    vec3 ahead = vec3(toClip[0][3], toClip[1][3], toClip[2][3]);
    vec3 sight = vWorld - eye;
    float along = dot(sight, ahead);
    float aside = along > 0.0 ? length(cross(sight, ahead)) / along : 1.0;
    return Fogged(Base().rgb * 0.8, 0.2 * smoothstep(0.12, 0.45, aside));
}
)";

// Brightness bands about 0.35 units apart climb the world's y axis as seconds grows. A _BumpAmt of
// 128 makes them swing by 0.1 either way. The bluish glow is strongest at the silhouette, and
// transparency comes from _Alpha alone, not from the texture.
inline constexpr std::string_view kCloaking = R"(
uniform float _Alpha;
uniform float _BumpAmt;
vec4 Shade() {
    float shimmer = sin(vWorld.y * 18.0 - seconds * 5.0) * _BumpAmt / 1280.0;
    return Fogged(Base().rgb * Lighting() + vec3(0.2, 0.35, 0.5) * vEdge + shimmer, _Alpha);
}
)";

}  // namespace halcyra::glsl
