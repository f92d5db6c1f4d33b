// A picture that shaders sample; it reaches the graphics driver only when it is first drawn.
#pragma once

#include <array>
#include <memory>

#include "base/value.h"

#include "engine/render/gpu/handle.h"
#include "engine/render/image.h"

namespace halcyra {

struct AssetFile;

struct Sampling {
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;
};

class Texture {
public:
    static constexpr std::array kExtensions{".png", ".jpg"};
    static std::shared_ptr<Texture> Decode(const AssetFile& file);

    explicit Texture(Image image, Sampling sampling = {});
    virtual ~Texture() = default;

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    glm::ivec2 Size() const { return size_; }
    // False for images, whose top row lies at v = 0; true for what the driver drew.
    virtual bool IsBottomUp() const { return false; }

    const Image& GetImage() const { return image_; }
    void SetImage(Image image);
    // Overwrites the rectangle whose top left corner is (x, y). It has to lie inside the texture.
    void Paste(const Image& patch, int x, int y);

    // Needs a drawing context. A texture with mipmaps leaves its `droppedLevels` largest ones unused.
    void Bind(int unit, int droppedLevels = 0);

protected:
    // A texture without an image, whose content the driver draws.
    Texture(glm::ivec2 size, Sampling sampling);
    // Creates the driver's object when needed, and leaves it bound.
    unsigned Upload();

private:
    void MarkRows(int first, int end);

    Image image_;
    glm::ivec2 size_;
    Sampling sampling_;
    GpuHandle handle_;
    int firstStaleRow_ = 0;
    int endStaleRow_ = 0;
    int droppedLevels_ = 0;
};

// In a template: the name of an effect sprite, or the path of an image.
template <>
struct TextForm<std::shared_ptr<Texture>> {
    static std::optional<std::shared_ptr<Texture>> Parse(std::string_view text);
};

}  // namespace halcyra
