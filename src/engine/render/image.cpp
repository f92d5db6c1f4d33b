#include "engine/render/image.h"

#include <cstring>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image DecodeImage(std::string_view bytes, std::string_view name) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > std::numeric_limits<int>::max()) {
        throw Error(fmt::format("{}: not a PNG or JPEG image", name));
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // The header is read first, so that a damaged size cannot claim gigabytes.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || width > kLargestSide || height > kLargestSide) {
        throw Error(fmt::format("{}: damaged or oversized image header", name));
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!decoded) {
        throw Error(fmt::format("{}: damaged image", name));
    }
    Image image(width, height);
    // GLM's vectors are not trivially copyable, so the bytes are taken a pixel at a time.
    const stbi_uc* byte = decoded.get();
    for (Pixel& pixel : image.pixels) {
        pixel = Pixel(byte[0], byte[1], byte[2], byte[3]);
        byte += kChannels;
    }
    return image;
}

std::string EncodePng(const Image& image) {
    std::string file;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, image.width, image.height, kChannels, image.pixels.data(), 0);
    return file;
}

}  // namespace halcyra
