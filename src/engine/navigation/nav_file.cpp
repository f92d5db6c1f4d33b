/*
 * Writes a navigation mesh as bytes and reads it back. A mark and a checksum come first, then the
 * grid, the area names, the ground and the layers, and Read has to take them in the order in which
 * Write put them. Numbers and the grid go in just as they lie in memory, so both sides need the
 * same byte order and struct layout.
 */
#include "engine/navigation/nav_file.h"

#include <xxhash.h>

#include <cstring>

#include "base/error.h"

namespace halcyra {
namespace {

// It is compared as a whole, so changing it makes Read refuse files that carry the old one.
constexpr std::string_view kMagic = "HNAV0001";

template <class T>
void Put(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Put(std::string& bytes, const std::string& text) {
    // The length goes first, as four bytes, so "abc" takes seven.
    Put(bytes, uint32_t(text.size()));
    bytes += text;
}

template <class T>
void Put(std::string& bytes, const std::vector<T>& list) {
    Put(bytes, uint32_t(list.size()));
    for (const T& entry : list) Put(bytes, entry);
}

struct Reader {
    void Require(bool condition) const {
        if (!condition) throw Error::In(name, "the navigation mesh is damaged");
    }

    std::string_view Take(size_t size) {
        // Every read passes through here, so a length that is too large ends in the error and not
        // past the end of the bytes.
        Require(size <= rest.size());
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T Next() {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(Take(Next<uint32_t>()));
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            // GLM's vectors are not trivially copyable, so they are read a number at a time.
            return {Next<float>(), Next<float>(), Next<float>()};
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            T value;
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
            return value;
        }
    }

    template <class T>
    std::vector<T> List() {
        std::vector<T> list;
        // Nothing is reserved for the count, so a wrong one runs into the check in Take before it
        // can claim much memory.
        for (auto count = Next<uint32_t>(); count > 0; --count) list.push_back(Next<T>());
        return list;
    }

    std::string_view rest;
    std::string_view name;
};

uint64_t Checksum(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

}  // namespace

NavFile NavFile::Read(std::string_view bytes, std::string_view name) {
    Reader reader{bytes, name};
    reader.Require(reader.Take(kMagic.size()) == kMagic);
    // Detour trusts its layers, so damage has to be noticed before it sees them.
    const auto checksum = reader.Next<uint64_t>();
    // What remains now is exactly the body that Write summed up.
    reader.Require(checksum == Checksum(reader.rest));

    NavFile file;
    file.grid = reader.Next<dtTileCacheParams>();
    file.areas = reader.List<std::string>();
    file.ground = reader.List<Vec3>();
    file.layers = reader.List<std::string>();
    // One triangle of ground and one layer are the least that a mesh can be built from.
    reader.Require(file.ground.size() >= 3 && !file.layers.empty());
    return file;
}

std::string NavFile::Write() const {
    std::string body;
    Put(body, grid);
    Put(body, areas);
    Put(body, ground);
    Put(body, layers);
    std::string bytes(kMagic);
    Put(bytes, Checksum(body));
    return bytes + body;
}

dtStatus NavLayerCopier::compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
    // Failing here keeps the copy within the buffer that Detour has set aside.
    if (size < 0 || size > room) return DT_FAILURE;
    std::memcpy(to, from, size);
    *written = size;
    return DT_SUCCESS;
}

dtStatus NavLayerCopier::decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
    return compress(from, size, to, room, written);
}

}  // namespace halcyra
