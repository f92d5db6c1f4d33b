/*
 * Turns a ShaderVariant into GLSL definitions, compiles the shader's text with them and keeps the
 * program for later calls. Use has to come before Apply, which sends a material's numbers, colors
 * and textures to the program in use. Texture units follow a fixed rule: 0 for the main texture, 1
 * for the shadow map, and those from 2 on for the textures that Apply binds.
 */
#include "engine/render/gpu/program_library.h"

#include <fmt/format.h>

#include "engine/render/mesh.h"
#include "engine/render/shaders/screen_sources.h"
#include "engine/render/shaders/surface_sources.h"

namespace halcyra {
namespace {

std::string DefinitionsOf(const ShaderVariant& variant) {
    // LIGHTS and BONES come from the constants of the C++ code, so a change there reaches the
    // shaders too.
    std::string text = fmt::format("#define LIGHTS {}\n#define BONES {}\n#define PASS {}\n", ShaderVariant::kLights,
                                   Mesh::kMaxJoints, variant.pass);
    const auto define = [&](std::string_view name, bool wanted) {
        if (wanted) text += fmt::format("#define {}\n", name);
    };
    define("LIT", variant.shader->isLit && !variant.depthOnly);
    define("SKINNED", variant.skinned);
    define("TEXTURED", variant.textured);
    define("SHADOWED", variant.shadowed);
    define("DISSOLVING", variant.dissolving);
    define("FOUR_TAPS", variant.fourTaps);
    return text;
}

GpuProgram Compile(const ShaderVariant& variant) {
    const Shader& shader = *variant.shader;
    const std::string definitions = DefinitionsOf(variant);
    const std::string_view vertex = shader.isForScreen ? glsl::kScreenVertex : glsl::kSurfaceVertex;
    const std::string_view common = shader.isForScreen ? glsl::kScreenFragment : glsl::kSurfaceFragment;
    const std::string_view body = variant.depthOnly ? glsl::kDepthOnly : shader.source;
    GpuProgram program(shader.name, fmt::format("{}{}", definitions, vertex),
                       fmt::format("{}{}{}", definitions, common, body));
    program.Use();
    // A program remembers its sampler units, so these are set only once.
    program.Set(Material::kMainTexture, ProgramLibrary::kMainTextureUnit);
    program.Set("shadowMap", ProgramLibrary::kShadowUnit);
    return program;
}

}  // namespace

GpuProgram& ProgramLibrary::Use(const ShaderVariant& variant) {
    auto found = programs_.find(variant);
    // If compiling throws, nothing is stored. References from earlier calls stay valid, as a map
    // does not move its entries.
    if (found == programs_.end()) found = programs_.emplace(variant, Compile(variant)).first;
    found->second.Use();
    return found->second;
}

void ProgramLibrary::Apply(GpuProgram& program, const Material& material) {
    const Shader& shader = material.GetShader();
    for (const Shader::Number& number : shader.numbers) program.Set(number.name, material.GetFloat(number.name));
    for (const Shader::Tint& color : shader.colors) program.Set(color.name, material.GetColor(color.name).ToVec4());
    int unit = kShadowUnit + 1;
    for (const std::string_view name : shader.textures) {
        std::shared_ptr<Texture> texture = material.GetTexture(name);
        if (const auto global = globalTextures.find(name); !texture && global != globalTextures.end()) {
            texture = global->second;
        }
        (texture ? *texture : white_).Bind(unit);
        program.Set(name, unit++);
    }
}

Vec4 UvTransform(const Texture& texture, Vec2 scale, Vec2 offset) {
    // A top-down texture needs 1 - (v * scale + offset), which equals v * -scale + (1 - offset).
    // With scale 2 and offset 0.25, v = 0.5 gives 1.25 bottom-up and -0.25 top-down.
    return texture.IsBottomUp() ? Vec4(scale, offset) : Vec4(scale.x, -scale.y, offset.x, 1 - offset.y);
}

}  // namespace halcyra
