/*
 * Lets a texture serve as the place that drawing goes to, and reads drawn pixels back. The GL
 * objects are made on the first Activate, so a target can be constructed without a drawing
 * context.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

namespace halcyra {

// At least one pixel each way, so a size of 0 by 0 becomes 1 by 1.
RenderTarget::RenderTarget(glm::ivec2 size, bool hasDepth) : Texture(glm::max(size, 1), {}), hasDepth_(hasDepth) {}

void RenderTarget::Activate() {
    if (!framebuffer_) {
        Create();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::ActivateWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Image RenderTarget::ReadActive(glm::ivec2 size) {
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, so the rows are mirrored: of five, 0 swaps with 4, 1 with
    // 3, and 2 stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(&image.At(0, row), &image.At(0, row) + size.x, &image.At(0, size.y - 1 - row));
    }
    return image;
}

void RenderTarget::Create() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    framebuffer_ = GpuHandle(id, [](GLuint name) { glDeleteFramebuffers(1, &name); });
    // The attachments below go to the bound framebuffer, so this has to come before them.
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload(), 0);
    if (hasDepth_) {
        glGenRenderbuffers(1, &id);
        depth_ = GpuHandle(id, [](GLuint name) { glDeleteRenderbuffers(1, &name); });
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, id);
    }
}

}  // namespace halcyra
