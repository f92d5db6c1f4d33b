/*
 * Keeps a picture in memory and brings the driver's copy up to date when it is bound. SetImage()
 * and Paste() change the memory copy and mark rows from firstStaleRow_ up to, but not including,
 * endStaleRow_; Upload() sends those rows and empties the range.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace halcyra {
namespace {

void ApplySampling(const Sampling& sampling) {
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling) {
    SetImage(std::move(image));
}

Texture::Texture(glm::ivec2 size, Sampling sampling) : size_(size), sampling_(sampling) {}

void Texture::SetImage(Image image) {
    // Upload() allocates storage for one size only, so a new size needs a new driver object; an
    // equal size is overwritten in place.
    if (image.width != image_.width || image.height != image_.height) {
        handle_ = {};
    }
    image_ = std::move(image);
    size_ = {image_.width, image_.height};
    firstStaleRow_ = 0;
    endStaleRow_ = image_.height;
}

void Texture::Paste(const Image& patch, int x, int y) {
    if (x < 0 || y < 0 || x + patch.width > image_.width || y + patch.height > image_.height) {
        throw std::out_of_range("the patch does not fit into the texture");
    }
    if (patch.pixels.empty()) {
        return;
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(&patch.At(0, row), patch.width, &image_.At(x, y + row));
    }
    MarkRows(y, y + patch.height);
}

void Texture::Bind(int unit, int droppedLevels) {
    // The unit has to be chosen first, since Upload() binds to the active one, and the level limit
    // below applies to the texture then bound.
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload();
    if (sampling_.mipmaps && droppedLevels != droppedLevels_) {
        droppedLevels_ = droppedLevels;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, static_cast<float>(droppedLevels));
    }
}

unsigned Texture::Upload() {
    if (handle_) {
        glBindTexture(GL_TEXTURE_2D, handle_.Id());
    } else {
        GLuint id = 0;
        glGenTextures(1, &id);
        handle_ = GpuHandle(id, [](GLuint name) { glDeleteTextures(1, &name); });
        // A new object drops no levels yet. If the old count stayed, Bind() with the same number
        // would see no change and never set the limit.
        droppedLevels_ = 0;
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        ApplySampling(sampling_);
    }
    if (firstStaleRow_ < endStaleRow_ && !image_.pixels.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, size_.x, endStaleRow_ - firstStaleRow_, GL_RGBA,
                        GL_UNSIGNED_BYTE, &image_.At(0, firstStaleRow_));
        if (sampling_.mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        firstStaleRow_ = endStaleRow_ = 0;
    }
    return handle_.Id();
}

void Texture::MarkRows(int first, int end) {
    // One span covers all changes: rows 2 to 4 and then 10 to 12 become 2 to 12. An empty range is
    // 0 to 0, and its start must not enter the minimum, or row 0 would always be included.
    firstStaleRow_ = firstStaleRow_ < endStaleRow_ ? std::min(firstStaleRow_, first) : first;
    endStaleRow_ = std::max(endStaleRow_, end);
}

}  // namespace halcyra
