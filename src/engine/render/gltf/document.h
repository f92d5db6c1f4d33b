// A parsed glTF file whose indices and byte ranges are checked as they are followed.
#pragma once

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/error.h"
#include "base/math.h"

namespace halcyra {

// Everything here throws an Error for a damaged file.
class GltfDocument : public tinygltf::Model {
public:
    // Images keep their undecoded bytes.
    explicit GltfDocument(std::string_view bytes);

    template <class T>
    static const T& Item(const std::vector<T>& items, int index, std::string_view kind) {
        if (!InRange(items, index)) throw Error("a reference to a missing " + std::string(kind));
        return items[index];
    }

    // The elements of an accessor of up to four components; `fill` supplies the others.
    std::vector<Vec4> ReadVectors(int accessorIndex, Vec4 fill = Vec4(0)) const;
    std::vector<Mat4> ReadMatrices(int accessorIndex) const;
    std::vector<uint32_t> ReadIndices(int accessorIndex) const;
    std::string_view ImageBytes(int imageIndex) const;

private:
    // All components of all elements, in order.
    std::vector<double> ReadNumbers(const tinygltf::Accessor& accessor) const;
    std::string_view ViewBytes(int viewIndex) const;
};

}  // namespace halcyra
