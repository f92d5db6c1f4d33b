// Compiles the variants of shaders as they are first needed, and hands materials' values to them.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

namespace halcyra {

struct ShaderVariant {
    static constexpr int kLights = 5;

    const Shader* shader = nullptr;
    bool skinned = false;
    bool textured = false;
    bool shadowed = false;
    bool dissolving = false;
    bool depthOnly = false;
    // Of a screen shader.
    bool fourTaps = false;
    int pass = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

class ProgramLibrary {
public:
    static constexpr int kMainTextureUnit = 0;
    static constexpr int kShadowUnit = 1;

    // Makes the variant the program in use.
    GpuProgram& Use(const ShaderVariant& variant);
    // Sets every property of the material's shader but the main texture. Unset textures read as the global texture
    // of their name, or as white.
    void Apply(GpuProgram& program, const Material& material);

    std::map<std::string, std::shared_ptr<Texture>, std::less<>> globalTextures;

private:
    std::map<ShaderVariant, GpuProgram> programs_;
    Texture white_{Image(1, 1, Pixel(255))};
};

// The scale and offset that make a bottom-up coordinate read the right row of a texture.
Vec4 UvTransform(const Texture& texture, Vec2 scale = {1, 1}, Vec2 offset = {0, 0});

}  // namespace halcyra
