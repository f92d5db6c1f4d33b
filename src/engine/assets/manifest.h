// The list of a content version's bundles with their hashes, itself shipped as a small bundle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_hash.h"

namespace halcyra {

// True for a name that is safe as one segment of a path or an address: letters, digits, '_', '-' and inner dots.
bool IsPlainName(std::string_view name);

struct Manifest {
    static constexpr std::string_view kBundleName = "Android";

    struct Entry {
        std::string name;
        ContentHash hash;
    };
    std::vector<Entry> bundles;

    // Throws an Error that names `origin` for a damaged manifest or a bundle name that is not plain.
    static Manifest FromBundle(std::string bytes, const std::string& origin);
    std::string ToBundle() const;
};

}  // namespace halcyra
