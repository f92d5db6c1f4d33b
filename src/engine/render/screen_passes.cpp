/*
 * Runs full-screen passes and lends out the pictures they draw into. Draw and DrawFourTaps
 * activate the output and then call Run, while Show runs on whatever is active. Borrowed pictures
 * stay in `temporaries_` for reuse until DropUnused finds one that went a whole interval without
 * being borrowed.
 */
#include "engine/render/screen_passes.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "engine/render/gpu/program_library.h"
#include "engine/render/mesh.h"

namespace halcyra {

ScreenPasses::ScreenPasses(ProgramLibrary& programs) : programs_(programs), quad_(Mesh::MakeQuad()) {}

std::shared_ptr<RenderTarget> ScreenPasses::Borrow(glm::ivec2 size) {
    size = glm::max(size, 1);
    for (Temporary& temporary : temporaries_) {
        // A count of 1 means that only this list still holds the picture.
        if (temporary.picture.use_count() == 1 && temporary.picture->Size() == size) {
            temporary.wasUsed = true;
            return temporary.picture;
        }
    }
    return temporaries_.emplace_back(std::make_shared<RenderTarget>(size, false)).picture;
}

void ScreenPasses::Draw(Texture& source, RenderTarget& output, const Material& material, int pass) {
    DrawFourTaps(source, output, material, 0, pass);
}

void ScreenPasses::DrawFourTaps(Texture& source, RenderTarget& output, const Material& material, float pixels,
                                int pass) {
    output.Activate();
    Run(source, material, pass, pixels);
}

void ScreenPasses::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    programs_.globalTextures[name] = std::move(texture);
}

std::shared_ptr<RenderTarget> ScreenPasses::Capture(glm::ivec2 size) {
    GLint active = 0;
    // Activate changes both the read and the draw binding, so the source has to be remembered
    // first and bound for reading again afterwards. The captured picture is left as the draw
    // target.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &active);
    std::shared_ptr<RenderTarget> picture = Borrow(size);
    picture->Activate();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, active);
    // A scissor box would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return picture;
}

void ScreenPasses::DropUnused() {
    std::erase_if(temporaries_, [](const Temporary& temporary) { return !temporary.wasUsed; });
    for (Temporary& temporary : temporaries_) temporary.wasUsed = false;
}

void ScreenPasses::Run(Texture& source, const Material& material, int pass, float tapPixels) {
    const Shader& shader = material.GetShader();
    if (!shader.isForScreen) throw Error::In(shader.name, "not a screen shader");
    GpuProgram& program = programs_.Use({.shader = &shader, .fourTaps = tapPixels != 0, .pass = pass});
    programs_.Apply(program, material);
    source.Bind(ProgramLibrary::kMainTextureUnit);
    program.Set("uvTransform", UvTransform(source));
    // From pixels to texture coordinates: 2 pixels of a source 256 wide make about 0.0078.
    program.Set("tapOffset", tapPixels / Vec2(source.Size()));
    // These stay off afterwards, so later drawing that needs them must turn them on itself.
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    quad_->Draw(0);
}

}  // namespace halcyra
