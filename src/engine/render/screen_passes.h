// What an image effect works with: temporary pictures, and passes that draw one picture into another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace halcyra {

class Mesh;
class ProgramLibrary;

// It exists only while there is a drawing context.
class ScreenPasses {
public:
    explicit ScreenPasses(ProgramLibrary& programs);

    // A picture of undefined content, which is free for reuse once nobody holds it any more.
    std::shared_ptr<RenderTarget> Borrow(glm::ivec2 size);

    // The material has a screen shader, and `source` is its main texture.
    void Draw(Texture& source, RenderTarget& output, const Material& material, int pass = 0);
    // Reads the mean of the four places that lie `pixels` away from each pixel along both axes.
    void DrawFourTaps(Texture& source, RenderTarget& output, const Material& material, float pixels, int pass = 0);
    void Copy(Texture& source, RenderTarget& output) { Draw(source, output, copy_); }

    // For every material that leaves its texture of that name unset.
    void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture);

    // These two act on the active target or window.
    std::shared_ptr<RenderTarget> Capture(glm::ivec2 size);
    void Show(Texture& source) { Run(source, copy_, 0, 0); }

    // Frees the pictures that nobody has borrowed since the last call.
    void DropUnused();

private:
    struct Temporary {
        std::shared_ptr<RenderTarget> picture;
        bool wasUsed = true;
    };

    void Run(Texture& source, const Material& material, int pass, float tapPixels);

    ProgramLibrary& programs_;
    std::shared_ptr<Mesh> quad_;
    Material copy_{shaders::kCopy};
    std::vector<Temporary> temporaries_;
};

}  // namespace halcyra
