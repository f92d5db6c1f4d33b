// Downloaded bundles on disk, each kept under its name and hash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/content_hash.h"

namespace halcyra {

// Every operation throws an Error for a name that is not plain.
class BundleCache {
public:
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Caps the bytes that the cache may occupy; without it only the disk does.
    void SetLimit(std::optional<std::uint64_t> bytes) { limit_ = bytes; }

    std::filesystem::path PathOf(std::string_view name, ContentHash hash) const;
    // Reads the copy through, so that a damaged one counts as absent.
    bool Holds(std::string_view name, ContentHash hash) const;
    // Throws when the bytes do not have that hash or cannot be written, and a FileError of a full disk when they would
    // take the cache past its limit. Never leaves half a bundle. Safe to call from several threads at once.
    void Store(std::string_view name, ContentHash hash, std::string_view bytes);
    void RemoveOtherVersions(std::string_view name, ContentHash kept);

    const std::filesystem::path& Folder() const { return folder_; }
    // Empty when the folder can be neither made nor measured, which is no lack of space.
    std::optional<std::uint64_t> FreeSpace() const;
    std::uint64_t OccupiedSpace() const;

private:
    std::filesystem::path folder_;
    std::optional<std::uint64_t> limit_;
};

}  // namespace halcyra
