/*
 * Allocates 16-bit depth storage for a texture and ties it to a framebuffer without color, which
 * Begin makes the target of later drawing.
 */
#include "engine/render/gpu/depth_map.h"

#include <GLES3/gl3.h>

namespace halcyra {

DepthMap::DepthMap(glm::ivec2 size, Use use) : Texture(size, {.smooth = use == Use::Shadows}) {
    const GLuint texture = Upload();
    // This acts on the bound texture, so Upload has to leave its texture bound.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    if (use == Use::Shadows) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    framebuffer_ = GpuHandle(id, [](GLuint name) { glDeleteFramebuffers(1, &name); });
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void DepthMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, Width(), Height());
    // The scissor test and the depth mask also limit glClear, so both are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace halcyra
