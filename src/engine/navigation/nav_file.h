// The baked form of a navigation mesh, shared by the baker and the reader.
#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace halcyra {

struct NavFile {
    // Throws an Error that names the file when it is damaged.
    static NavFile Read(std::string_view bytes, std::string_view name);
    std::string Write() const;

    dtTileCacheParams grid{};
    // Area n has the id n + 1 in the layers and bit n in a mask.
    std::vector<std::string> areas;
    // The walkable triangles. The polygons only approximate the ground, so heights are taken from these.
    std::vector<Vec3> ground;
    // Height layers, from which the polygons of a tile are made again whenever an obstacle changes.
    std::vector<std::string> layers;
};

// Leaves layers as they are: the bundle compresses the file.
struct NavLayerCopier : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
};

}  // namespace halcyra
