/*
 * Gives the folders that the build sets by macro, and makes temporary ones that live as long as
 * their object.
 */
#include "support/core/paths.h"

#include <cstdlib>

#include "base/error.h"

namespace halcyra::test {

std::filesystem::path SourceDir() {
    return HALCYRA_SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    return HALCYRA_BUILD_DIR;
}

TempDir::TempDir() {
    // mkdtemp replaces the X's in this very string, which then holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "halcyra-XXXXXX";
    if (!mkdtemp(name.data())) throw Error::In(name, "cannot be made");
    path_ = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace halcyra::test
