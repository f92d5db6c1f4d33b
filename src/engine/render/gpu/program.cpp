/*
 * Compiles a vertex and a fragment shader, links them into a program and sets its uniforms. A
 * failed compile or link throws an Error with the driver's log. The Set overloads find uniforms
 * through Location, which asks the driver once for each name. Because glUniform calls go to the
 * program in use, Use must come before Set.
 */
#include "engine/render/gpu/program.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
using LogText = std::array<char, 2048>;

GpuHandle Compile(GLenum stage, std::string_view name, std::string_view source) {
    GpuHandle shader(glCreateShader(stage), [](GLuint id) { glDeleteShader(id); });
    const std::string text = fmt::format("{}{}", kPreamble, source);
    const char* start = text.c_str();
    glShaderSource(shader.Id(), 1, &start, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so it reads as empty text if the driver writes nothing.
        LogText log{};
        glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
        throw Error(fmt::format("shader {} does not compile: {}", name, log.data()));
    }
    return shader;
}

}  // namespace

GpuProgram::GpuProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : handle_(glCreateProgram(), [](GLuint id) { glDeleteProgram(id); }) {
    // Both shader handles are released at the end of the constructor; the driver keeps an attached
    // shader until its program goes.
    const GpuHandle vertex = Compile(GL_VERTEX_SHADER, name, vertexSource);
    const GpuHandle fragment = Compile(GL_FRAGMENT_SHADER, name, fragmentSource);
    glAttachShader(handle_.Id(), vertex.Id());
    glAttachShader(handle_.Id(), fragment.Id());
    glLinkProgram(handle_.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(handle_.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        LogText log{};
        glGetProgramInfoLog(handle_.Id(), log.size(), nullptr, log.data());
        throw Error(fmt::format("shader {} does not link: {}", name, log.data()));
    }
}

void GpuProgram::Use() const {
    glUseProgram(handle_.Id());
}

// Samplers are set here too, with the number of their texture unit.
void GpuProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GpuProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GpuProgram::Set(std::string_view uniform, const glm::vec2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void GpuProgram::Set(std::string_view uniform, const glm::vec3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void GpuProgram::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void GpuProgram::Set(std::string_view uniform, const glm::mat4& value) {
    Set(uniform, std::span(&value, 1));
}

void GpuProgram::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void GpuProgram::Set(std::string_view uniform, std::span<const glm::mat4> values) {
    // GLM stores matrices column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

int GpuProgram::Location(std::string_view uniform) {
    auto found = locations_.find(uniform);
    if (found == locations_.end()) {
        const std::string name(uniform);
        // A missing uniform is stored as -1, which glUniform calls ignore, so it is not looked up
        // again.
        found = locations_.emplace(name, glGetUniformLocation(handle_.Id(), name.c_str())).first;
    }
    return found->second;
}

}  // namespace halcyra
