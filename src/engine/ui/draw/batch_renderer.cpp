/*
 * Merges the painter's batches into one vertex buffer and draws each with its own texture and
 * clip. Draw builds the indices over that buffer and then walks the batches in the same order, so
 * that a running index finds each one's share. The shaders bring straight and premultiplied
 * textures to one form, so that a single blend function serves both.
 */
#include "engine/ui/draw/batch_renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/render_target.h"

namespace halcyra {
namespace {

// Pixel 0 lands at -1 and windowSize at 1, with y growing upwards: in a window 800 wide, x = 200
// gives -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 windowSize;
out vec2 pixelUv;
out vec4 tint;
flat out float greyness;
void main() {
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
    pixelUv = uv;
    tint = color;
    greyness = grey;
})";

// The bias keeps a sprite on its full-size picture until it is shown at less than half of that.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform float premultiplied;
in vec2 pixelUv;
in vec4 tint;
flat in float greyness;
out vec4 result;
void main() {
    vec4 texel = texture(picture, pixelUv, -0.6);
    texel.rgb *= max(texel.a, premultiplied);
    texel *= tint;
    result = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), greyness), texel.a);
})";

using Vertex = Painter::Vertex;
// The entries stand in the order of the vertex shader's locations 0 to 3, with matching counts.
constexpr VertexAttribute kLayout[] = {
    {.count = 2, .offset = offsetof(Vertex, position)},
    {.count = 2, .offset = offsetof(Vertex, uv)},
    {.count = 4, .offset = offsetof(Vertex, color)},
    {.count = 1, .offset = offsetof(Vertex, grey)},
};
constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

}  // namespace

BatchRenderer::BatchRenderer()
    : program_("interface", kVertexShader, kFragmentShader), geometry_(kLayout, sizeof(Vertex)) {}

void BatchRenderer::Draw(const std::vector<Painter::Batch>& batches, glm::ivec2 windowSize) {
    std::vector<Vertex> vertices;
    for (const Painter::Batch& batch : batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    std::vector<uint32_t> indices;
    // Four vertices make a quadrilateral, so the second one gets the indices 4, 5, 6, 4, 6, 7.
    for (uint32_t first = 0; first < vertices.size(); first += 4) {
        for (const uint32_t corner : kQuadIndices) indices.push_back(first + corner);
    }
    geometry_.Upload(std::as_bytes(std::span(vertices)), indices);

    RenderTarget::ActivateWindow(windowSize);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source colour already carries its alpha. A tint with alpha 0 therefore leaves what lies
    // beneath at full strength and adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("windowSize", Vec2(windowSize));
    program_.Set("picture", 0);

    size_t firstIndex = 0;
    for (const Painter::Batch& batch : batches) {
        const glm::ivec2 corner = batch.clip.min;
        const glm::ivec2 size = batch.clip.Size();
        glScissor(corner.x, corner.y, size.x, size.y);
        batch.texture->Bind(0);
        // 1 makes the shader's factor 1, so that a premultiplied texel is not multiplied by its
        // alpha twice.
        program_.Set("premultiplied", batch.isPremultiplied ? 1.0f : 0.0f);
        const size_t indexCount = batch.vertices.size() / 4 * kQuadIndices.size();
        geometry_.Draw(firstIndex, indexCount);
        firstIndex += indexCount;
    }
    // glClear obeys the scissor test too: left on, it would confine a later ClearWindow to the
    // last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void ClearWindow(glm::ivec2 size) {
    RenderTarget::ActivateWindow(size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace halcyra
