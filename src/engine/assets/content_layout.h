// Where things are inside the folder that the content packer fills.
#pragma once

#include <filesystem>

#include "engine/assets/manifest.h"

namespace halcyra {

struct ContentLayout {
    std::filesystem::path root;

    // The folder "content" beside the folder that holds the running program.
    static ContentLayout BesideProgram() {
        return {std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content"};
    }

    // Ships with the client.
    std::filesystem::path BuiltIn() const { return root / "builtin.dat"; }
    // What a content server offers for one content version.
    std::filesystem::path Bundles() const { return root / "bundles"; }
    std::filesystem::path ManifestFile() const { return Bundles() / Manifest::kBundleName; }
};

}  // namespace halcyra
