// A compiled and linked pair of shaders. Everything here needs a drawing context.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/render/gpu/handle.h"

namespace halcyra {

class GpuProgram {
public:
    // The sources are GLSL ES 3.00 without the version and precision lines.
    // Throws an Error that holds `name`.
    GpuProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // These act on the program in use. A uniform that the program lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);
    void Set(std::string_view uniform, std::span<const glm::mat4> values);
    bool Has(std::string_view uniform) { return Location(uniform) >= 0; }

private:
    int Location(std::string_view uniform);

    GpuHandle handle_;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace halcyra
