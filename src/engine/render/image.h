// A picture in main memory, and its conversion from and to image files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace halcyra {

using Pixel = glm::u8vec4;

// Red, green, blue and straight alpha, the top row first.
struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = Pixel(0));

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// Reads a PNG or JPEG file's bytes. Throws an Error that holds `name` when they are damaged.
Image DecodeImage(std::string_view bytes, std::string_view name);
std::string EncodePng(const Image& image);

}  // namespace halcyra
