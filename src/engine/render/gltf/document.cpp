/*
 * Parses glTF, as text or binary, from memory and gives out its accessors and images. The
 * constructor measures chunks and nesting before the library sees the bytes. Afterwards the
 * vector, matrix and index readers all go through ReadNumbers, and that through ViewBytes, so the
 * range checks sit in these two. Numbers travel as doubles and are narrowed by each reader. Input
 * that fails a check throws an Error instead of giving a partial result.
 */
#include "engine/render/gltf/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/text.h"

namespace halcyra {
namespace {

// Twelve bytes of file header, then the length and type of the first chunk, four bytes each.
constexpr size_t kBinaryHeaderSize = 20;
constexpr int kDeepestNesting = 64;

// Content comes from a server, so it must not make the client read files of its choice.
tinygltf::FsCallbacks NoFiles() {
    return {
        .FileExists = [](const std::string&, void*) { return false; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
        .WriteWholeFile = nullptr,
        .user_data = nullptr,
    };
}

// An image inside a buffer is read later, once its range has been checked.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // The bytes are kept still encoded, and true tells the library that the image has loaded, so
    // that parsing goes on.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    T value;
    // Copying works at any offset, while a cast pointer would need an aligned one. The caller has
    // to have checked that the whole value lies within `bytes`.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The library trusts the length of the binary chunk, so both chunks are measured first. Gives the JSON chunk.
std::string_view CheckChunks(std::string_view bytes) {
    // The size comes first because ReadAt checks nothing. The number at offset 8 is the length
    // that the file gives for itself.
    if (bytes.size() < kBinaryHeaderSize || ReadAt<uint32_t>(bytes, 8) != bytes.size()) throw Error("cut short");
    const size_t jsonSize = ReadAt<uint32_t>(bytes, 12);
    // The subtraction can't wrap after the check above, while adding to a length read from the
    // file could where size_t has 32 bits.
    if (jsonSize > bytes.size() - kBinaryHeaderSize) throw Error("cut short");
    const std::string_view rest = bytes.substr(kBinaryHeaderSize + jsonSize);
    // A file may end after its JSON. Otherwise the next chunk needs its own 8 bytes of header:
    // with 108 bytes left it may claim at most 100.
    if (!rest.empty() && (rest.size() < 8 || ReadAt<uint32_t>(rest, 0) > rest.size() - 8)) throw Error("cut short");
    return bytes.substr(kBinaryHeaderSize, jsonSize);
}

// The library copies JSON recursively, which a deep enough text would turn into a stack overflow.
void CheckNesting(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Steps over the escaped character, so that an escaped quote doesn't end the text.
        if (c == '\\') ++i;
        if (c == '"') inText = !inText;
        // Brackets within a text don't nest anything.
        if (inText) continue;
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        // 64 levels pass, and the bracket that opens the 65th throws.
        if (depth > kDeepestNesting) throw Error("nested too deeply");
    }
}

template <class T>
double ReadWhole(std::string_view bytes, size_t offset, bool normalized) {
    const double value = ReadAt<T>(bytes, offset);
    // Signed types reach one further below zero than above: -128 / 127 is about -1.008, which is
    // raised to -1. An unsigned 255 becomes exactly 1.
    return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

// A double holds every value of these types exactly, even the largest 32-bit integer, so one path
// serves indices and vectors alike.
double ReadNumber(const tinygltf::Accessor& accessor, std::string_view bytes, size_t offset) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadWhole<int8_t>(bytes, offset, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadWhole<uint8_t>(bytes, offset, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadWhole<int16_t>(bytes, offset, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadWhole<uint16_t>(bytes, offset, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAt<uint32_t>(bytes, offset);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // NaN and infinity stop here, before they could spread into bounds and matrices.
            if (const float value = ReadAt<float>(bytes, offset); std::isfinite(value)) return value;
            throw Error("a number that is not finite");
        default: throw Error("an unknown component type");
    }
}

size_t WidthOf(const tinygltf::Accessor& accessor) {
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    // The library answers an unknown type with a negative number, which would become a huge
    // size_t.
    if (width < 1) throw Error("an unknown accessor type");
    return width;
}

}  // namespace

GltfDocument::GltfDocument(std::string_view bytes) {
    const bool isBinary = bytes.starts_with("glTF");
    // Has to come before the parser runs, as it guards against what the parser itself would do.
    CheckNesting(isBinary ? CheckChunks(bytes) : bytes);

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(NoFiles());
    parser.SetImageLoader(KeepImageBytes, nullptr);
    std::string problem;
    std::string warnings;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = isBinary ? parser.LoadBinaryFromMemory(this, &problem, &warnings, data, size)
                                 : parser.LoadASCIIFromString(this, &problem, &warnings, bytes.data(), size, "");
    if (!parsed) throw Error("not glTF 2.0: " + std::string(Trim(problem)));
    // A file may use other extensions, but one listed as required can't be shown properly without
    // it.
    if (!extensionsRequired.empty()) throw Error("needs the extension " + extensionsRequired.front());
}

std::vector<Vec4> GltfDocument::ReadVectors(int accessorIndex, Vec4 fill) const {
    const tinygltf::Accessor& accessor = Item(accessors, accessorIndex, "accessor");
    const size_t width = WidthOf(accessor);
    if (width > 4) throw Error("matrices where vectors belong");
    const std::vector<double> numbers = ReadNumbers(accessor);
    // Components that the accessor lacks keep their value from `fill`: three numbers per element
    // with a fill of w = 1 give (x, y, z, 1).
    std::vector<Vec4> vectors(accessor.count, fill);
    // With a width of 3, number 7 goes to vector 2, component 1.
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = static_cast<float>(numbers[i]);
    return vectors;
}

std::vector<Mat4> GltfDocument::ReadMatrices(int accessorIndex) const {
    const tinygltf::Accessor& accessor = Item(accessors, accessorIndex, "accessor");
    if (accessor.type != TINYGLTF_TYPE_MAT4) throw Error("vectors where matrices belong");
    const std::vector<double> numbers = ReadNumbers(accessor);
    std::vector<Mat4> matrices(accessor.count);
    // Both glTF and glm store matrices column by column: number 22 is matrix 1, column 1, row 2.
    for (size_t i = 0; i < numbers.size(); ++i) matrices[i / 16][i / 4 % 4][i % 4] = static_cast<float>(numbers[i]);
    return matrices;
}

std::vector<uint32_t> GltfDocument::ReadIndices(int accessorIndex) const {
    std::vector<uint32_t> indices;
    for (const double number : ReadNumbers(Item(accessors, accessorIndex, "accessor"))) {
        // Checked while still a double, since converting a negative one to an unsigned integer is
        // undefined.
        if (number < 0 || number > std::numeric_limits<int32_t>::max()) throw Error("an index that is out of range");
        indices.push_back(static_cast<uint32_t>(number));
    }
    return indices;
}

std::string_view GltfDocument::ImageBytes(int imageIndex) const {
    const tinygltf::Image& image = Item(images, imageIndex, "image");
    // Either way the result points into this document's own memory and must not outlive it.
    if (image.bufferView >= 0) return ViewBytes(image.bufferView);
    return {reinterpret_cast<const char*>(image.image.data()), image.image.size()};
}

std::vector<double> GltfDocument::ReadNumbers(const tinygltf::Accessor& accessor) const {
    // Their replacement values are stored elsewhere, so reading only the plain part would give
    // wrong numbers without notice.
    if (accessor.sparse.isSparse) throw Error("sparse accessors are not supported");
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (componentSize < 1) throw Error("an unknown component type");
    const std::string_view view = ViewBytes(accessor.bufferView);
    const size_t width = WidthOf(accessor);
    const size_t elementSize = width * componentSize;
    // A stride of 0 means that elements follow each other closely. Taking the larger also keeps
    // elements from overlapping and the divisor below from being 0.
    const size_t stride = std::max(bufferViews[accessor.bufferView].byteStride, elementSize);
    // An offset past the end leaves a room of 0 instead of wrapping round to a huge one.
    const size_t room = view.size() - std::min(accessor.byteOffset, view.size());
    // Dividing avoids the overflow that count * stride could have. With a room of 100, elements of
    // 12 and a stride of 16, 88 / 16 is 5, so 6 elements fit, the last one ending at 92. An
    // accessor without elements is refused too.
    if (accessor.count == 0 || room < elementSize || accessor.count - 1 > (room - elementSize) / stride) {
        throw Error("an accessor that passes the end of its buffer");
    }

    // The check above bounds this by the size of the view, so a huge count can't ask for memory
    // that the file doesn't back up.
    std::vector<double> numbers(accessor.count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // For three floats at a stride of 16, number 7 is component 1 of element 2 and lies 2 * 16
        // + 1 * 4 = 36 bytes in.
        numbers[i] = ReadNumber(accessor, view, accessor.byteOffset + i / width * stride + i % width * componentSize);
    }
    return numbers;
}

std::string_view GltfDocument::ViewBytes(int viewIndex) const {
    const tinygltf::BufferView& view = Item(bufferViews, viewIndex, "buffer view");
    const std::vector<unsigned char>& buffer = Item(buffers, view.buffer, "buffer").data;
    // Two steps, because the sum of offset and length could wrap round and pass a single test.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw Error("a buffer view that passes the end of its buffer");
    }
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

}  // namespace halcyra
