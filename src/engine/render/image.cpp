#include "engine/render/image.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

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

std::uint32_t BigEndian32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The predictor of a filtered byte, from the bytes to its left, above it, and above the one to its left.
int Predicted(int filter, int left, int above, int aboveLeft) {
    switch (filter) {
        case 1: return left;
        case 2: return above;
        case 3: return (left + above) / 2;
        case 4: {
            const int guess = left + above - aboveLeft;
            const int toLeft = std::abs(guess - left);
            const int toAbove = std::abs(guess - above);
            const int toAboveLeft = std::abs(guess - aboveLeft);
            if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
            return toAbove <= toAboveLeft ? above : aboveLeft;
        }
        default: return 0;
    }
}

// A PNG file of 8-bit straight RGBA in one compressed chunk, which is how EncodePng writes the sprite pages, is
// inflated into the image's own pixels and its rows unfiltered where they lie: the general decoder holds the inflated
// rows and the pixels at once, twice the page. Nothing for any other file, which the general decoder takes.
std::optional<Image> DecodePlainPng(std::string_view bytes, std::string_view name, int width, int height) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // Its length, its type and, after its data, its checksum.
    std::string_view header;
    std::string_view data;
    for (size_t at = kSignature; at + kChunkFrame <= bytes.size();) {
        const size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view content = bytes.substr(at + 8, length);
        at += kChunkFrame + length;
        if (type == "IHDR") header = content;
        if (type == "IEND") break;
        if (type != "IDAT") continue;
        if (!data.empty()) return std::nullopt;
        data = content;
    }
    constexpr std::string_view kRgba8("\x08\x06\x00\x00\x00", 5);  // Depth, colour type, and no interlacing.
    if (header.size() != 13 || header.substr(8) != kRgba8 || data.empty()) return std::nullopt;

    const size_t rowBytes = static_cast<size_t>(width) * kChannels;
    const size_t filteredBytes = (rowBytes + 1) * static_cast<size_t>(height);
    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    Image image;
    image.width = width;
    image.height = height;
    // Room for the filter byte that leads each row, given back at the end without moving the pixels.
    image.pixels.resize(pixelCount + (static_cast<size_t>(height) + kChannels - 1) / kChannels);
    auto* const first = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(first), static_cast<int>(filteredBytes),
                                                 data.data(), static_cast<int>(data.size()));
    if (inflated != static_cast<int>(filteredBytes)) throw Error(fmt::format("{}: damaged image", name));

    // Each row moves down by the filter bytes before it; it is read ahead of where it is written, and the row above
    // already stands in its place.
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        const std::uint8_t* const filtered = first + row * (rowBytes + 1);
        const int filter = filtered[0];
        if (filter > 4) throw Error(fmt::format("{}: damaged image", name));
        std::uint8_t* const out = first + row * rowBytes;
        const std::uint8_t* const above = row > 0 ? out - rowBytes : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= kChannels ? out[i - kChannels] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= kChannels ? above[i - kChannels] : 0;
            out[i] = static_cast<std::uint8_t>(filtered[1 + i] + Predicted(filter, left, up, upLeft));
        }
    }
    image.pixels.resize(pixelCount);
    return image;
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
    if (bytes.starts_with("\x89PNG")) {
        if (std::optional<Image> plain = DecodePlainPng(bytes, name, width, height)) return std::move(*plain);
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
