/*
 * Picks the client's data and cache folders from the XDG variables, or from fixed places below
 * HOME, without creating them.
 */
#include "engine/platform/platform.h"

#include <cstdlib>

#include "base/error.h"

namespace halcyra {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    // The XDG convention counts only absolute paths, so an empty or relative value falls through
    // to HOME.
    if (chosen && *chosen == '/') return std::filesystem::path(chosen) / "halcyra";
    const char* home = std::getenv("HOME");
    if (!home) throw Error("HOME is not set; name a folder with --data-dir");
    return std::filesystem::path(home) / belowHome / "halcyra";
}

}  // namespace

UserFolders UserFolders::FromXdgEnvironment() {
    return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache")};
}

}  // namespace halcyra
