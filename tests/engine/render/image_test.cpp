/*
 * Checks the PNG decoder against files built here byte by byte, so that it is not judged by its
 * own encoder alone. Varied makes the pixels; FilteredPng filters their rows, packs them into an
 * uncompressed zlib stream and has AppendChunk wrap that in chunks with lengths and checksums. One
 * test expects the same pixels back, the other changes single bytes of such a file and expects an
 * error.
 */
#include "engine/render/image.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/core/failures.h"

namespace halcyra::test {
namespace {

using testing::HasSubstr;

// Straight RGBA with noise, gradients, flat blocks and see-through parts, so that every filter has something to predict
// and meets ties.
Image Varied(int width, int height) {
    Image image(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by definition, so the fixed seed gives the same picture on
            // every run. The red channel takes bits 16 to 23, because the lowest bits of such a
            // generator repeat after few steps.
            noise = noise * 1103515245 + 12345;
            const auto byte = [](auto value) { return static_cast<std::uint8_t>(value & 0xFF); };
            image.At(x, y) = Pixel(byte(noise >> 16), byte(x * 5 + y * 3), byte((x / 4 + y / 4) % 2 * 200),
                                   byte(x < width / 2 ? 255 : y * 40));
        }
    }
    return image;
}

void Append32(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    Append32(file, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    file += typed;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : typed) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the
        // checksum, which covers the type and the data but not the length.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    Append32(file, ~crc);
}

// The order of the comparisons settles ties as PNG demands: left, then above, then above left.
// With left 6, above 12 and above left 10 the guess is 8, the distances are 2, 4 and 2, and left
// wins.
int Paeth(int left, int above, int aboveLeft) {
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    return toLeft <= toAbove && toLeft <= toAboveLeft ? left : toAbove <= toAboveLeft ? above : aboveLeft;
}

// A PNG file of the image whose rows take the filters in turn, stored without compression in `chunks` data chunks.
std::string FilteredPng(const Image& image, const std::vector<int>& filters, int chunks = 1) {
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    std::string rows;
    for (size_t row = 0; row < static_cast<size_t>(image.height); ++row) {
        const int filter = filters[row % filters.size()];
        rows += static_cast<char>(filter);
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= 4 ? raw[row * rowBytes + i - 4] : 0;
            const int above = row > 0 ? raw[(row - 1) * rowBytes + i] : 0;
            const int aboveLeft = row > 0 && i >= 4 ? raw[(row - 1) * rowBytes + i - 4] : 0;
            const int predicted =
                std::vector{0, left, above, (left + above) / 2, Paeth(left, above, aboveLeft)}[filter];
            // Predictions come from the unfiltered bytes, and the difference is kept modulo 256: 5
            // with a prediction of 10 is stored as 251, and adding 10 again gives 261, which is 5.
            rows += static_cast<char>(raw[row * rowBytes + i] - predicted);
        }
    }
    std::string zlib = "\x78\x01";
    std::uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    // A stored block has a 16-bit length, so longer data needs several blocks. Each starts with a
    // byte that is 1 on the last block, then the length and its complement, low byte first.
    for (size_t at = 0; at < rows.size(); at += 65535) {
        const size_t length = std::min<size_t>(65535, rows.size() - at);
        zlib += static_cast<char>(at + length == rows.size() ? 1 : 0);
        for (const size_t half : {length, ~length})
            zlib += {static_cast<char>(half & 0xFF), static_cast<char>(half >> 8 & 0xFF)};
        zlib += rows.substr(at, length);
    }
    Append32(zlib, high << 16 | low);

    std::string file = "\x89PNG\r\n\x1A\n";
    std::string header;
    Append32(header, static_cast<std::uint32_t>(image.width));
    Append32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    AppendChunk(file, "IHDR", header);
    // Adding 1 keeps the number of chunks from exceeding `chunks`: the 3438 bytes of a 37 by 23
    // picture split in three give a share of 1147 and chunks of 1147, 1147 and 1144.
    const size_t share = zlib.size() / static_cast<size_t>(chunks) + 1;
    for (size_t at = 0; at < zlib.size(); at += share) AppendChunk(file, "IDAT", zlib.substr(at, share));
    AppendChunk(file, "IEND", "");
    return file;
}

bool SamePixels(const Image& decoded, const Image& image) {
    return decoded.width == image.width && decoded.height == image.height && decoded.pixels == image.pixels;
}

TEST(Images, PngFilesComeBackAsTheyWereWrittenWhateverTheirRowsFilters) {
    const Image image = Varied(37, 23);
    EXPECT_TRUE(SamePixels(DecodeImage(EncodePng(image), "written"), image));
    // Each filter on the first row, which has none above it, and on the rows below.
    for (int first = 0; first <= 4; ++first) {
        const std::vector filters{first, (first + 1) % 5, (first + 2) % 5, (first + 3) % 5, (first + 4) % 5};
        EXPECT_TRUE(SamePixels(DecodeImage(FilteredPng(image, filters), "filtered"), image)) << first;
    }
    EXPECT_TRUE(SamePixels(DecodeImage(FilteredPng(image, {4, 3}, 3), "in three chunks"), image));
}

TEST(Images, DamagedPngDataIsAnErrorThatNamesTheFile) {
    const Image image = Varied(9, 5);
    std::string unknownFilter = FilteredPng(image, {0});
    unknownFilter[unknownFilter.find("IDAT") + 4 + 2 + 5] = 7;  // The first row's filter, past the block's header.
    std::string tooFewRows = FilteredPng(image, {1});
    // Byte 23 is the lowest byte of the height, after 8 bytes of signature, 4 of length, 4 of
    // type, 4 of width and 3 of height. It turns 5 rows into 6, one more than the data holds.
    tooFewRows[23] = 6;  // The header's height.
    for (const std::string& file : {unknownFilter, tooFewRows}) {
        EXPECT_THAT(ErrorOf([&] { DecodeImage(file, "page.png"); }), HasSubstr("page.png: damaged")) << file.size();
    }
}

}  // namespace
}  // namespace halcyra::test
